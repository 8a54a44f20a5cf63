/*
 * Draws the world as one camera sees it: opaque mesh parts first, then everything blended. Gather
 * collects the renderers and root canvases, Prepare culls and sorts them for a camera into a Pass,
 * and Draw clears the view and sends the items through DrawItem in that order. Items share the
 * view, whose depthDrawn tells the blended drawing whether to test against the depth left by the
 * opaque parts. Opaque items therefore have to come before the blended ones.
 */
#include "engine/render/WorldPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/SortingLayers.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextMesh.h"
#include "engine/physics/Camera.h"
#include "engine/picture/RenderTarget.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/MaterialLook.h"
#include "engine/render/Placeholders.h"
#include "engine/render/RenderView.h"
#include "engine/render/TextPainter.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr int kMaxTiles = 4096;
// Towards the light that shades lit meshes: from above, in front, a little left.
const Vector3 kLight = Vector3{-0.35f, 0.6f, -0.72f}.normalized();

Color32 ToC32(Color c) { return Color32::From(c); }

// A soft round dot for particles whose material has no picture.
const Texture2D* ParticleDot() {
  // Kept between frames and let go by the registered reset; the next call after that builds it
  // again.
  static std::shared_ptr<Texture2D> dot;
  static const bool kReset = ProcessState::Register([] { dot.reset(); });
  (void)kReset;
  if (!dot) {
    constexpr int n = 16;
    dot = Texture2D::Create(n, n);
    dot->setWrapMode(WrapMode::Clamp);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        // Opacity falls with distance from the centre, and the factor 1.6 keeps it full out to
        // 0.375 of the radius (1 - 0.375 = 0.625, times 1.6 is 1). The corners lie beyond the
        // radius and come out clear.
        float a = Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
        dot->SetPixel32(x, y, {255, 255, 255, Color32::ToByte(std::min(1.0f, a * 1.6f))});
      }
    dot->Apply();
  }
  return dot.get();
}

std::shared_ptr<Material> SlotMaterial(const Renderer& r, int index) {
  // Submeshes beyond the last material reuse it: with two materials, submesh 3 gets index 1. No
  // materials gives null.
  const auto& ms = r.sharedMaterials();
  if (ms.empty()) return nullptr;
  return ms[size_t(std::min<int>(index, int(ms.size()) - 1))];
}

// ---- meshes ----

// Per thread, fetched once per mesh: in a shared library each touch of a
// thread_local is a call. Mesh colours are kept as bytes per mesh and
// change stamp, worked out once rather than every time the mesh is drawn.
struct MeshScratch {
  // DrawMesh refills these vectors on each call and they keep their capacity, so nothing in them
  // may be held past one draw.
  std::vector<ClipVertex> plain, lit;
  struct Part {
    int sub;
    bool lit;
    MaterialLook look;
  };
  std::vector<Part> parts;
  struct Colours {
    uint64_t stamp = 0;
    std::vector<Color32> bytes;
  };
  std::unordered_map<const Mesh*, Colours> colours;
};
__attribute__((noinline)) MeshScratch& Scratch() {
  thread_local MeshScratch s;
  return s;
}

#ifdef __SSE2__
// Four vectors side by side: their x, y and z.
inline void Apart(const Vector3* v, __m128& x, __m128& y, __m128& z) {
  // Gathers by component, since Vector3 is three floats with no padding and cannot be loaded as a
  // vector of four.
  x = _mm_setr_ps(v[0].x, v[1].x, v[2].x, v[3].x);
  y = _mm_setr_ps(v[0].y, v[1].y, v[2].y, v[3].y);
  z = _mm_setr_ps(v[0].z, v[1].z, v[2].z, v[3].z);
}

// Row r of `m` times four points (w 1, with the last column) or vectors:
// the sums of Matrix4x4's, in their order.
inline __m128 Row(const Matrix4x4& m, int r, __m128 x, __m128 y, __m128 z, bool point) {
  __m128 s = _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_set1_ps(m.at(r, 0)), x), _mm_mul_ps(_mm_set1_ps(m.at(r, 1)), y)),
                        _mm_mul_ps(_mm_set1_ps(m.at(r, 2)), z));
  return point ? _mm_add_ps(s, _mm_set1_ps(m.at(r, 3))) : s;
}
#endif

