#pragma once
// The maker's animated logo that opens the first scene: two stars, seven
// lines growing one after another, the cube, the orange cover and the
// covering layer going away, two sounds and the light fading to black; at
// 7.062 s the logo goes off and the birth-year screen comes on. It asks
// nothing of the player and cannot be skipped; its waits are in game time.
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class LogoTumbrix : public engine::Component {
 public:
  // Set for a scripted returning player (IgracKojiSeVraca): the logo is
  // over as it starts.
  static inline bool preskociLogo = false;

  engine::Ref<engine::AudioSource> Klip1, Klip2;
  engine::Ref<engine::GameObject> Finalna;
  engine::Ref<engine::GameObject> NarandzastaPoz;  // its animation "narHide" hides it
  engine::Ref<engine::GameObject> BelaPozadina;
  engine::Ref<engine::GameObject> Kockica;         // its animation "Kockica"
  engine::Ref<engine::GameObject> Prekriveno;      // its animation "sakrij" hides it
  engine::Ref<engine::GameObject> zvezdica1, zvezdica2;
  engine::Ref<engine::GameObject> Linije;
  engine::Ref<engine::GameObject> Linija1, Linija2, Linija3, Linija4, Linija5, Linija6, Linija7;
  int stanje = -1;
  engine::Ref<engine::GameObject> tumbrixAnimacijaGame;
  engine::Ref<engine::GameObject> godineIPolEkran;

  void Start() override;
  void Update() override;

 private:
  engine::Routine Sekvenca();
  void Zavrsi();
  void Rasti(engine::GameObject* linija, float brzina);
};
