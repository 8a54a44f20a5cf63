#include "engine/render/FrameCache.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/base/Allocator.h"
#include "engine/base/ProcessState.h"
#include "engine/base/SideBySide.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/physics/Camera.h"
#include "engine/picture/RenderTarget.h"
#include "engine/picture/Texture2D.h"
#include "engine/render/BandWorkers.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaterialLook.h"
#include "engine/render/Placeholders.h"
#include "engine/ui/Canvas.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Draws a mesh must stand still before it joins its camera's picture. One
// that has moved since it came on screen (a tweened prop) or is skinned
// (the cat) is likely to move again, and a member that moves costs a new picture in its
// rows: it waits far longer, twice as long again for each later move.
constexpr int kStillDraws = 30;
constexpr int kMoverDraws = 600;
constexpr int kSettleDraws = 10;  // changes before this many draws are its arrival
constexpr int kMaxDoublings = 12;
// Meshes that join in one draw with rows of their own drawn again, so that
// the picture's rows are drawn again a few at a frame. Those whose rows are
// drawn again already join with them: a new picture takes every mesh that
// has stood still long enough at once.
constexpr int kJoinsPerDraw = 1;

struct Hash {
  uint64_t h = 1469598103934665603ull;
  template <class T>
  Hash& operator<<(const T& v) {
    unsigned char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    for (unsigned char c : b) h = (h ^ c) * 1099511628211ull;
    return *this;
  }
};

struct Entry {
  uint64_t sig = 0;
  DrawList list;
  int age = 0;         // draws it has been on screen
  int still = 0;       // draws in a row without a change
  int moves = 0;       // times it started moving after it settled
  bool member = false;  // drawn in the pass's picture, not over it
  bool opaque = false;
  std::vector<std::shared_ptr<Texture2D>> keep;  // pictures its list points at
};

// A camera's picture of its still meshes. Its colour is held only in the
// rows that damaged areas have copied from it since it was made: the rest
// is never touched, and so takes no memory.
struct Picture {
  Picture(int w, int h)
      : width(w), height(h), colour(std::make_unique_for_overwrite<uint32_t[]>(size_t(w) * size_t(h))),
        kept(size_t(h), 0), takenAt(size_t(h), -(1 << 30)), sweeps(size_t(h), 0), plain(size_t(h), 0) {}
  uint32_t* row(int y) { return colour.get() + size_t(y) * size_t(width); }
  const uint32_t* row(int y) const { return colour.get() + size_t(y) * size_t(width); }
  // Row y is drawn without the picture in this draw.
  bool Plain(int y) const { return size_t(y) < plain.size() && plain[size_t(y)]; }
  int width, height;
  std::unique_ptr<uint32_t[]> colour;
  std::vector<uint8_t> kept;  // by row: `colour` holds that row
  int draws = 0;
  std::vector<int> takenAt;  // by row: the draw an area last took it in
  std::vector<int> sweeps;   // by row: draws in a run that only areas across the screen took it
  std::vector<uint8_t> plain;  // by row, this draw
  bool complete = false;       // held whole: every row held
};

struct PassState {
  uint64_t key = 0;
  uint64_t viewSig = 0;
  PixelRect pixels;
  std::unordered_map<uint64_t, Entry> entries;
  std::vector<uint64_t> order;  // entry keys in drawing order
  std::vector<Entry*> drawn;    // the entries in that order
  DrawList clear;
  bool pictured = false;  // keeps the picture below
  std::unique_ptr<Picture> picture;  // none until a mesh first joins it
  // The picture's depth, apart from its colour: a row of it is kept only
  // once something drawn over the picture in a damaged row may test
  // against it (its colour is held there too), and the rest of the
  // screen's depth takes no memory.
  std::unique_ptr<float[]> depth;
  std::vector<uint8_t> depthKept;  // by row: `depth` holds that row
  // Row y of the picture's depth; null where it holds none.
  const float* depthRow(int y) const {
    if (size_t(y) >= depthKept.size() || !depthKept[size_t(y)]) return nullptr;
    return depth.get() + size_t(y) * size_t(picture->width);
  }
  void DropDepth() {
    depth.reset();
    depthKept.clear();
  }
};

struct State {
  const RenderTarget* target = nullptr;
  int width = 0, height = 0;
  bool known = false;  // the target holds what the last Draw left there
  std::vector<PassState> passes;
};
State& S() {
  static State s;
  return s;
}
const bool kReset = ProcessState::Register([] { S() = State{}; });

bool IsMesh(const Renderer* r) { return ComponentAs<MeshRenderer>(r) || ComponentAs<SkinnedMeshRenderer>(r); }

uint64_t ItemKey(const WorldPass::Item& it) {
  long id = it.canvas ? it.canvas->instanceId() : it.renderer->instanceId();
  return uint64_t(id) * 2 + (it.opaque ? 1 : 0);
}

void MixTexture(Hash& h, const Texture2D* t) {
  h << t;
  if (t) h << t->version() << t->width() << t->height() << t->filterMode() << t->wrapMode() << t->destroyed();
}

// Everything a mesh's drawing reads that its list cannot show: change
// stamps of the renderer, its transform chain, its mesh and materials, and
// the versions of the materials' pictures. The pictures are kept alive
// while the list points at them.
uint64_t MeshSig(const WorldPass::Item& it, uint64_t viewSig, std::vector<std::shared_ptr<Texture2D>>& keep) {
  const Renderer& r = *it.renderer;
  Hash h;
  h << viewSig << it.opaque << it.depthTest << &r << r.changeStamp() << r.transform().changeStamp();
  const Mesh* mesh = nullptr;
  if (auto* s = ComponentAs<SkinnedMeshRenderer>(&r)) {
    mesh = s->sharedMesh().get();
  } else if (auto* f = r.gameObject().GetComponent<MeshFilter>()) {
    h << f;
    mesh = f->sharedMesh().get();
  }
  h << mesh << (mesh ? mesh->changeStamp() : 0);
  keep.clear();
  for (const auto& m : r.sharedMaterials()) {
    h << m.get() << (m ? m->changeStamp() : 0);
    const TextureProperty* p = m ? m->GetTextureProperty(Material::kMainTex) : nullptr;
    if (!p) continue;
    std::shared_ptr<Texture2D> t = p->texture;
    if (!t && !p->path.empty()) t = Placeholders::Texture(p->path);
    MixTexture(h, t.get());
    if (!t) continue;
    t->MarkUsed();  // on screen, though its list may not be made again
    keep.push_back(std::move(t));
  }
  return h.h;
}