// An entry counts only while both the change stamp and the number of colours match the mesh;
// otherwise its bytes are worked out again in place. The reference holds until a later call
// refills that entry or clears the map.
const std::vector<Color32>& ColoursOf(MeshScratch& s, const Mesh& mesh) {
  auto it = s.colours.find(&mesh);
  if (it != s.colours.end() && it->second.stamp == mesh.changeStamp() && it->second.bytes.size() == mesh.colors.size())
    return it->second.bytes;
  // Clears only when a new mesh would be added at the cap; refreshing a mesh already held does not
  // grow the map.
  if (it == s.colours.end() && s.colours.size() >= 1024) s.colours.clear();
  MeshScratch::Colours& c = s.colours[&mesh];
  c.stamp = mesh.changeStamp();
  c.bytes.resize(mesh.colors.size());
  for (size_t i = 0; i < mesh.colors.size(); ++i) c.bytes[i] = ToC32(mesh.colors[i]);
  return c.bytes;
}

// Draws the submeshes that belong to one pass: vertices are projected, coloured and lit once for
// the whole mesh, then each part draws its triangles from them. `verts` may be posed positions in
// place of the mesh's own, while normals, uv and colours still come from `mesh` and are used only
// when their counts match.
void DrawMesh(const RenderView& v, const Renderer& r, const Mesh& mesh, const std::vector<Vector3>& verts,
              bool opaquePass) {
  size_t n = verts.size();
  if (n == 0) return;
  Matrix4x4 model = r.transform().localToWorldMatrix();
  Matrix4x4 mvp = v.worldToClip * model;
  Vector3 ax = model.MultiplyVector({1, 0, 0}), ay = model.MultiplyVector({0, 1, 0}), az = model.MultiplyVector({0, 0, 1});
  // A mirroring transform turns the triangles' winding round, and the front-face test has to know.
  // Scale (-1, 1, 1) gives ax × ay = (0, 0, -1), whose dot with az is -1, so mirrored is true.
  bool mirrored = Vector3::Dot(Vector3::Cross(ax, ay), az) < 0;
  MeshScratch& scratch = Scratch();
  // The parts this pass draws, and whether they want the vertices lit.
  std::vector<MeshScratch::Part>& parts = scratch.parts;
  parts.clear();
  const bool canLight = mesh.normals.size() == n;
  bool anyLit = false, anyPlain = false;
  for (int sub = 0; sub < std::max(1, mesh.subMeshCount()); ++sub) {
    auto mat = SlotMaterial(r, sub);
    MaterialLook look = MaterialLook::Of(mat.get());
    // The opaque pass skips transparent looks and the blended pass skips the others, so a mesh
    // with both kinds is drawn once in each pass with different parts.
    if (look.transparent == opaquePass) continue;
    // Blended at no opacity (a stain on a clean cat) it shows nothing.
    if (!opaquePass && look.tint.a <= 0) continue;
    if (mesh.GetTriangles(sub).empty()) continue;
    const bool lit = look.lit && canLight;
    anyLit = anyLit || lit;
    anyPlain = anyPlain || !lit;
    parts.push_back({sub, lit, std::move(look)});
  }
  // Leaves before the vertex work, which is the costly share, when no part belongs to this pass.
  if (parts.empty()) return;
  // Brightness runs from 0.55 facing away from the light to about 1 facing it: a channel of 200
  // facing away becomes 110. Dividing by the length takes out the transform's uniform scale, and a
  // normal of no length counts as fully lit. Alpha is left alone.
  auto light = [&](size_t i, Color32& c) __attribute__((always_inline)) {
    Vector3 nw = model.MultiplyVector(mesh.normals[i]);
    float len = nw.magnitude();
    float d = len > 1e-8f ? Vector3::Dot(nw, kLight) / len : 1.0f;
    float f = 0.55f + 0.45f * std::max(0.0f, d);
    c = {uint8_t(c.r * f), uint8_t(c.g * f), uint8_t(c.b * f), c.a};
  };
  // Where every part drawn is lit (the cat), the vertices are lit as they
  // are placed rather than copied and lit again.
  const bool litInPlace = !anyPlain;
  std::vector<ClipVertex>& plain = scratch.plain;
  std::vector<ClipVertex>& lit = scratch.lit;
  plain.resize(n);
  bool hasUv = mesh.uv.size() == n, hasColours = mesh.colors.size() == n;
  const Color32* colours = hasColours ? ColoursOf(scratch, mesh).data() : nullptr;
  size_t i = 0;
#ifdef __SSE2__
  // Four vertices at a time, with the same products and sums in the same
  // order as one at a time below: the same floats and bytes.
  static_assert(sizeof(Vector3) == 12 && sizeof(Color32) == 4 && offsetof(ClipVertex, clip) == 0);
  // Takes whole groups of four and leaves the rest to the loop after it: with 10 vertices it does
  // 0 to 7 and i stays at 8.
  for (; i + 4 <= n; i += 4) {
    __m128 x, y, z;
    Apart(&verts[i], x, y, z);
    __m128 cx = Row(mvp, 0, x, y, z, true), cy = Row(mvp, 1, x, y, z, true), cz = Row(mvp, 2, x, y, z, true),
           cw = Row(mvp, 3, x, y, z, true);
    // Before this, cx holds the clip x of four vertices; after it, each register holds the x, y, z
    // and w of one vertex, ready to store in one go.
    _MM_TRANSPOSE4_PS(cx, cy, cz, cw);
    _mm_storeu_ps(&plain[i].clip.x, cx);
    _mm_storeu_ps(&plain[i + 1].clip.x, cy);
    _mm_storeu_ps(&plain[i + 2].clip.x, cz);
    _mm_storeu_ps(&plain[i + 3].clip.x, cw);
    // Without mesh colours all bits are set, which is opaque white, as in the loop below.
    __m128i c = colours ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(colours + i)) : _mm_set1_epi32(-1);
    if (litInPlace) {
      __m128 nx, ny, nz;
      Apart(&mesh.normals[i], nx, ny, nz);
      const __m128 wx = Row(model, 0, nx, ny, nz, false), wy = Row(model, 1, nx, ny, nz, false),
                   wz = Row(model, 2, nx, ny, nz, false);
      const __m128 len = _mm_sqrt_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(wx, wx), _mm_mul_ps(wy, wy)), _mm_mul_ps(wz, wz)));
      const __m128 dot = _mm_add_ps(_mm_add_ps(_mm_mul_ps(wx, _mm_set1_ps(kLight.x)), _mm_mul_ps(wy, _mm_set1_ps(kLight.y))),
                                    _mm_mul_ps(wz, _mm_set1_ps(kLight.z)));
      const __m128 far = _mm_cmpgt_ps(len, _mm_set1_ps(1e-8f));  // false for NaN, as light()'s comparison
      // Picks per lane: the quotient where the length is usable, 1 elsewhere. The division may
      // yield infinity or NaN in the other lanes, but the mask throws that away.
      const __m128 d = _mm_or_ps(_mm_and_ps(far, _mm_div_ps(dot, len)), _mm_andnot_ps(far, _mm_set1_ps(1.0f)));
      // max(d, 0) gives 0 for NaN, as std::max(0.0f, d) does.
      const __m128 f = _mm_add_ps(_mm_set1_ps(0.55f), _mm_mul_ps(_mm_set1_ps(0.45f), _mm_max_ps(d, _mm_setzero_ps())));
      const __m128i byte = _mm_set1_epi32(0xFF);
      // Lifts one colour byte out of each pixel, scales it and puts it back. The conversion
      // truncates, as light()'s cast to uint8_t does; rounding here would make vertices differ by
      // whether they fell in a group of four.
      auto shade = [&](int shift) {
        __m128 ch = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(c, shift), byte));
        return _mm_slli_epi32(_mm_cvttps_epi32(_mm_mul_ps(ch, f)), shift);
      };
      // Red, green and blue are shaded; the top byte, alpha, passes through unchanged.
      c = _mm_or_si128(_mm_or_si128(shade(0), shade(8)),
                       _mm_or_si128(shade(16), _mm_and_si128(c, _mm_set1_epi32(int(0xFF000000u)))));
    }
    // _mm_store_si128 needs a 16-byte boundary, which an array of Color32 would not have by
    // itself.
    alignas(16) Color32 lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), c);
    for (size_t k = 0; k < 4; ++k) {
      ClipVertex& out = plain[i + k];
      if (hasUv) out.u = mesh.uv[i + k].x, out.v = mesh.uv[i + k].y;
      else out.u = out.v = 0;
      out.color = lanes[k];
    }
  }
