/*
 * Converts a screen x through mainCamera and writes it as the object's world x, once per enabling,
 * so a later change of screen width or camera leaves the object where it stands.
 */
#include "creative/colouring/ScreenEdge.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

void ScreenEdge::Prilepi(float ekranX) {
  if (!mainCamera) return;
  auto& t = transform();
  auto p = t.position();
  p.x = mainCamera->ScreenToWorldPoint({ekranX, 0, 0}).x;
  t.setPosition(p);
}

void rightScreen::OnEnable() { Prilepi(static_cast<float>(engine::Screen::width())); }

ENGINE_CLASS(ScreenEdge, engine::Component).Field(ENGINE_FIELD(ScreenEdge, mainCamera));
ENGINE_CLASS(leftScreen, ScreenEdge);
ENGINE_CLASS(rightScreen, ScreenEdge);
