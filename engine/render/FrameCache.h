#pragma once
// Draws the screen from what it showed the last time, the same pixels as
// drawing it all again.
//
// Everything a pass draws (each renderer's part, each canvas, the clears)
// is kept as a DrawList with the rows it touches. A mesh's list is made
// again only when its change stamps say so (renderer, transform and its
// parents, mesh, materials, texture versions, the camera); everything else
// is cheap to record and is compared by its list's hash. Where something
// changed, appeared or went away (rows and columns) is the frame's damage,
// widened until every mesh drawn there lies inside it: only that is drawn
// again, each mesh whole across and cut to the damaged rows only (rows
// come out the same however a call is cut; pictures, texts and flat panels
// are cut to the damaged columns too, each column being their own), and
// everything else stays from the last frame.
//
// A camera that clears its whole viewport keeps the opaque meshes that
// have stood still a while (longer each time one of them moved again) in
// a picture of its own, colour and depth: in damaged rows the pass starts
// from that picture, and the meshes that move are drawn over it, depth
// tested against it, before the blended parts. The picture holds colour
// only in the rows that damaged areas have taken from it (drawn when they
// first do), and depth only in the rows where something drawn over it has
// needed it (there the still meshes' depth alone is drawn when it first
// does) or stood when those rows of the picture were drawn, so that the
// rest takes no memory. Rows that only areas across the whole screen take
// (a dialog sliding over everything) are drawn without the picture until
// that has gone on a while, and rows no area has taken for long are let
// go. A phone screen's picture (1080x1920 or a little more) is held whole
// instead, the rows nobody took yet drawn a block at a time in draws that
// draw none of its other rows.
// A change to one of those meshes draws that picture again in its rows.
// Where a mesh drawn over the picture meets it at exactly the same depth,
// the rows are drawn again in order, so that the mesh drawn later shows,
// as it does in a full drawing.
//
// Rows can be drawn on several threads, each taking its share of the
// damaged rows through every pass.
#include <cstdint>
#include <vector>

#include "engine/render/WorldPass.h"

namespace engine {

class Camera;
class Canvas;
class RenderTarget;

class FrameCache {
 public:
  struct Screen {
    bool clearFirst = false;          // black first: the cameras leave some of it
    std::vector<Camera*> cameras;     // by depth
    std::vector<Canvas*> overlays;    // over everything, back to front
    // Pictures decode on threads of their own meanwhile: band workers kept
    // awake for the bands would only take their processors.
    bool decoding = false;
  };
  // With `reuse` off nothing is kept: every row is drawn from new lists
  // (the banded form of the plain drawing). `bands` threads share the rows.
  static void Draw(RenderTarget& target, const WorldPass::Scene& scene, const Screen& screen, bool reuse, int bands);
  // Something else drew into the screen: the next Draw draws every row.
  static void Forget();
  // Pictures of at most this many pixels are held whole (by default a
  // screen of 1080x1920 or a little more); 0 holds each only where areas
  // take it.
  static void SetHeldWholeUpTo(int64_t pixels);
};

}  // namespace engine
