#pragma once
// The main scene's small dialogs on the dialog skeleton: confirmations,
// notices and short offers, each acting by the name of the button tapped.
// "close all" is the navigator's UgasiSveDijaloge (time back to 1, an idle
// for an awake cat in her rooms); "close at once" hides them and no more.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "mainscene/DijalogSkelet.h"

class KontrolaEnergija;

// Buying with too few coins: to the coin shop, which then returns to the
// room the dialog was opened over.
class NotEnoughCoinsDijalog : public DijalogSkelet {
 public:
  engine::Ref<engine::GameObject> dressUpSoba, dnevnaSoba, kuhinjaSoba, kupatiloSoba, spavacaSoba;
  NotEnoughCoinsDijalog() { klik_ = Klik::Interfejs; }
  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override;
};

// The growing potion: to the kitchen's fridge.
class BuyAdultPotionDialog : public DijalogSkelet {
 public:
  BuyAdultPotionDialog() { klik_ = Klik::Interfejs; }
  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override;
};

// A mini-game chosen while she is tired: to the bedroom.
class ToTiredDijalog : public DijalogSkelet {
 public:
  engine::Ref<KontrolaEnergija> energije;
  ToTiredDijalog() { klik_ = Klik::Interfejs; }
  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override;

 protected:
  bool KlikSeCuje(const std::string& ime) const override { return ime == "xDugmeToTired"; }
};

// The back key in the rooms: yes stores the need meters and quits.
class QuitDijalog : public DijalogSkelet {
 public:
  engine::Ref<KontrolaEnergija> energije;
  QuitDijalog() { klik_ = Klik::Interfejs; }
  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override;
};

// The phone's sound is low.
class VolumeAndoridDijalog : public DijalogSkelet {
 public:
  VolumeAndoridDijalog() { klik_ = Klik::Interfejs; }
  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override;
};

// Why notifications help; either answer is remembered for good.
class notifPermisijaDijalog : public DijalogSkelet {  // NOLINT(readability-identifier-naming): the scenes' name
 public:
  notifPermisijaDijalog() { klik_ = Klik::Obican; }
  void KlikNa2DObjekat(const std::string& ime) override;
};

// The cloud's notices: a save that failed, the cloud out of reach, a save done.
class ErrorSavingGame : public DijalogSkelet {
 public:
  ErrorSavingGame() { klik_ = Klik::Obican; }
  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override;
};

class CheckInternetConncetion : public DijalogSkelet {
 public:
  CheckInternetConncetion() { klik_ = Klik::Interfejs; }
  void KlikNa2DObjekat(const std::string& ime) override;
};

class SuccsefulSave : public DijalogSkelet {
 public:
  // The sound of its own table played when it is shown.
  static constexpr int kZvukPrikaza = 68;
  SuccsefulSave() { klik_ = Klik::Obican; }
  void OnEnable() override;
  void KlikNa2DObjekat(const std::string& ime) override;
};
