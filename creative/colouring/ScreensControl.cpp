/*
 * Shows a screen by switching the others off first, and opens a picture in two steps: the paint
 * plane takes the picture, then the paint screen comes up if that worked.
 */
#include "creative/colouring/ScreensControl.h"

#include "creative/colouring/PaintControlLogic.h"
#include "creative/colouring/SoundControl.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"

void ScreensControl::SetUPScreensStart() {
  EnableScreen(0);
  if (soundCtrl) soundCtrl->PustiLoop(4);
}

void ScreensControl::EnableScreen(int i) {
  for (auto& s : screens)
    if (s) s->SetActive(false);
  // An index outside the list or an unset entry leaves all screens off: with two screens, both -1
  // and 2 end that way.
  if (i >= 0 && static_cast<size_t>(i) < screens.size() && screens[static_cast<size_t>(i)])
    screens[static_cast<size_t>(i)]->SetActive(true);
}

void ScreensControl::OpenImageFromLibrary() {
  // On failure the screens stay as they are.
  if (!paintControl || !paintControl->SetUpPaintPlane(textureNum)) {
    engine::Log::Warning("colouring: picture " + std::to_string(textureNum) + " does not open");
    return;
  }
  EnableScreen(1);
  if (soundCtrl) soundCtrl->PustiZvuk(6);
}

ENGINE_CLASS(ScreensControl, engine::Component)
    .Field(ENGINE_FIELD(ScreensControl, screens))
    .Field(ENGINE_FIELD(ScreensControl, paintControl))
    .Field(ENGINE_FIELD(ScreensControl, soundCtrl))
    .Method(ENGINE_METHOD(ScreensControl, SetUPScreensStart))
    .Method(ENGINE_METHOD(ScreensControl, EnableScreen))
    .Method(ENGINE_METHOD(ScreensControl, OpenImageFromLibrary))
    .Static("textureNum", &ScreensControl::textureNum);