uint64_t ViewSig(const RenderView& v, const Camera* cam, const RenderTarget& t) {
  Hash h;
  h << t.width() << t.height() << v.worldToClip << v.viewport << v.pixels << v.orthographic << v.eye << v.forward
    << v.up << RenderSettings::ambientLight;
  if (cam) h << cam->clearFlags << cam->backgroundColor;
  return h.h;
}

// Rows as a sorted list of disjoint spans.
class Rows {
 public:
  void Add(RowSpan r) {
    if (!r.empty()) spans_.push_back(r);
  }
  // Whether every row of `r` (inside [0, height)) is among them: merged,
  // they leave no gap, so one span holds it all.
  bool Covers(RowSpan r, int height) {
    if (r.empty()) return true;
    for (RowSpan s : Spans(height))
      if (s.y0 <= r.y0 && r.y1 <= s.y1) return true;
    return false;
  }
  // Merged, inside [0, height).
  std::vector<RowSpan> Spans(int height) {
    std::vector<RowSpan> out;
    std::sort(spans_.begin(), spans_.end(), [](RowSpan a, RowSpan b) { return a.y0 < b.y0; });
    for (RowSpan r : spans_) {
      r = r.Intersect({0, height});
      if (r.empty()) continue;
      if (!out.empty() && r.y0 <= out.back().y1) out.back().y1 = std::max(out.back().y1, r.y1);
      else out.push_back(r);
    }
    return out;
  }

 private:
  std::vector<RowSpan> spans_;
};

// The parts of the screen to draw again, as areas of disjoint rows.
class Damage {
 public:
  // Called at the first area added.
  std::function<void()> onFirst;

