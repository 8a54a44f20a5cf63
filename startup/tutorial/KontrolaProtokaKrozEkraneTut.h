#pragma once
// The tutorial scene's flow: twelve logged steps from room to room (pet
// her, the kitchen, a meal, the bathroom, the toilet, the bedroom, the lamp,
// the sleep skip, the lamp again, her name). The next room's button stays
// hidden until the activity before it is done; a button left untapped for
// 5 s of real time is lifted above a grey overlay. Every way out switches
// the leaving loader on, which takes the player to the main scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class KontrolaAnimacijaTut;
class KontrolaEkrana3DTut;
class KontrolaEkranaHUDTut;

class KontrolaProtokaKrozEkraneTut : public engine::Component {
 public:
  engine::Ref<KontrolaEkrana3DTut> ekrani3d;
  engine::Ref<KontrolaEkranaHUDTut> hudEkrani;
  engine::Ref<KontrolaAnimacijaTut> animacije;
  // 0 the controls shown from the start, 1 kitchen, 2 bathroom, 3 bedroom button.
  std::vector<engine::Ref<engine::GameObject>> ZajednickoZaSobe;
  // 0 pet me, 1 hungry, 2 drag the food, 3 toilet time, 4 the toilet sign, 5 sleepy.
  std::vector<engine::Ref<engine::GameObject>> SpeechBubbles;
  engine::Ref<engine::GameObject> siviloZaDugme;  // its first child holds a sprite
  engine::Ref<engine::GameObject> lodaer;
  engine::Ref<engine::GameObject> animacijaZaWC1;
  engine::Ref<engine::GameObject> animacijaZaWC2;
  engine::Ref<engine::GameObject> rukaKuhinja;
  engine::Ref<engine::GameObject> rukaKupatilo;
  engine::Ref<engine::GameObject> rukaSpavaca;

  static inline const std::string kSlojIznad = "MiniGames";
  static inline const std::string kSlojDugmica = "DugmiciGlavni";

  void Start() override;

  void UpaliSobuDnevnu();
  void StopirajKorutinuMazenjeDnevna();
  void UpaliDugmeKuhinja();
  void UpaliSobuKuhinju();
  void UpaliDugmeKupatilo();
  void UpaliSobuKupatilo();
  void UpaliSobuGdePisa();
  void UpaliSobuKupatiloDrugiPut();
  void UpaliSobuSpavacu();
  void UpaliDugmeSpavaca();
  void PranjeZubaSoba();
  void IzadjiIzTutorijala();
  void PreskociTutorijal();
  void LogujSkipTutorial(const std::string& ekran);
  void ActivateGray(bool active);
  static void RaiseLayerForButton(engine::GameObject* button);
  static void ReturnLayerForButton(engine::GameObject* button);

  // The analytics event, when the analytics object exists.
  static void Loguj(const std::string& dogadjaj);
  // The same, only during a new player's first launch.
  static void LogujFTU(const std::string& dogadjaj);
  // A skip button of a room: both skip events with the room's word, then the skip.
  void SkipIzSobe(const std::string& rec);
  // The device back key of a room: the skip, unless an ad or a dialog is over it.
  static bool BackZaSkip();

 private:
  void PrikaziBubble(int od, int doKraja, int prikazi);
  void PrikaziUnos(int i, bool on);
  void PokreniSivilo(int dugme);
  void ZavrsiSivilo(int dugme);
  void Pokazivaci(bool on);
  engine::Routine PrikaziBubbleMazenja();
  engine::Routine WaitThanActivateGray(engine::GameObject* button);
};
