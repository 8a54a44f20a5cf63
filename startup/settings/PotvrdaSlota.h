#pragma once
// The two confirmations of the save slots: overwrite a filled slot
// (dialog 22) and load a slot (dialog 23). "YesDugme" acts; every button
// then goes back to the screen it came from.
#include "mainscene/DijalogSkelet.h"

class SaveGameEkran;
class LoadGameEkran;

class OverWriteDijalog : public DijalogSkelet {
 public:
  engine::Ref<SaveGameEkran> SaveGameSkripta;
  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override { KlikNa2DObjekat("NoDugme"); }
};

class AreYouSureToLoad : public DijalogSkelet {
 public:
  engine::Ref<LoadGameEkran> LoadGameSkripta;
  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override { KlikNa2DObjekat("NoDugme"); }
};
