#pragma once
// The intro comic of a new player's first launch: a stack of pages, each a
// mesh that turns over along blend shape 0 when the player taps. Every page
// is reported to analytics on the first launch; the last one to land marks
// the comic seen and hands over to the hub, which switches the entry loader
// on. "SkipDugme" ends the comic at once and counts the tutorial as passed.
// A comic already seen hands over at once and shows nothing.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Camera.h"

class Intro : public engine::Component {
 public:
  engine::Ref<engine::GameObject> tapToContinueText;
  std::vector<engine::Ref<engine::GameObject>> straniceSaBS;  // in turning order
  bool mozeDalje = false;
  bool introAktivan = false;
  bool okreceStranicu = false;
  std::vector<float> lerpVrednosti;
  std::vector<float> vrednostiBSova;
  std::vector<int> indeksiAktivnihStranica;
  engine::Ref<engine::AudioSource> okretanjeLista;
  int dodatoStranica = 0;
  int izbacenoStranica = 0;
  int brojacStranica = 1;
  engine::Ref<engine::GameObject> rez2dKamera;
  engine::Ref<engine::Camera> cam;
  float brzinaOkretanja = 1;
  bool pozvanUpaliIgru = false;
  std::string stringUpaliIgru;

  void Start() override;
  void Update() override;

  void AktivirajKomunikaciju();
  void ZavrsenIntro();
  void UpaliIgru(const std::string& tekst);

 private:
  void Preskoci();
  void OkreniSledecu();
  void OkreciStranice();
  engine::Routine PredajKadMoze();
};
