#pragma once
// The full-screen panels of the main scene by full-screen index; at most
// one is shown.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class KontrolaFullScreenEkrana : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> ekraniFullScreen;  // entries may be empty

  // Shows `ekran` with the interface sound, then hides every other panel.
  void UkljuciEkran(int ekran);
  void UgasiSveEkrane();
  bool isAnyEkranOn() const;
};
