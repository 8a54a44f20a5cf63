#pragma once
// The load screen (dialog 29): a row per slot file; a row asks before its
// slot is loaded, and the confirmation's yes loads it (UcitajProgress).
#include "core/SlotEkran.h"

class LoadGameEkran : public SlotEkran {
 public:
  int pommmm = 0;  // the slot chosen for loading
  // Shown while there is nothing to load.
  engine::Ref<engine::GameObject> prazno;

  // Shows rows below `brojSlotova` and fills row `brojSlotova`.
  void PodesiSlotove(int brojSlotova) override;
  void UcitajProgress();
  void Nazad() override { NazadNaOblak(); }

 protected:
  void Klik(const std::string& ime) override;
};
