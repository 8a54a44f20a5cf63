#pragma once
// Switches the colouring scene's two dialogs: 0 the reset confirmation,
// 1 the low-memory notice. The lists in rectScrol do not scroll under an
// open dialog.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

class CommunicationColoringPages;

class DialogsControl : public engine::Component {
 public:
  // True exactly while one of the dialogs is on.
  static inline bool dialogActive = false;

  std::vector<engine::Ref<engine::GameObject>> dialogs;
  std::vector<engine::Ref<engine::ScrollRect>> rectScrol;
  engine::Ref<CommunicationColoringPages> com;

  void EnableDialog(int index);
  // The platform's low-memory notice (it comes while the switcher is on).
  void LowMemoryDialog(const std::string&) { EnableDialog(1); }
  void TurnOffAllDialogs();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { dialogActive = false; }

 private:
  void Ugasi();
};