#endif
  // Finishes what the groups of four left, or does all the vertices where SSE2 is not available.
  for (; i < n; ++i) {
    const Vector3& p = verts[i];
    ClipVertex& c = plain[i];
    c.clip = {mvp.at(0, 0) * p.x + mvp.at(0, 1) * p.y + mvp.at(0, 2) * p.z + mvp.at(0, 3),
              mvp.at(1, 0) * p.x + mvp.at(1, 1) * p.y + mvp.at(1, 2) * p.z + mvp.at(1, 3),
              mvp.at(2, 0) * p.x + mvp.at(2, 1) * p.y + mvp.at(2, 2) * p.z + mvp.at(2, 3),
              mvp.at(3, 0) * p.x + mvp.at(3, 1) * p.y + mvp.at(3, 2) * p.z + mvp.at(3, 3)};
    if (hasUv) c.u = mesh.uv[i].x, c.v = mesh.uv[i].y;
    else c.u = c.v = 0;
    c.color = colours ? colours[i] : Color32{255, 255, 255, 255};
    if (litInPlace) light(i, c.color);
  }
  // Only a mesh with both lit and unlit parts needs two sets of vertices. Clip positions and uv
  // are the same in both, so the copy is made first and only its colours are shaded.
  if (anyLit && anyPlain) {
    lit = plain;
    for (size_t k = 0; k < n; ++k) light(k, lit[k].color);
  }
  for (const MeshScratch::Part& part : parts) {
    const std::vector<int>& tris = mesh.GetTriangles(part.sub);
    // Read as unsigned, a negative index is past every vertex, and its
    // triangle is skipped as one out of range is.
    std::span<const uint32_t> idx(reinterpret_cast<const uint32_t*>(tris.data()), tris.size());
    // When all parts are lit, `plain` already holds the shaded colours and `lit` may be stale from
    // an earlier mesh, so it must not be read then.
    const std::vector<ClipVertex>* vs = part.lit && !litInPlace ? &lit : &plain;
    RasterState s = v.State();
    // The look goes in first because the pass then overrides its blending and depth test.
    part.look.Apply(s);
    if (opaquePass) {
      s.blend = BlendMode::Opaque;
      s.depthTest = s.depthWrite = true;
    } else {
      // Blended parts test depth only where the view says there is opaque depth to meet.
      s.blend = BlendMode::Alpha;
      s.depthTest = v.depthDrawn;
    }
    // Closed opaque surfaces show their fronts only.
    v.DrawTriangles(s, *vs, idx, opaquePass, mirrored);
  }
}

