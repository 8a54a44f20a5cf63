#pragma once
// The photo share screen of the scenes other than the main one (the object
// "TakeScreenShotDrugeScene"): the shower and the nail salon close it with
// the back key.
// STAND-IN, until photos land: only the closing; taking the photo and
// showing the screen come with them.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ScreenShotKontrolerDrugeScene : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ShareScreenZaSlike;

  // The argument is not read.
  void UgasiShareEkran(const std::string& nebitno);
};
