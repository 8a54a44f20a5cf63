#pragma once
// The top of an interface tree: where its rectangles are shown (over the
// screen, on a plane in front of a camera, or in the world), and how
// canvases are ordered against each other. A screen canvas sizes its own
// rectangle to the screen divided by its scale factor (which a
// CanvasScaler on the same object sets), so its children lay out in
// canvas units.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class RectTransform;

class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  Ref<Camera> worldCamera;
  float planeDistance = 100;
  bool overrideSorting = false;  // a nested canvas that sorts by its own order
  float scaleFactor = 1;
  // Off: pointer events pass through this canvas and the canvases nested
  // in it, which stay shown. A press taken before ends where it began,
  // without a click.
  bool receivesTaps = true;

  bool isRootCanvas() const;
  // The outermost canvas above (or this one).
  Canvas* rootCanvas();
  // Screen pixels this canvas covers: the whole screen, or the camera's
  // viewport for a camera canvas.
  Rect pixelRect() const;
  // The camera it is shown through: worldCamera (a world canvas falls back
  // to the main camera); null over the screen.
  Camera* camera() const;

  // A world point of this canvas's tree to screen pixels (origin bottom
  // left). A world canvas needs its camera; false without one.
  bool WorldToScreen(Vector3 world, Vector2& screen);

  // Sizes and places a top canvas for the screen (after its scaler).
  void RefreshRoot();

  // Root canvases that are shown, from the back to the front: camera and
  // world canvases, then those over the screen; by sorting order within
  // each, then by creation.
  static std::vector<Canvas*> RootCanvasesBackToFront();
  // Lays out every shown canvas (scalers, layout groups, rectangles) so
  // that positions read now are current; input and drawing run it first.
  static void ForceUpdateCanvases();

  // Places a top canvas once and keeps it there while held, for a pass
  // over its rectangles that changes none of what places it (the screen,
  // its camera, its scaler, its own rectangle and transform): every size
  // read would otherwise place it again.
  class Placed {
   public:
    explicit Placed(Canvas& c) : canvas_(c), was_(c.placing_) {
      c.RefreshRoot();
      c.placing_ = true;
    }
    ~Placed() { canvas_.placing_ = was_; }
    Placed(const Placed&) = delete;
    Placed& operator=(const Placed&) = delete;

   private:
    Canvas& canvas_;
    bool was_;
  };

 private:
  bool placing_ = false;
};

}  // namespace engine