// A skinned mesh takes its positions from the current pose and everything else from the shared
// mesh; a plain one gets its mesh from the MeshFilter on the same object. With no mesh nothing is
// drawn.
void DrawMeshRenderer(const RenderView& v, Renderer& r, bool opaquePass) {
  if (auto* skinned = ComponentAs<SkinnedMeshRenderer>(&r)) {
    auto mesh = skinned->sharedMesh();
    if (mesh) DrawMesh(v, r, *mesh, skinned->posedVertices(), opaquePass);
    return;
  }
  auto* filter = r.gameObject().GetComponent<MeshFilter>();
  auto mesh = filter ? filter->sharedMesh() : nullptr;
  if (mesh) DrawMesh(v, r, *mesh, mesh->vertices, opaquePass);
}

// Decides from the materials alone whether a mesh renderer joins the opaque list; DrawMesh still
// sorts out the submeshes one by one. A renderer with no materials counts as opaque, and one that
// is not a mesh never does.
bool HasOpaquePart(Renderer& r) {
  if (!ComponentAs<MeshRenderer>(&r) && !ComponentAs<SkinnedMeshRenderer>(&r)) return false;
  const auto& ms = r.sharedMaterials();
  if (ms.empty()) return true;
  for (auto& m : ms)
    if (!MaterialLook::Of(m.get()).transparent) return true;
  return false;
}
// Can be true together with HasOpaquePart, in which case Prepare lists the renderer twice.
bool HasTransparentPart(Renderer& r) {
  for (auto& m : r.sharedMaterials())
    if (MaterialLook::Of(m.get()).transparent) return true;
  return false;
}

// ---- sprites ----

