/*
 * Sets the viewport once, from the screen size at Awake; a later size change is not followed.
 */
#include "creative/colouring/CameraRect.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"

// Twice x plus the width is 1, which keeps the picture centred: a = 0.5 gives x 0.02 and width
// 0.96.
engine::Rect CameraRect::Okvir(float a) { return {0.64f * a - 0.3f, 0.27f, 1.6f - 1.28f * a, 0.48f}; }

void CameraRect::Awake() {
  if (auto* c = gameObject().GetComponent<engine::Camera>())
    c->rect = Okvir(static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()));
}

ENGINE_CLASS(CameraRect, engine::Component);