  void Add(Extent e) {
    if (e.rows.empty() || e.columns.empty()) return;
    if (areas_.empty() && onFirst) onFirst();
    areas_.push_back(e);
  }
  void Add(const DrawList& l) { Add({l.rows(), l.columns()}); }
  // Inside the screen, as runs of rows that each take the columns of the
  // parts over them (a tall part beside a wide one leaves the corners
  // between them out), runs with the same columns joined. With `apart`,
  // parts side by side in a run stay apart unless they meet or touch;
  // without, a run takes the columns from its first part's to its last's.
  std::vector<Extent> Areas(int width, int height, bool apart) const {
    std::vector<Extent> parts;
    std::vector<int> edges;
    for (Extent e : areas_) {
      e.rows = e.rows.Intersect({0, height});
      e.columns = e.columns.Intersect({0, width});
      if (e.rows.empty() || e.columns.empty()) continue;
      parts.push_back(e);
      edges.push_back(e.rows.y0);
      edges.push_back(e.rows.y1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<Extent> out;
    std::vector<size_t> above, here;  // the areas of the run just above, and of this one
    std::vector<RowSpan> columns;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
      const RowSpan rows{edges[i], edges[i + 1]};
      columns.clear();
      for (const Extent& e : parts)
        if (e.rows.y0 <= rows.y0 && e.rows.y1 >= rows.y1) columns.push_back(e.columns);
      std::sort(columns.begin(), columns.end(), [](RowSpan a, RowSpan b) { return a.y0 < b.y0; });
      here.clear();
      for (size_t k = 0; k < columns.size();) {
        RowSpan run = columns[k++];
        while (k < columns.size() && (!apart || columns[k].y0 <= run.y1)) run = run.Union(columns[k++]);
        size_t at = out.size();
        for (size_t j : above)
          if (out[j].rows.y1 == rows.y0 && out[j].columns.y0 == run.y0 && out[j].columns.y1 == run.y1) at = j;
        if (at < out.size()) out[at].rows.y1 = rows.y1;
        else out.push_back({rows, run});
        here.push_back(at);
      }
      std::swap(above, here);
    }
    return out;
  }

 private:
  std::vector<Extent> areas_;
};

// `areas` shared out into `bands` runs of about equal rows.
std::vector<std::vector<Extent>> Share(const std::vector<Extent>& areas, int bands) {
  std::vector<std::vector<Extent>> out(size_t(std::max(1, bands)));
  int total = 0;
  for (const Extent& a : areas) total += a.rows.y1 - a.rows.y0;
  int per = std::max(1, (total + int(out.size()) - 1) / int(out.size()));
  size_t band = 0;
  int filled = 0;
  for (Extent a : areas) {
    while (!a.rows.empty()) {
      int take = std::min(a.rows.y1 - a.rows.y0, per - filled);
      out[band].push_back({{a.rows.y0, a.rows.y0 + take}, a.columns});
      a.rows.y0 += take;
      filled += take;
      if (filled >= per && band + 1 < out.size()) ++band, filled = 0;
    }
  }
  return out;
}

// Shares per thread: a thread done with the cheap rows takes another share
// while one that drew the cat is still at it.
constexpr int kSharesPerThread = 4;

// Rows drawn at a time, with a depth buffer of their own: the screen keeps
// none between frames, as each area starts from its clears or its
// pictures, and bands of this many pixels (1 MB of depth) shared out
// among the threads are all they hold together. Taller ones draw the
// calls across their edge twice.
constexpr int kBandPixels = 256 * 1024;

// Fewer meshes new to a pass are recorded in turn.
constexpr size_t kRecordAheadMeshes = 8;

// The meshes new to a pass (a scene's first frame, a room switched on, the
// view moved), recorded side by side on `threads` threads before the pass
// goes through its items; by item key. Finding what the pass shows already
// posed them and worked out their transforms, so each recording only reads
// what others read.
std::unordered_map<uint64_t, DrawList> RecordNewMeshes(const std::vector<WorldPass::Item>& items,
                                                       const std::unordered_map<uint64_t, Entry>& entries,
                                                       const RenderView& v, int threads) {
  std::unordered_map<uint64_t, DrawList> out;
  if (threads <= 1) return out;
  std::vector<const WorldPass::Item*> todo;
  for (const WorldPass::Item& it : items)
    if (it.renderer && IsMesh(it.renderer) && !entries.count(ItemKey(it))) todo.push_back(&it);
  if (todo.size() < kRecordAheadMeshes) return out;
  // The one thing a recording may make: the stand-in picture of a missing texture.
  for (const WorldPass::Item* it : todo)
    for (const auto& m : it->renderer->sharedMaterials()) MaterialLook::Of(m.get());
  std::vector<DrawList> lists(todo.size());
  SideBySide(todo.size(), threads, [&](size_t i) {
    RenderView own = v;
    lists[i].setHashing(false);
    own.list = &lists[i];
    WorldPass::DrawItem(own, *todo[i]);
  });
  for (size_t i = 0; i < todo.size(); ++i) out.emplace(ItemKey(*todo[i]), std::move(lists[i]));
  return out;
}

void ForAreas(const std::vector<Extent>& areas, int bands, const std::function<void(const Extent&)>& draw) {
  if (areas.empty()) return;
  if (bands <= 1) {
    for (const Extent& a : areas) draw(a);
    return;
  }
  auto shares = Share(areas, bands * kSharesPerThread);
  BandWorkers::Run(int(shares.size()), bands, [&](int b) {
    for (const Extent& a : shares[size_t(b)]) draw(a);
  });
}

// Whole rows.
void ForSpans(const std::vector<RowSpan>& spans, int bands, const std::function<void(RowSpan)>& draw) {
  std::vector<Extent> areas;
  for (RowSpan r : spans) areas.push_back({r, RowSpan::All()});
  ForAreas(areas, bands, [&](const Extent& a) { draw(a.rows); });
}

// The depth a thread draws a band of rows with.
std::vector<float>& BandDepth() {
  thread_local std::vector<float> depth;
  return depth;
}

// The picture's colour over columns [x0, x1) of rows `r` into `band`, and
// its depth in the rows that hold it.
void CopyPicture(const PassState& ps, RenderTarget& band, int x0, int x1, RowSpan r) {
  x0 = std::max(0, x0), x1 = std::min(band.width(), x1);
  if (x0 >= x1) return;
  const size_t n = size_t(x1 - x0);
  const Picture& pic = *ps.picture;
  for (int y = r.y0; y < r.y1; ++y) {
    std::memcpy(band.row(y) + x0, pic.row(y) + x0, n * sizeof(uint32_t));
    if (const float* d = ps.depthRow(y)) std::memcpy(band.depthRow(y) + x0, d + x0, n * sizeof(float));
  }
}

// Whether any pixel in [x0, x1) has the picture's depth under another colour.
bool AnyTie(const uint32_t* c, const uint32_t* pc, const float* d, const float* pd, int x0, int x1) {
  int x = x0;
#ifdef __SSE2__
  __m128i any = _mm_setzero_si128();
  for (; x + 4 <= x1; x += 4) {
    __m128i sameDepth = _mm_castps_si128(_mm_cmpeq_ps(_mm_loadu_ps(d + x), _mm_loadu_ps(pd + x)));
    __m128i sameColour = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(c + x)),
                                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(pc + x)));
    any = _mm_or_si128(any, _mm_andnot_si128(sameColour, sameDepth));
  }
  if (_mm_movemask_epi8(any) != 0) return true;
#endif
  bool tie = false;
  for (; x < x1; ++x) tie |= (d[x] == pd[x]) & (c[x] != pc[x]);
  return tie;
}

// A mesh drawn over the picture that meets a picture's pixel at exactly
// its depth wins it, as if drawn after it; drawn in order the later of
// the two would. Such pixels show as the picture's depth under another
// colour: their rows (within `rows`, in `columns` of the viewport) are
// drawn again whole, the clear and the first `opaque` entries in order,
// and the pixels outside `columns` are put back as they were.
void DrawTies(const PassState& ps, RenderTarget& target, RowSpan rows, RowSpan columns, size_t opaque) {
  const Picture& pic = *ps.picture;
  const int v0 = std::max(ps.pixels.x, 0), v1 = std::min(ps.pixels.x + ps.pixels.width, target.width());
  const int x0 = std::max(columns.y0, v0), x1 = std::min(columns.y1, v1);
  if (x0 >= x1 || !target.hasDepth()) return;
  Rows ties;
  for (int y = rows.y0; y < rows.y1; ++y) {
    // A row without the picture's depth has nothing drawn over it to tie.
    const float* pd = ps.depthRow(y);
    if (!pd) continue;
    const uint32_t *c = target.row(y), *pc = pic.row(y);
    const float* d = target.depthRow(y);
    if (AnyTie(c, pc, d, pd, x0, x1)) ties.Add({y, y + 1});
  }
  for (RowSpan t : ties.Spans(target.height())) {
    // Either side of the columns, as the last frame left them.
    const size_t left = size_t(x0 - v0), right = size_t(v1 - x1), rowsN = size_t(t.y1 - t.y0);
    std::vector<uint32_t> colour((left + right) * rowsN);
    std::vector<float> depth(colour.size());
    auto keep = [&](bool back) {
      for (int y = t.y0; y < t.y1; ++y) {
        size_t at = size_t(y - t.y0) * (left + right);
        auto move = [&](auto* screen, auto* saved, int from, size_t n) {
          if (n == 0) return;  // nothing either side: the saved buffer may be empty
          if (back) std::memcpy(screen + from, saved, n * sizeof(*saved));
          else std::memcpy(saved, screen + from, n * sizeof(*saved));
        };
        move(target.row(y), colour.data() + at, v0, left);
        move(target.row(y), colour.data() + at + left, x1, right);
        move(target.depthRow(y), depth.data() + at, v0, left);
        move(target.depthRow(y), depth.data() + at + left, x1, right);
      }
    };
    keep(false);
    ps.clear.Play(target, t);
    for (size_t i = 0; i < opaque; ++i)
      if (ps.drawn[i]->list.rows().Meets(t)) ps.drawn[i]->list.Play(target, t);
    keep(true);
  }
}