void Corners(const Matrix4x4& m, float x0, float y0, float x1, float y1, std::array<Vector3, 4>& out) {
  // Bottom-left, top-left, top-right, bottom-right: the corner order DrawQuad is given throughout,
  // with the uv rectangle laid over it.
  out = {m.MultiplyPoint3x4({x0, y0, 0}), m.MultiplyPoint3x4({x0, y1, 0}), m.MultiplyPoint3x4({x1, y1, 0}),
         m.MultiplyPoint3x4({x1, y0, 0})};
}

void LabelQuad(const RenderView& v, const RasterState& s, const std::array<Vector3, 4>& corners,
               const std::string& name) {
  // The label is placed in the quad's box on screen, and left out when ScreenBox can give none.
  Rect box;
  if (v.ScreenBox(corners, box)) Placeholders::Label(v, s, name, box);
}

// Draws a sprite in one of three ways: one quad placed by its pivot, one quad with repeating uv,
// or a grid of quads. A sprite without a texture gets a labelled placeholder instead.
void DrawSprite(const RenderView& v, SpriteRenderer& r) {
  const Sprite* sp = r.sprite().get();
  const Texture2D* tex = sp ? sp->texture.get() : nullptr;
  std::string missing;
  Vector2 size, pivot{0.5f, 0.5f};
  Rect uv{0, 0, 1, 1};
  if (tex) {
    size = sp->size();
    pivot = sp->pivot;
    uv = sp->uvRect();
  } else {
    // The label is the sprite's path, or failing that the sprite's name; with neither there is
    // nothing to show and the renderer is skipped.
    missing = !r.spritePath().empty() ? r.spritePath() : (sp ? sp->name : std::string());
    if (missing.empty()) return;
    tex = Placeholders::Texture(missing).get();
    size = {1, 1};
  }
  auto mat = r.sharedMaterial();
  MaterialLook look = MaterialLook::Of(mat.get());
  RasterState s = v.State();
  s.texture = tex;
  s.tint = look.tint;
  s.depthTest = v.depthDrawn;
  Color32 colour = ToC32(r.color);
  Matrix4x4 m = r.transform().localToWorldMatrix();
  // Flips by starting at the far edge with a negative size: x 0.25 and width 0.5 become x 0.75 and
  // width -0.5, the same span read backwards. The quad itself stays where it is.
  auto flip = [&](Rect u) {
    if (r.flipX) u.x += u.width, u.width = -u.width;
    if (r.flipY) u.y += u.height, u.height = -u.height;
    return u;
  };
  std::array<Vector3, 4> c;
  // A placeholder is stretched once over the tiled area, so that it carries a single label.
  if (r.drawMode == SpriteDrawMode::Tiled && !missing.empty()) {
    Corners(m, -r.size.x / 2, -r.size.y / 2, r.size.x / 2, r.size.y / 2, c);
    v.DrawQuad(s, c, {0, 0, 1, 1}, colour);
    LabelQuad(v, s, c, missing);
    return;
  }
  if (r.drawMode != SpriteDrawMode::Tiled) {
    // Puts the pivot on the transform's origin: width 2 with pivot 0.25 spans -0.5 to 1.5.
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    Corners(m, x0, y0, x0 + size.x, y0 + size.y, c);
    v.DrawQuad(s, c, flip(uv), colour);
    if (!missing.empty()) LabelQuad(v, s, c, missing);
    return;
  }
  // Tiled: the sprite repeats at its own size over `size`, from the
  // bottom-left corner of the area.
  Vector2 area = r.size;
  // Written as negated comparisons so that NaN is turned away along with zero and negative sizes,
  // before the divisions below.
  if (!(size.x > 0) || !(size.y > 0) || !(area.x > 0) || !(area.y > 0)) return;
  float nx = area.x / size.x, ny = area.y / size.y;
  bool whole = uv.x == 0 && uv.y == 0 && uv.width == 1 && uv.height == 1;
  // One quad can stand for all the tiles only if the sprite is the whole texture and the texture
  // repeats. A sprite cut from a larger picture would show its neighbours once uv passed its edge.
  if (whole && tex->wrapMode() == WrapMode::Repeat) {
    Corners(m, -area.x / 2, -area.y / 2, area.x / 2, area.y / 2, c);
    v.DrawQuad(s, c, flip({0, 0, nx, ny}), colour);
    return;
  }
  // Counted in floats, so a huge area cannot overflow an int. An area of 64 by 64 tiles is just
  // allowed; beyond 4096 none are drawn.
  if (std::ceil(nx) * std::ceil(ny) > kMaxTiles) return;
  for (int j = 0; j < int(std::ceil(ny)); ++j)
    for (int i = 0; i < int(std::ceil(nx)); ++i) {
      // The last column and row are cut to what is left: with nx = 2.5, tile 2 gets fx = 0.5, and
      // its corners and uv shrink together so the picture is not squeezed.
      float fx = std::min(1.0f, nx - float(i)), fy = std::min(1.0f, ny - float(j));
      float x0 = -area.x / 2 + float(i) * size.x, y0 = -area.y / 2 + float(j) * size.y;
      Corners(m, x0, y0, x0 + size.x * fx, y0 + size.y * fy, c);
      v.DrawQuad(s, c, flip({uv.x, uv.y, uv.width * fx, uv.height * fy}), colour);
    }
}

