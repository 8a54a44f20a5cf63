#pragma once
// The unlock-now dialog (dialog 31): a wardrobe element locked until a level
// is offered for diamonds; short of them, the diamond shop opens and brings
// the player back to the dress-up room.
#include <string>

#include "beauty/wardrobe/MenjacnicaDijalog.h"

class UnlockNowDijalog : public MenjacnicaDijalog {
 public:
  engine::Ref<engine::TextMesh> lockedText;
  // The level that unlocks the element on offer, written by the dress-up room.
  static inline int kojiLevel = 0;

  UnlockNowDijalog() { imeDijaloga = "UnlockNowDijalog"; }
  void OnEnable() override;
  void KlikNa2DObjekat(const std::string& ime) override;
};
