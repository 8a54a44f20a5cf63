#pragma once
// The save screen (dialog 28, object "28.SaveGameEkran"): a filled row per
// slot file and the empty variant of the next row. An empty row saves at
// once; a filled one asks before it is overwritten, and the confirmation's
// yes saves (OverWrajtuj).
#include "core/SlotEkran.h"

class SaveGameEkran : public SlotEkran {
 public:
  std::vector<engine::Ref<engine::GameObject>> SlotoviPrazni;  // the empty variants, same index
  bool blokirajSlajder = true;  // fewer than five saves: the rows fit without scrolling
  int kojiSlot = 0;             // the slot being written

  void PodesiSlotove(int brojSlotova) override;
  // The rows again for every slot file counted (the controller's refresh).
  void OsveziEkran();
  // False when the slot could not be written (the error dialog shows).
  bool OverWrajtuj();
  void Nazad() override { NazadNaOblak(); }

 protected:
  void Klik(const std::string& ime) override;
};