// ---- lines, particles, 3D text ----

void DrawLineRenderer(const RenderView& v, LineRenderer& r) {
  std::vector<Vector3> pts = r.WorldPositions();
  if (pts.size() < 2) return;
  auto mat = r.sharedMaterial();
  MaterialLook look = MaterialLook::Of(mat.get());
  RasterState s = v.State();
  look.Apply(s);
  // The points are already in pixels when they are drawn, so there is no perspective left to
  // correct for.
  s.perspective = false;
  s.depthTest = v.depthDrawn;
  float last = float(pts.size() - 1);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Vector3 a, b;
    // A segment is dropped when either end has no pixel position; the others are still drawn.
    if (!v.ToPixels(pts[i], a) || !v.ToPixels(pts[i + 1], b)) continue;
    // Width and colour go by point number, not by length along the line: with five points the
    // second is at 0.25 however far away it lies.
    float t0 = float(i) / last, t1 = float(i + 1) / last;
    // The width is the mean of the two ends, scaled to pixels at the segment's middle, and held to
    // at least one pixel so that distant lines do not vanish.
    float width = (r.WidthAt(t0) + r.WidthAt(t1)) * 0.5f * v.PixelsPerUnitAt((pts[i] + pts[i + 1]) * 0.5f);
    v.Line(s, a, b, std::max(width, 1.0f), ToC32(r.ColorAt(t0)), ToC32(r.ColorAt(t1)));
  }
}

void DrawParticles(const RenderView& v, ParticleSystem& ps) {
  if (ps.particleCount() == 0) return;
  auto mat = ps.sharedMaterial();
  MaterialLook look = MaterialLook::Of(mat.get());
  RasterState s = v.State();
  look.Apply(s);
  // Runs after the look is applied, so the dot stands in only when the material brought no
  // picture.
  if (!s.texture) s.texture = ParticleDot();
  s.perspective = false;
  s.depthTest = v.depthDrawn;
  // At least one tile each way, so the divisions and the clamp below hold for a sheet set to zero.
  int tx = std::max(1, ps.numTilesX), ty = std::max(1, ps.numTilesY);
  for (const Particle& p : ps.particles()) {
    Vector3 world = ps.WorldPosition(p), c;
    if (!v.ToPixels(world, c)) continue;
    float half = p.size * v.PixelsPerUnitAt(world) * 0.5f;
    // Drops particles a tenth of a pixel across or smaller, and NaN sizes too.
    if (!(half > 0.05f)) continue;
    Rect uv{0, 0, 1, 1};
    if (ps.sheetEnabled) {
      int tile = std::clamp(p.tile, 0, tx * ty - 1);
      // Tiles count from the top-left while v runs up from the bottom: in a 4 by 4 sheet, tile 5
      // is column 1 of row 1, giving u 0.25 and v 1 - 2/4 = 0.5.
      uv = {float(tile % tx) / float(tx), 1 - float(tile / tx + 1) / float(ty), 1 / float(tx), 1 / float(ty)};
    }
    v.Quad(s, {c.x - half, c.y - half, 2 * half, 2 * half}, uv, ToC32(p.color), c.z);
  }
}

