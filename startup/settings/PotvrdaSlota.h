#pragma once
// The two confirmations of the save slots: overwrite a filled slot
// (dialog 22) and load a slot (dialog 23). "YesDugme" acts; every button
// then goes back to the screen it came from. The back key closes the
// overwrite question with the other dialogs and does nothing to the load one.
#include "mainscene/DijalogSkelet.h"

class SaveGameEkran;
class LoadGameEkran;

class OverWriteDijalog : public DijalogSkelet {
 public:
  engine::Ref<SaveGameEkran> SaveGameSkripta;
  OverWriteDijalog() { klik_ = Klik::Interfejs; }
  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override;
};

class AreYouSureToLoad : public DijalogSkelet {
 public:
  engine::Ref<LoadGameEkran> LoadGameSkripta;
  AreYouSureToLoad() { klik_ = Klik::Interfejs; }
  void KlikNa2DObjekat(const std::string& ime) override;
};