// The columns of `a` widened until every mesh or line that meets it, of
// the parts drawn over the pictures and of the passes without one, lies
// inside them: those are drawn whole across (pictures, texts and flat
// panels keep to the area's columns), and nothing outside the area changes.
void Close(Extent& a, const std::vector<PassState>& passes) {
  for (;;) {
    RowSpan c = a.columns;
    for (const PassState& ps : passes)
      for (const Entry* e : ps.drawn)
        if (!e->member && e->list.rows().Meets(a.rows)) c = c.Union(e->list.ColumnsMeeting(a.rows, c));
    if (c.y0 == a.columns.y0 && c.y1 == a.columns.y1) return;
    a.columns = c;
  }
}

// An area plays every call over it again (a mesh's vertices snapped, its
// triangles sorted out by rows): about what drawing this many more
// pixels costs. Where only pictures, texts and flat panels are drawn, each
// sets up little more than its rows.
constexpr int64_t kAreaPixels = 8192;
constexpr int64_t kFlatAreaPixels = 1024;

int64_t Pixels(const Extent& e) { return int64_t(e.rows.y1 - e.rows.y0) * (e.columns.y1 - e.columns.y0); }

Extent Hull(const Extent& a, const Extent& b) { return {a.rows.Union(b.rows), a.columns.Union(b.columns)}; }

// Whether a mesh or a line is drawn again in `a`.
bool MeshesIn(const Extent& a, const std::vector<PassState>& passes) {
  for (const PassState& ps : passes)
    for (const Entry* e : ps.drawn)
      if (!e->member && e->list.rows().Meets(a.rows) && !e->list.ColumnsMeeting(a.rows, a.columns).empty()) return true;
  return false;
}

// The areas closed, and neighbours drawn as one where that draws few
// more pixels. Any area holding the damage comes out the same; no pixel
// is in two.
std::vector<Extent> Joined(const std::vector<Extent>& areas, const std::vector<PassState>& passes, int width) {
  auto closed = [&](Extent e) {
    Close(e, passes);
    e.columns = e.columns.Intersect({0, width});
    return e;
  };
  std::vector<Extent> out;
  for (const Extent& area : areas) {
    Extent a = closed(area);
    if (!out.empty()) {
      Extent& last = out.back();
      Extent both = closed(Hull(last, a));
      const int64_t saved = MeshesIn(both, passes) ? kAreaPixels : kFlatAreaPixels;
      if (Pixels(both) - Pixels(last) - Pixels(a) <= saved) {
        last = both;
        continue;
      }
    }
    out.push_back(a);
  }
  // Areas side by side that closing (or a join) made meet are one.
  auto meet = [](const Extent& a, const Extent& b) { return a.rows.Meets(b.rows) && a.columns.Meets(b.columns); };
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < out.size() && !again; ++i)
      for (size_t j = i + 1; j < out.size() && !again; ++j)
        if (meet(out[i], out[j])) {
          out[i] = closed(Hull(out[i], out[j]));
          out.erase(out.begin() + std::ptrdiff_t(j));
          again = true;  // what grew may meet others
        }
  }
  return out;
}

// One pass as this draw sees it.
struct Pass {
  explicit Pass(uint64_t k, const Camera* c = nullptr) : key(k), camera(c) {}
  uint64_t key = 0;
  const Camera* camera = nullptr;  // null: the black clear or the overlays
  WorldPass::Pass plan;
  bool drawn = false;  // the camera's viewport has pixels
};

// Of parts in their new order with their old places, those that changed
// places against the others: all but a longest run that kept its order.
// Only where those lie can the order of two parts that meet have changed.
template <class T>
std::vector<const T*> Reordered(const std::vector<T>& parts) {
  const size_t n = parts.size();
  std::vector<size_t> tails, from(n, SIZE_MAX), tailAt;  // patience sorting on `was`
  for (size_t i = 0; i < n; ++i) {
    auto at = std::lower_bound(tails.begin(), tails.end(), parts[i].was,
                               [&](size_t t, size_t was) { return parts[t].was < was; });
    size_t pos = size_t(at - tails.begin());
    if (pos > 0) from[i] = tails[pos - 1];
    if (at == tails.end()) tails.push_back(i);
    else *at = i;
  }
  std::vector<bool> inRun(n, false);
  for (size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = from[i]) inRun[i] = true;
  std::vector<const T*> out;
  for (size_t i = 0; i < n; ++i)
    if (!inRun[i]) out.push_back(&parts[i]);
  return out;
}

// Rows `r` of a pass as drawn without a picture.
void DrawPlain(const PassState& ps, RenderTarget& band, RowSpan r, RowSpan cols) {
  ps.clear.Play(band, r, cols);
  for (const Entry* e : ps.drawn)
    if (e->list.rows().Meets(r)) e->list.Play(band, r, cols);
}