// Lays the text out in font pixels and lets the plane matrix scale it to world units, so the
// rectangle is divided by the units per pixel and DrawLine gets the pixel size as its layout size.
void DrawTextMesh(const RenderView& v, TextMesh& t) {
  if (t.text.empty()) return;
  auto font = t.font();
  if (!font) return;
  int px = t.pixelSize();
  LineMetrics lm = font->Line(px);
  float upp = t.unitsPerPixel();
  if (!(upp > 0)) return;
  Rect r = t.LocalRect();
  Matrix4x4 scale;
  scale.at(0, 0) = scale.at(1, 1) = scale.at(2, 2) = upp;
  Matrix4x4 plane = t.transform().localToWorldMatrix() * scale;
  float left = r.x / upp, width = r.width / upp, top = r.yMax() / upp;
  // The share of a line's spare width put on its left: with width 200 and a line of 120, centred
  // text starts 40 in and right-aligned text 80.
  float col = t.alignment == TextAlignment::Left ? 0 : t.alignment == TextAlignment::Center ? 0.5f : 1;
  auto mat = t.sharedMaterial();
  // The material's colour multiplies the text's own only if the material has that property;
  // otherwise white leaves it unchanged.
  Color colour = t.color * (mat && mat->HasProperty(Material::kColor) ? mat->color() : Color::white());
  RasterState s = v.State();
  const auto& lines = t.Lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    // An empty line draws nothing but still counts in i, so the lines after it keep their height.
    if (lines[i].empty()) continue;
    float w = font->TextWidth(lines[i], px);
    // The baseline lies one ascent below the top edge, and each further line goes down by the line
    // height times lineSpacing.
    Vector2 origin{left + (width - w) * col, top - lm.ascent - float(i) * lm.lineHeight * t.lineSpacing};
    TextPainter::DrawLine(v, s, *font, lines[i], float(px), plane, origin, ToC32(colour));
  }
}

// ---- the pass ----

// Pixels around a world box; the whole view when part of it is behind the camera.
Rect BoxOnView(const RenderView& v, const Bounds& b) {
  Vector3 lo = b.min(), hi = b.max();
  std::array<Vector3, 8> corners;
  // The three bits of i choose low or high on x, y and z: i = 5 is high x, low y, high z.
  for (int i = 0; i < 8; ++i) corners[size_t(i)] = {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
  Rect box;
  if (!v.ScreenBox(corners, box)) box = v.viewport;
  return box;
}

Rect Union(const Rect& a, const Rect& b) {
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// Negative ids are raised to 0, so such a canvas sorts with layer 0.
int CanvasLayer(const Canvas& c) { return std::max(0, SortingLayers::IdOf(c.sortingLayerName)); }

}  // namespace

// Takes nothing from a camera, so one Scene can serve several. It holds plain pointers and must be
// used before any of those objects is destroyed.
WorldPass::Scene WorldPass::Gather() {
  Scene s;
  s.renderers = GameObject::FindObjectsOfType<Renderer>();
  for (Canvas* c : Canvas::RootCanvasesBackToFront())
    if (c->isActiveAndEnabled()) s.canvases.push_back(c);
  return s;
}

// Works out what a camera draws and in what order, without drawing. Returns false with no items
// when the view has no pixels.
bool WorldPass::Prepare(const Camera& cam, RenderTarget& into, const Scene& scene, Pass& out) {
  out.view = RenderView::ForCamera(cam, into);
  out.items.clear();
  RenderView& v = out.view;
  if (v.pixels.width <= 0 || v.pixels.height <= 0) return false;

  std::vector<Item> opaque, blended;
  size_t seq = 0;
  for (Renderer* r : scene.renderers) {
    // Counted before any culling, so it is the object's place in the gathered scene, with canvases
    // after all renderers.
    ++seq;
    if (!LayerMask::Contains(cam.cullingMask, r->gameObject().layer())) continue;
    Bounds b = r->bounds();
    if (!v.Visible(b)) continue;
    Item it{r, nullptr, BoxOnView(v, b), r->sortingLayerID(), r->sortingOrder, v.Distance(b.center), seq};
    // A mesh with both kinds of material goes into both lists. The flag is set on the stored copy
    // only, so `it` can still go among the blended items.
    if (HasOpaquePart(*r)) {
      opaque.push_back(it);
      opaque.back().opaque = true;
    }
    bool mesh = ComponentAs<MeshRenderer>(r) || ComponentAs<SkinnedMeshRenderer>(r);
    // Sprites, lines, particles and text are blended whatever their material; meshes only when
    // some material is transparent.
    if (!mesh || HasTransparentPart(*r)) blended.push_back(it);
  }
  for (Canvas* c : scene.canvases) {
    ++seq;
    if (c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay) continue;
    Camera* shownBy = c->camera();
    if (c->renderMode == Canvas::RenderMode::ScreenSpaceCamera) {
      if (shownBy != &cam) continue;  // without its camera it shows over the screen
      // Sorted by its plane distance rather than its transform's position, and given the whole
      // viewport as its box.
      blended.push_back({nullptr, c, v.viewport, CanvasLayer(*c), c->sortingOrder, c->planeDistance, seq});
    } else if (LayerMask::Contains(cam.cullingMask, c->gameObject().layer())) {
      blended.push_back(
          {nullptr, c, v.viewport, CanvasLayer(*c), c->sortingOrder, v.Distance(c->transform().position()), seq});
    }
  }

  // Nearest first, so that the depth test can reject hidden pixels of the objects behind.
  std::stable_sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
  // The first box starts the area and the rest widen it. It is one rectangle around them all, so
  // it can also cover gaps between objects.
  for (const Item& it : opaque) v.depthArea = &it == &opaque.front() ? it.box : Union(v.depthArea, it.box);
  // Set before the blended items are asked whether they meet the depth. Without opaque items, or
  // with a target that has no depth, there is none to test against.
  v.depthDrawn = !opaque.empty() && into.hasDepth();

  // Sorting layer decides first, then order within it, then the farther one goes first so nearer
  // ones blend over it. Equal items fall back to scene order, which keeps overlapping ones from
  // swapping between frames.
  std::stable_sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.seq < b.seq;
  });
  for (Item& it : blended) it.depthTest = v.MeetsDepth(it.box);
  // From here DrawItem sets the flag for each blended item from the answer just stored.
  v.depthDrawn = false;
  out.items = std::move(opaque);
  out.items.insert(out.items.end(), blended.begin(), blended.end());
  return true;
}

