#pragma once
// The scene's coin and diamond balances: the one place that adds and spends
// them. Each change goes to Konstante and to the preferences at once; the
// scene's counters then count toward the new balance in steps instead of
// jumping. Reached through `instance` (the controller of the current scene).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/gfx/TextMesh.h"
#include "engine/ui/Text.h"

class CoinsKontroler : public engine::Component {
 public:
  static inline engine::InstanceSlot<CoinsKontroler> instance;
  // Additions stop here; subtractions have no floor of their own.
  static constexpr int kNajvise = 99999999;

  int trenutnoPrikazanBrojKoina = 0;
  int trenutnoPrikazanBrojDijamanta = 0;
  // The counters; any list may be empty.
  std::vector<engine::Ref<engine::TextMesh>> coinsTexts;
  std::vector<engine::Ref<engine::TextMesh>> diamantsTexts;
  std::vector<engine::Ref<engine::Text>> coinsUITexts;
  std::vector<engine::Ref<engine::Text>> diamantsUITexts;
  // Set once started; resumes before that are ignored.
  bool pauza = false;
  // Scene-clock times of each counter's last step.
  float korakKoini = 0;
  float korakDijamanti = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // Stored and flushed.
  void PovecajBrojKoina(int noCoins);
  void PovecajBrojDijamanata(int noDiamants);
  // No check: for screens that compared the balance with the price already.
  void SmanjiBrojKoina(int broj);
  void SmanjiBrojDijamanata(int broj);
  // False, changing nothing, when the balance is below the price.
  bool ProveriDaLiImaDovoljnoKoinaIKupi(int broj);
  bool ProveriDaLiImaDovoljnoDijamanataIKupi(int broj);

  // The next shown value on the way from `prikazan` to `stanje`: up in
  // steps of 400/10/5/1, down in 50/10/5/1, never past the balance.
  static int SledeciKorak(int prikazan, int stanje);

  // Coins won where the scene may have no controller (the mini-games): the
  // scene's controller adds them when there is one, else the stored balance
  // does (a missing one counting as 0), capped like any addition.
  static void DodajKoine(int koliko);
  // A new player's opening balances, written once by the hub.
  static void PocetnaStanja(int koini, int dijamanti);

 private:
  void Korak(int stanje, int& prikazan, float& poslednji, bool koini);
  void Prikazi(bool koini, const char* kadFali3D, const char* kadFaliUI);
};