// Rows `r` of a pass over its picture: the picture in columns `cols`, and what
// is drawn over it whole across.
void DrawOverPicture(const PassState& ps, RenderTarget& band, RowSpan r, RowSpan cols) {
  RowSpan in = r.Intersect({ps.pixels.y, ps.pixels.y + ps.pixels.height});
  RowSpan across = cols.Intersect({ps.pixels.x, ps.pixels.x + ps.pixels.width});
  if (!in.empty() && !across.empty()) CopyPicture(ps, band, across.y0, across.y1, in);
  // The opaque parts come first; those not in the picture go over it.
  size_t k = 0;
  bool over = false;
  for (; k < ps.drawn.size() && ps.drawn[k]->opaque; ++k) {
    const Entry* e = ps.drawn[k];
    if (e->member || !e->list.rows().Meets(r)) continue;
    e->list.Play(band, r, cols);
    over = true;
  }
  if (over && !in.empty()) DrawTies(ps, band, in, cols, k);
  for (; k < ps.drawn.size(); ++k)
    if (!ps.drawn[k]->member && ps.drawn[k]->list.rows().Meets(r)) ps.drawn[k]->list.Play(band, r, cols);
}

// Rows `r` of the screen in columns `cols`, every pass in order: the
// pictures in those columns, and what is drawn over them (and in passes
// without one) whole across. `band` holds those rows' depth.
void DrawArea(const std::vector<PassState>& passes, RenderTarget& band, RowSpan r, RowSpan cols) {
  for (const PassState& ps : passes) {
    if (!ps.picture) {
      DrawPlain(ps, band, r, cols);
      continue;
    }
    // Runs of rows drawn over the picture, or without it.
    for (int y = r.y0; y < r.y1;) {
      const bool plain = ps.picture->Plain(y);
      int end = y + 1;
      while (end < r.y1 && ps.picture->Plain(end) == plain) ++end;
      if (plain) DrawPlain(ps, band, {y, end}, cols);
      else DrawOverPicture(ps, band, {y, end}, cols);
      y = end;
    }
  }
}

// Rows of the picture held in whole blocks: a mesh that moves a little
// finds them there, rather than the picture's rows drawn again.
constexpr int kPictureBlock = 32;

// A row that only areas across the whole screen take is held once they
// have taken it in this many draws without a pause of kPauseDraws.
constexpr int kSweepDraws = 45;
constexpr int kPauseDraws = 60;
// A held row no area has taken for this many draws is let go.
constexpr int kForgetDraws = 300;
// Rows drawn without the picture only when at least 1/kSweepShare of the
// view's rows are.
constexpr int kSweepShare = 4;
// A picture of at most this many pixels (a screen of 1080x1920 or a
// little more, 16 MiB of colour at most) is held whole, a block drawn in
// each draw that draws no other rows of it, and never let go: a panel or a
// mover reaching rows nobody took yet would otherwise draw them in the
// frame it moves.
constexpr int64_t kHeldWholePixels = int64_t(1) << 22;
int64_t& HeldWholeUpTo() {
  static int64_t pixels = kHeldWholePixels;
  return pixels;
}
const bool kResetWhole = ProcessState::Register([] { HeldWholeUpTo() = kHeldWholePixels; });
bool HeldWhole(const Picture& pic) { return int64_t(pic.width) * pic.height <= HeldWholeUpTo(); }

// Of the rows not held that `areas` take from the picture, those to draw
// without it this time: rows that only areas across the whole screen take
// (they can draw them in order, as without a picture) over a good part of
// the view, until they have done so a while. A dialog sliding over
// everything would otherwise make the picture hold every row for good.
// Other rows are held at once, in whole blocks. Rows drawn without it
// leave `copied`.
void ChoosePlainRows(Picture& pic, const std::vector<Extent>& areas, RowSpan view, std::vector<uint8_t>& copied) {
  ++pic.draws;
  std::fill(pic.plain.begin(), pic.plain.end(), uint8_t(0));
  std::vector<uint8_t> taken(copied.size(), 0), across(copied.size(), 0);
  // A row is taken across when its areas reach from one side to the other.
  std::vector<RowSpan> reach(copied.size());
  for (const Extent& a : areas) {
    const RowSpan r = a.rows.Intersect(view);
    if (r.empty()) continue;
    std::fill(taken.begin() + r.y0, taken.begin() + r.y1, uint8_t(1));
    for (int y = r.y0; y < r.y1; ++y) reach[size_t(y)] = reach[size_t(y)].Union(a.columns);
  }
  for (size_t i = 0; i < across.size(); ++i) across[i] = reach[i].y0 <= 0 && reach[i].y1 >= pic.width;
  // A strip across the screen (a counter's row) is cheaper held at once.
  int sweeping = 0;
  for (int y = view.y0; y < view.y1; ++y) sweeping += taken[size_t(y)] & across[size_t(y)] & !pic.kept[size_t(y)];
  if (sweeping * kSweepShare < view.y1 - view.y0) std::fill(across.begin(), across.end(), uint8_t(0));
  for (int b = view.y0 / kPictureBlock * kPictureBlock; b < view.y1; b += kPictureBlock) {
    const int y0 = std::max(b, view.y0), y1 = std::min(b + kPictureBlock, view.y1);
    bool hold = false, plain = false;
    for (int y = y0; y < y1; ++y) {
      const size_t i = size_t(y);
      if (!taken[i] || pic.kept[i]) continue;
      if (!across[i]) {
        hold = true;
        continue;
      }
      pic.sweeps[i] = pic.draws - pic.takenAt[i] > kPauseDraws ? 1 : pic.sweeps[i] + 1;
      if (pic.sweeps[i] > kSweepDraws) hold = true;
      else plain = true;
    }
    for (int y = y0; y < y1; ++y) {
      const size_t i = size_t(y);
      if (plain && !hold) {
        if (taken[i] && !pic.kept[i]) pic.plain[i] = 1;
        if (!pic.kept[i]) copied[i] = 0;
      }
      // The rows a block is held for, round what an area took, count as taken.
      if (taken[i] || copied[i]) pic.takenAt[i] = pic.draws;
    }
  }
}