// Nothing leaves the target as it was, Depth passes no colour so the picture underneath stays, and
// other flags pass the camera's background.
void WorldPass::DrawClear(const Camera& cam, const RenderView& v) {
  if (cam.clearFlags == CameraClearFlags::Nothing) return;
  bool colour = cam.clearFlags != CameraClearFlags::Depth;
  PixelRect p = v.pixels;
  const RenderTarget& t = *v.target;
  // A view that is exactly the target needs no clipping; any other is cut to the target so the
  // clear stays within its pixels.
  if (!(p.x == 0 && p.y == 0 && p.width == t.width() && p.height == t.height()))
    p = RenderView::Intersect(p, {0, 0, t.width(), t.height()});
  v.Clear(p, colour ? std::optional<Color32>(ToC32(cam.backgroundColor)) : std::nullopt, true);
}

// Draws one prepared item. The view is changed on the way, because the blended drawing functions
// read depthDrawn from it.
void WorldPass::DrawItem(RenderView& v, const Item& it) {
  if (it.opaque) {
    DrawMeshRenderer(v, *it.renderer, true);
    return;
  }
  v.depthDrawn = it.depthTest;
  if (it.canvas) {
    CanvasPainter::Draw(v, *it.canvas);
    return;
  }
  Renderer* r = it.renderer;
  // A renderer of none of these kinds is taken as a mesh, and here only its transparent parts are
  // drawn; the opaque ones have an item of their own.
  if (auto* sr = ComponentAs<SpriteRenderer>(r)) DrawSprite(v, *sr);
  else if (auto* lr = ComponentAs<LineRenderer>(r)) DrawLineRenderer(v, *lr);
  else if (auto* ps = ComponentAs<ParticleSystem>(r)) DrawParticles(v, *ps);
  else if (auto* tm = ComponentAs<TextMesh>(r)) DrawTextMesh(v, *tm);
  else DrawMeshRenderer(v, *r, false);
}

// The clear has to come after Prepare, which sets up the view, and before the first item, which
// draws over the cleared colour and depth.
void WorldPass::Draw(const Camera& cam, RenderTarget& into, const Scene& scene) {
  Pass pass;
  if (!Prepare(cam, into, scene, pass)) return;
  DrawClear(cam, pass.view);
  for (const Item& it : pass.items) DrawItem(pass.view, it);
}

}  // namespace engine
