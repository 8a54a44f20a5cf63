#pragma once
// Shared pieces of the interface tests: a screen of known size, canvases
// and rectangles made in code, frames driven through the real input path,
// and a component that records the pointer events it gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace engine;

// Records what reaches its object; "Hit" and "HitWith" are for calls set
// per object.
class Probe : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  std::vector<std::string> events;
  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
  void Hit() { events.push_back("hit"); }
  void HitWith(int n) { events.push_back("hit " + std::to_string(n)); }
  void Moved(Vector3 p) { events.push_back("moved " + std::to_string(p.y)); }
};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::Set(400, 300); }

 public:
  static GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject* g = GameObject::Create(name);
    g->AddComponent<RectTransform>();
    g->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return g;
  }
  static RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                                 Vector2 pivot, Vector2 sizeDelta, Vector2 anchored) {
    GameObject* g = GameObject::Create(name, &parent->transform());
    auto* r = g->AddComponent<RectTransform>();
    r->setAnchorMin(anchorMin);
    r->setAnchorMax(anchorMax);
    r->setPivot(pivot);
    r->setSizeDelta(sizeDelta);
    r->setAnchoredPosition(anchored);
    return r;
  }
  // A centred rectangle of `size` at `anchored` from the parent's centre.
  static RectTransform* MakeBox(const std::string& name, GameObject* parent, Vector2 size, Vector2 anchored = {}) {
    return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, anchored);
  }
  static void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) Runtime::Step(1.0 / 60);
  }
  static void Tap(float x, float y) {
    Input::PointerDown(x, y);
    Frames();
    Input::PointerUp(x, y);
    Frames();
  }
};

}  // namespace uitest