// Rows of the picture (and of its depth) that no area has taken for long
// are let go, their pages given back: the rows a dialog once needed
// otherwise stay held for as long as the view does.
void ForgetOldRows(PassState& ps) {
  Picture& pic = *ps.picture;
  if (pic.draws % kPauseDraws != 0 || HeldWhole(pic)) return;
  const size_t width = size_t(pic.width);
  for (int y = 0; y < pic.height;) {
    auto old = [&](int row) { return pic.kept[size_t(row)] && pic.draws - pic.takenAt[size_t(row)] > kForgetDraws; };
    if (!old(y)) {
      ++y;
      continue;
    }
    int end = y;
    while (end < pic.height && old(end)) ++end;
    const size_t n = size_t(end - y);
    std::fill(pic.kept.begin() + y, pic.kept.begin() + end, uint8_t(0));
    Allocator::GiveBack(pic.row(y), n * width * sizeof(uint32_t));
    if (ps.depth) {
      std::fill(ps.depthKept.begin() + y, ps.depthKept.begin() + end, uint8_t(0));
      Allocator::GiveBack(ps.depth.get() + size_t(y) * width, n * width * sizeof(float));
    }
    y = end;
  }
}

// Pass `pi`'s picture brought up to what this draw's damaged `areas` copy
// from it: rows drawn again in `unpicture` are drawn at once where it held
// them (and forgotten where it did not), rows it does not hold are drawn
// where an area copies them, and its depth wherever the parts drawn over
// it (and those of the passes after it) may test against it. Each row is
// drawn in bands of at most `rows` with a depth buffer of the thread's,
// and its depth kept where it is needed or was held before.
void UpdatePicture(std::vector<PassState>& passes, size_t pi, Rows& unpicture, const std::vector<Extent>& areas,
                   int height, int rows, int bands) {
  PassState& ps = passes[pi];
  if (!ps.picture) return;
  Picture& pic = *ps.picture;
  const RowSpan view = RowSpan{ps.pixels.y, ps.pixels.y + ps.pixels.height}.Intersect({0, height});
  // copied: rows the areas take from the picture; need: rows whose depth
  // this draw tests against; likely: the rows of those parts wherever they
  // stand, whose depth is kept where the picture is drawn anyway, so that
  // their first move finds it there. An opaque mesh that has never moved
  // is about to join the picture and counts only where it is drawn (a wall
  // a draw late would keep the depth of every row).
  std::vector<uint8_t> copied(size_t(std::max(0, height)), 0), need(copied.size(), 0), likely(copied.size(), 0);
  bool any = false;
  auto mark = [&](std::vector<uint8_t>& marks, RowSpan r) {
    r = r.Intersect(view);
    if (r.empty()) return;
    r = RowSpan{r.y0 / kPictureBlock * kPictureBlock, (r.y1 + kPictureBlock - 1) / kPictureBlock * kPictureBlock}
            .Intersect(view);
    std::fill(marks.begin() + r.y0, marks.begin() + r.y1, uint8_t(1));
    any = true;
  };
  auto over = [&](RowSpan within, std::vector<uint8_t>& marks, bool movers) {
    for (const Entry* e : ps.drawn)
      if (!e->member && !(movers && e->opaque && e->moves == 0)) mark(marks, e->list.rows().Intersect(within));
    for (size_t pj = pi + 1; pj < passes.size(); ++pj)
      for (const Entry* e : passes[pj].drawn)
        if (!passes[pj].picture || !e->member) mark(marks, e->list.depthRows().Intersect(within));
  };
  auto hold = [&] {
    if (ps.depth) return;
    ps.depth = std::make_unique_for_overwrite<float[]>(size_t(pic.width) * size_t(height));  // untouched until kept
    ps.depthKept.assign(size_t(height), 0);
  };
  for (const Extent& a : areas) mark(copied, a.rows);
  ChoosePlainRows(pic, areas, view, copied);
  ForgetOldRows(ps);
  any = false;
  for (const Extent& a : areas) over(a.rows, need, false);
  const bool needDepth = any;
  if (needDepth) hold();
  // Rows to draw, with colour or (where the colour holds but the depth is
  // wanted, and the meshes are all opaque ones, as they always are) with
  // the depth alone.
  std::vector<uint8_t> stale(copied.size(), 0);
  for (RowSpan r : unpicture.Spans(height)) std::fill(stale.begin() + r.y0, stale.begin() + r.y1, uint8_t(1));
  bool alone = ps.clear.depthOnly();
  for (const Entry* e : ps.drawn) alone = alone && (!e->member || e->list.depthOnly());
  Rows colourRows, depthAlone;
  for (int y = view.y0; y < view.y1; ++y) {
    const size_t i = size_t(y);
    if (!pic.kept[i]) {
      if (copied[i]) colourRows.Add({y, y + 1});  // else untouched still
    } else if (stale[i]) {
      colourRows.Add({y, y + 1});
    } else if (needDepth && need[i] && !ps.depthKept[i]) {
      if (alone) depthAlone.Add({y, y + 1});
      else colourRows.Add({y, y + 1});
    }
  }
  // Held whole: the first block with a row not held yet, when no other
  // row of the picture is drawn in this draw and none of the block's is
  // drawn without the picture.
  if (HeldWhole(pic) && !pic.complete && colourRows.Spans(height).empty() && depthAlone.Spans(height).empty()) {
    pic.complete = true;  // unless a block below is missing
    for (int b = view.y0 / kPictureBlock * kPictureBlock; b < view.y1; b += kPictureBlock) {
      const int y0 = std::max(b, view.y0), y1 = std::min(b + kPictureBlock, view.y1);
      bool missing = false, plain = false;
      for (int y = y0; y < y1; ++y) {
        missing = missing || !pic.kept[size_t(y)];
        plain = plain || pic.Plain(y);
      }
      if (!missing) continue;
      pic.complete = false;
      if (!plain)
        for (int y = y0; y < y1; ++y)
          if (!pic.kept[size_t(y)]) colourRows.Add({y, y + 1});
      break;
    }
  }
  const std::vector<RowSpan> colour = colourRows.Spans(height);
  if (!colour.empty()) {
    any = false;
    over(view, likely, true);
    if (any) hold();
  }
  const size_t width = size_t(pic.width);
  auto draw = [&](RowSpan span, bool withColour) {
    for (int y = span.y0; y < span.y1; y += rows) {
      const RowSpan r{y, std::min(span.y1, y + rows)};
      RenderTarget band(pic.colour.get(), pic.width, pic.height, r.y0, r.y1, BandDepth());
      auto play = [&](const DrawList& l) { withColour ? l.Play(band, r) : l.PlayDepth(band, r); };
      play(ps.clear);
      for (const Entry* e : ps.drawn)
        if (e->member && e->list.rows().Meets(r)) play(e->list);
      for (int row = r.y0; row < r.y1; ++row) {
        // Held from now on counts as taken now.
        if (!pic.kept[size_t(row)]) pic.takenAt[size_t(row)] = std::max(pic.takenAt[size_t(row)], pic.draws);
        pic.kept[size_t(row)] = 1;
        if (ps.depth && (need[size_t(row)] || likely[size_t(row)] || ps.depthKept[size_t(row)])) {
          std::memcpy(ps.depth.get() + size_t(row) * width, band.depthRow(row), width * sizeof(float));
          ps.depthKept[size_t(row)] = 1;
        }
      }
    }
  };
  ForSpans(colour, bands, [&](RowSpan span) { draw(span, true); });
  ForSpans(depthAlone.Spans(height), bands, [&](RowSpan span) { draw(span, false); });
}

}  // namespace

