/*
 * Places root canvases, orders them and maps world points to screen pixels. ForceUpdateCanvases
 * takes the root canvases back to front: RefreshRoot applies the scaler and sets the root's
 * rectangle and transform, then the enabled layout groups run, then the rectangles sync.
 * RefreshRoot and Placed share placing_, which turns a nested RefreshRoot into a no-op. Nested and
 * world canvases are not placed here and keep the transform they have.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"

namespace engine {

ENGINE_CLASS(Canvas, Component)
    .Field(ENGINE_FIELD(Canvas, renderMode))
    .Field(ENGINE_FIELD(Canvas, sortingOrder))
    .Field(ENGINE_FIELD(Canvas, sortingLayerName))
    .Field(ENGINE_FIELD(Canvas, worldCamera))
    .Field(ENGINE_FIELD(Canvas, planeDistance))
    .Field(ENGINE_FIELD(Canvas, overrideSorting))
    .Field(ENGINE_FIELD(Canvas, scaleFactor))
    .Field(ENGINE_FIELD(Canvas, receivesTaps));

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* found = this;
  // The walk goes on to the top without stopping at a match, so the last canvas found is the
  // outermost.
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

Camera* Canvas::camera() const {
  if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (Camera* c = worldCamera.get()) return c;
  // Only a world canvas falls back to the main camera; a camera canvas without worldCamera gets
  // null, and RefreshRoot then skips the plane placement.
  return renderMode == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

Rect Canvas::pixelRect() const {
  // A camera canvas without its camera is shown like an overlay.
  if (Camera* c = camera(); c && renderMode == RenderMode::ScreenSpaceCamera) return c->pixelRect();
  return {0, 0, float(Screen::width()), float(Screen::height())};
}

void Canvas::RefreshRoot() {
  if (placing_ || !isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  placing_ = true;
  // The scaler must run first, because it writes the scaleFactor read on the next line.
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Apply();
  float s = scaleFactor > 0 && std::isfinite(scaleFactor) ? scaleFactor : 1.0f;
  Rect px = pixelRect();
  rt->anchorMin_ = rt->anchorMax_ = {0, 0};
  rt->pivot_ = {0.5f, 0.5f};
  // The size is in canvas units: 1920 x 1080 pixels at a scale of 1.5 give 1280 x 720.
  rt->sizeDelta_ = {px.width / s, px.height / s};
  Vector3 pos{px.x + px.width / 2, px.y + px.height / 2, 0};
  Quaternion rot;
  float scale = s;
  if (Camera* cam = camera(); cam && rt->sizeDelta_.y > 0) {
    // On the plane planeDistance in front of the camera, filling its view.
    Transform& ct = cam->transform();
    float d = planeDistance;
    pos = ct.position() + ct.forward() * d;
    rot = ct.rotation();
    // World height the camera sees at distance d: a 60 degree view at 100 shows about 115.5, so a
    // rectangle 720 units high gets a scale of about 0.16.
    float viewHeight = cam->orthographic ? 2 * cam->orthographicSize
                                         : 2 * d * std::tan(cam->fieldOfView * 0.5f * kDeg2Rad);
    scale = viewHeight / rt->sizeDelta_.y;
  }
  Transform& t = transform();
  if (t.position() != pos) t.setPosition(pos);
  if (t.rotation() != rot) t.setRotation(rot);
  if (t.localScale() != Vector3{scale, scale, scale}) t.setLocalScale({scale, scale, scale});
  placing_ = false;
}

bool Canvas::WorldToScreen(Vector3 world, Vector2& screen) {
  Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::WorldSpace) {
    Camera* cam = root->camera();
    if (!cam) return false;
    Vector3 p = cam->WorldToScreenPoint(world);
    screen = {p.x, p.y};
    // screen is already written when this returns false for a point not in front of the camera, so
    // callers must test the result.
    return p.z > 0;
  }
  auto* rt = root->GetComponent<RectTransform>();
  if (!rt) return false;
  Rect r = rt->rect();
  if (r.width <= 0 || r.height <= 0) return false;
  Vector3 local = root->transform().InverseTransformPoint(world);
  Rect px = root->pixelRect();
  // Position within the rectangle, stretched to the pixel area: with r.x -640, r.width 1280 and
  // 1920 pixels from 0, a local.x of 0 lands on 960.
  screen = {px.x + (local.x - r.x) * px.width / r.width, px.y + (local.y - r.y) * px.height / r.height};
  return true;
}

std::vector<Canvas*> Canvas::RootCanvasesBackToFront() {
  std::vector<Canvas*> out;
  for (Canvas* c : GameObject::FindObjectsOfType<Canvas>())
    if (c->enabled() && c->isRootCanvas()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    bool ao = a->renderMode == RenderMode::ScreenSpaceOverlay, bo = b->renderMode == RenderMode::ScreenSpaceOverlay;
    // When only b is an overlay this is true, which puts a before it and so further back, whatever
    // their sorting orders.
    if (ao != bo) return bo;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->instanceId() < b->instanceId();
  });
  return out;
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* c : RootCanvasesBackToFront()) {
    c->RefreshRoot();
    // Parents first, so a group lays out in its parent's final size.
    for (auto* g : c->gameObject().GetComponentsInChildren<LayoutGroup>())
      if (g->enabled()) g->SetLayout();
    // Syncing moves rectangles under the canvas, never what places it.
    Placed hold(*c);
    for (auto* r : c->gameObject().GetComponentsInChildren<RectTransform>()) r->Sync();
  }
}

}  // namespace engine