void FrameCache::Forget() { S().known = false; }

void FrameCache::SetHeldWholeUpTo(int64_t pixels) { HeldWholeUpTo() = pixels; }

void FrameCache::Draw(RenderTarget& target, const WorldPass::Scene& scene, const Screen& screen, bool reuse,
                      int bands) {
  State& s = S();
  const int height = target.height();

  // The passes of this draw.
  std::vector<Pass> passes;
  if (screen.clearFirst) {
    passes.emplace_back(1);
    passes.back().plan.view = RenderView::ForPixels(target);
    passes.back().drawn = true;
  }
  for (Camera* c : screen.cameras) {
    Pass p(uint64_t(c->instanceId()) * 4 + 2, c);
    p.drawn = WorldPass::Prepare(*c, target, scene, p.plan);
    passes.push_back(std::move(p));
  }
  {
    Pass p(3);
    p.plan.view = RenderView::ForPixels(target);
    for (Canvas* c : screen.overlays) p.plan.items.push_back({nullptr, c, p.plan.view.viewport});
    p.drawn = true;
    passes.push_back(std::move(p));
  }

  bool fresh = !reuse || s.target != &target || s.width != target.width() || s.height != height ||
               s.passes.size() != passes.size();
  for (size_t i = 0; !fresh && i < passes.size(); ++i) fresh = s.passes[i].key != passes[i].key;
  Damage damage;
  // Rows to draw again: the band workers get going while the rest is
  // recorded.
  if (bands > 1 && !screen.decoding) damage.onFirst = [bands] { BandWorkers::Wake(bands); };
  if (fresh || !s.known) damage.Add({{0, height}, {0, target.width()}});
  if (fresh) {
    s.passes.clear();
    s.passes.resize(passes.size());
    for (size_t i = 0; i < passes.size(); ++i) s.passes[i].key = passes[i].key;
  }
  s.target = &target;
  s.width = target.width();
  s.height = height;

  std::vector<Rows> unpictures(passes.size());
  for (size_t pi = 0; pi < passes.size(); ++pi) {
    Pass& p = passes[pi];
    PassState& ps = s.passes[pi];
    RenderView& v = p.plan.view;
    uint64_t viewSig = ViewSig(v, p.camera, target);
    if (viewSig != ps.viewSig || !p.drawn) {
      // Seen from elsewhere: nothing of the last draw holds.
      for (auto& [key, e] : ps.entries) damage.Add(e.list);
      damage.Add(ps.clear);
      ps.entries.clear();
      ps.order.clear();
      ps.picture.reset();
      ps.DropDepth();
      ps.viewSig = viewSig;
    }
    ps.pixels = v.pixels;
    RowSpan viewRows{v.pixels.y, v.pixels.y + v.pixels.height};

    // The clear.
    DrawList clear;
    v.list = &clear;
    if (!p.camera && p.key == 1) v.Clear({0, 0, target.width(), height}, Color32{0, 0, 0, 255}, true);
    else if (p.camera && p.drawn) WorldPass::DrawClear(*p.camera, v);
    if (clear.hash() != ps.clear.hash() || clear.rows().y0 != ps.clear.rows().y0 ||
        clear.rows().y1 != ps.clear.rows().y1) {
      damage.Add(clear);
      damage.Add(ps.clear);
    }
    ps.clear = std::move(clear);
    bool wasPictured = ps.pictured;
    ps.pictured = reuse && p.camera && p.drawn &&
                  (p.camera->clearFlags == CameraClearFlags::SolidColor ||
                   p.camera->clearFlags == CameraClearFlags::Skybox);
    if (!ps.pictured || !wasPictured) ps.picture.reset();
    if (!ps.picture) ps.DropDepth();

    std::unordered_map<uint64_t, DrawList> ahead = RecordNewMeshes(p.plan.items, ps.entries, v, bands);
    // Each item: kept, or recorded again.
    std::unordered_map<uint64_t, Entry> entries;
    std::vector<uint64_t> order;
    Rows unpicture;  // rows of the picture to draw again
    // Blended parts drawn before, in this draw's order: where each was, and
    // what it covered then.
    struct Kept {
      size_t was;
      uint64_t key;
      Extent old;
    };
    std::vector<Kept> kept;
    std::unordered_map<uint64_t, size_t> before;
    for (size_t i = 0; i < ps.order.size(); ++i) before[ps.order[i]] = i;
    for (const WorldPass::Item& it : p.plan.items) {
      uint64_t key = ItemKey(it);
      auto old = ps.entries.find(key);
      bool had = old != ps.entries.end();
      Entry e;
      if (had) e = std::move(old->second);
      if (had) ps.entries.erase(old);
      // A skinned mesh is posed by an animation: still a while, it is
      // still likely to move again, as one that has moved is.
      if (!had && it.renderer && ComponentAs<SkinnedMeshRenderer>(it.renderer)) e.moves = 1;
      RowSpan oldRows = e.list.rows();
      Extent old_{oldRows, e.list.columns()};
      // Opaque parts meet on the depth buffer in any order; blended ones
      // show in theirs.
      if (auto b = before.find(key); b != before.end() && !it.opaque) kept.push_back({b->second, key, old_});
      bool changed;
      bool mesh = it.renderer && IsMesh(it.renderer);
      DrawList oldList;
      if (mesh) {
        std::vector<std::shared_ptr<Texture2D>> keep;
        uint64_t sig = MeshSig(it, viewSig, keep);
        changed = !had || sig != e.sig;
        if (changed) {
          e.sig = sig;
          e.keep = std::move(keep);
          if (auto a = ahead.find(key); a != ahead.end()) {
            e.list = std::move(a->second);
            if (!it.opaque) v.depthDrawn = it.depthTest;  // as the recording left it
          } else {
            e.list.clear();
            e.list.setHashing(false);
            v.list = &e.list;
            WorldPass::DrawItem(v, it);
          }
        }
      } else {
        DrawList list;
        v.list = &list;
        WorldPass::DrawItem(v, it);
        uint64_t sig = list.hash();
        RowSpan r = list.rows();
        RowSpan cols = list.columns();
        changed = !had || sig != e.sig || r.y0 != oldRows.y0 || r.y1 != oldRows.y1 || cols.y0 != old_.columns.y0 ||
                  cols.y1 != old_.columns.y1;
        e.sig = sig;
        oldList = std::move(e.list);
        e.list = std::move(list);
      }
      e.opaque = it.opaque;
      if (changed) {
        if (mesh) {
          damage.Add(old_);
          damage.Add(e.list);
        } else {
          std::vector<Extent> parts;
          DrawList::Differences(oldList, e.list, parts);
          for (const Extent& x : parts) damage.Add(x);
        }
        if (e.member) {
          unpicture.Add(oldRows);
          e.member = false;
        }
        if (had && e.age >= kSettleDraws && (e.still > 0 || e.moves == 0)) e.moves = std::min(e.moves + 1, kMaxDoublings + 1);
        e.still = 0;
      } else {
        e.still = std::min(e.still + 1, 1 << 30);
      }
      e.age = std::min(e.age + 1, 1 << 30);
      order.push_back(key);
      entries.emplace(key, std::move(e));
    }
    // What went away.
    for (auto& [key, e] : ps.entries) {
      damage.Add(e.list);
      if (e.member) unpicture.Add(e.list.rows());
    }
    for (const Kept* k : Reordered(kept)) {
      damage.Add(k->old);
      damage.Add(entries.at(k->key).list);
    }
    ps.entries = std::move(entries);
    ps.order = std::move(order);
    ps.drawn.clear();
    for (uint64_t key : ps.order) ps.drawn.push_back(&ps.entries.at(key));
    v.list = nullptr;

    if (!ps.pictured) {
      for (Entry* e : ps.drawn) e->member = false;
      continue;
    }
    // The picture: the clear and the meshes that stand still.
    auto fits = [&](const std::unique_ptr<Picture>& picture) {
      return picture && picture->width == target.width() && picture->height == height;
    };
    auto wait = [](const Entry* e) { return e->moves == 0 ? kStillDraws : kMoverDraws << std::min(e->moves - 1, kMaxDoublings); };
    auto joins = [&](const Entry* e) { return e->opaque && !e->member && e->still >= wait(e); };
    if (ps.picture && !fits(ps.picture)) {
      ps.picture.reset();
      ps.DropDepth();
    }
    if (!ps.picture) {
      for (Entry* e : ps.drawn) e->member = false;
      // Nothing has stood still long enough: drawn as a pass without one.
      if (std::none_of(ps.drawn.begin(), ps.drawn.end(), joins)) continue;
      ps.picture = std::make_unique<Picture>(target.width(), height);
      ps.DropDepth();
      unpicture = Rows{};
      unpicture.Add(viewRows);
    }
    // Joining meshes are drawn with the others in their rows, in order:
    // where two meet at one depth the later one shows. One whose rows are
    // drawn again anyway (all of them, for a new picture) joins at no cost.
    int joined = 0;
    for (bool paid : {true, false})
      for (Entry* e : ps.drawn) {
        if (!joins(e)) continue;
        if (unpicture.Covers(e->list.rows().Intersect(viewRows).Intersect({0, height}), height)) {
          e->member = true;
        } else if (paid && joined < kJoinsPerDraw) {
          e->member = true;
          unpicture.Add(e->list.rows());
          ++joined;
        }
      }
    unpictures[pi] = std::move(unpicture);
  }

  // The damaged areas.
  // Side by side areas share rows, which bands drawn at once must not.
  std::vector<Extent> areas = Joined(damage.Areas(target.width(), height, bands <= 1), s.passes, target.width());
  const int rows = std::max(16, kBandPixels / std::max(1, bands) / std::max(1, target.width()));
  for (size_t pi = 0; pi < s.passes.size(); ++pi) UpdatePicture(s.passes, pi, unpictures[pi], areas, height, rows, bands);
  ForAreas(areas, bands, [&](const Extent& a) {
    for (int y = a.rows.y0; y < a.rows.y1; y += rows) {
      const RowSpan r{y, std::min(a.rows.y1, y + rows)}, cols = a.columns;
      RenderTarget band(target, r.y0, r.y1, BandDepth());
      DrawArea(s.passes, band, r, cols);
    }
  });
  s.known = true;
  if (!reuse) s = State{};
}

}  // namespace engine
