// The screen drawn from what changed (the frame cache) and drawn in bands
// on several threads shows, after every kind of change to what is on it,
// the same pixels as drawing it all on one thread.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/ProcessState.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/MeshShapes.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/TextMesh.h"
#include "engine/render/FrameCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

namespace rendertest {
namespace {

// A room of sorts in world units of one pixel: a textured wall, a box and a
// lit ball that stand still, a skinned mesh, sprites (one on a parent), a
// line, a 3D text; a second camera over the right half with a badge; an
// overlay canvas with a text and an image.
struct Stage {
  int w = 0, h = 0;
  Camera* main = nullptr;
  Camera* hud = nullptr;
  std::shared_ptr<Texture2D> wallPicture;
  MeshRenderer* box = nullptr;
  MeshRenderer* ball = nullptr;
  SkinnedMeshRenderer* belly = nullptr;
  SpriteRenderer *red = nullptr, *blue = nullptr, *child = nullptr, *badge = nullptr;
  GameObject *parent = nullptr, *otherParent = nullptr;
  LineRenderer* line = nullptr;
  TextMesh* label = nullptr;
  Text* caption = nullptr;
  Image* bar = nullptr;
};

std::shared_ptr<Texture2D> Checks(int n) {
  auto t = Texture2D::Create(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      t->SetPixel32(x, y, ((x / 4 + y / 4) & 1) ? Color32(230, 200, 170, 255) : Color32(90, 60, 40, 255));
  t->Apply();
  return t;
}

MeshRenderer* Mesh(const std::string& name, std::shared_ptr<engine::Mesh> mesh, Vector3 at, const char* shader,
                   Color colour) {
  GameObject* g = GameObject::Create(name);
  g->transform().setPosition(at);
  g->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
  auto* r = g->AddComponent<MeshRenderer>();
  auto m = Material::Create(shader);
  m->setColor(colour);
  r->setSharedMaterial(m);
  return r;
}

class FrameCacheScreen : public RenderTest {
 protected:
  static Stage Build(int w, int h);
  struct Shot {
    std::string when;
    uint64_t pixels;  // a hash of them
  };
  static uint64_t Hash(const RenderTarget& t) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0, n = size_t(t.width()) * size_t(t.height()); i < n; ++i) h = (h ^ t.data()[i]) * 1099511628211ull;
    return h;
  }
  std::vector<Shot> Play(int w, int h, bool cache, int threads);
  // A w x h screen with a pixel camera and what `build` makes, `frames`
  // frames long; `build` answers what to do before each.
  std::vector<Shot> PlayFrames(int w, int h, bool cache, int frames, const std::string& name,
                               const std::function<std::function<void(int)>()>& build);
  static void ExpectSame(const std::vector<Shot>& want, const std::vector<Shot>& got);
};

Stage FrameCacheScreen::Build(int w, int h) {
  Stage s;
  s.w = w, s.h = h;
  float u = float(h) / 100;  // the stage is laid out 100 units tall
  s.main = PixelCamera(nullptr, h);
  s.main->backgroundColor = {0.1f, 0.1f, 0.15f, 1};
  s.hud = PixelCamera(nullptr, h, 1);
  s.hud->transform().setPosition({5000, 0, -10});
  s.hud->clearFlags = CameraClearFlags::Depth;
  s.hud->rect = {0.5f, 0, 0.5f, 1};

  s.wallPicture = Checks(32);
  MeshRenderer* wall = Mesh("wall", MeshShapes::Quad(float(w) * 0.9f, 80 * u), {0, 0, 8}, "Unlit/Texture", Color::white());
  wall->sharedMaterial()->setMainTexture(s.wallPicture);
  s.box = Mesh("box", MeshShapes::Box({20 * u, 14 * u, 5 * u}), {-10 * u, 25 * u, 4}, "Unlit/Color", {0.2f, 0.6f, 0.3f, 1});
  s.ball = Mesh("ball", MeshShapes::Sphere(9 * u, 24, 12), {12 * u, -20 * u, 3}, "Standard", {0.9f, 0.7f, 0.5f, 1});

  auto quad = MeshShapes::Quad(16 * u, 10 * u);
  std::vector<Vector3> wide(size_t(quad->vertexCount()));
  for (size_t i = 0; i < wide.size(); ++i) wide[i] = {quad->vertices[i].x * 0.5f, 0, 0};
  quad->AddBlendShape("Wide", wide);
  GameObject* b = GameObject::Create("belly");
  b->transform().setPosition({-15 * u, -25 * u, 2});
  s.belly = b->AddComponent<SkinnedMeshRenderer>();
  s.belly->setSharedMesh(quad);
  auto bm = Material::Create("Unlit/Color");
  bm->setColor({0.8f, 0.3f, 0.5f, 1});
  s.belly->setSharedMaterial(bm);

  auto disc = [&](Color32 c) {
    auto t = Texture2D::Create(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        float d = std::hypot(x - 7.5f, y - 7.5f);
        t->SetPixel32(x, y, {c.r, c.g, c.b, uint8_t(d < 7 ? 255 : d < 8 ? 120 : 0)});
      }
    t->Apply();
    return t;
  };
  float ppu = 16 / (12 * u);  // sprites 12 units wide
  auto sprite = [&](const std::string& name, Color32 c, Vector3 at, int order) {
    GameObject* g = GameObject::Create(name);
    g->transform().setPosition(at);
    auto* r = g->AddComponent<SpriteRenderer>();
    r->setSprite(Sprite::Create(disc(c), ppu));
    r->sortingOrder = order;
    return r;
  };
  s.red = sprite("red", {230, 40, 40, 255}, {0, 5 * u, 0}, 0);
  s.blue = sprite("blue", {40, 40, 230, 255}, {5 * u, 8 * u, 0}, 1);
  s.parent = GameObject::Create("parent");
  s.parent->transform().setPosition({-20 * u, -5 * u, 0});
  s.otherParent = GameObject::Create("other parent");
  s.otherParent->transform().setPosition({20 * u, 30 * u, 0});
  s.child = sprite("child", {240, 220, 60, 255}, {0, 0, 0}, 2);
  s.child->transform().SetParent(&s.parent->transform(), false);
  s.child->transform().setLocalPosition({3 * u, -4 * u, 0});

  GameObject* l = GameObject::Create("line");
  s.line = l->AddComponent<LineRenderer>();
  s.line->SetPositions({{-30 * u, -40 * u, 1}, {0, -35 * u, 1}, {30 * u, -42 * u, 1}});
  s.line->startWidth = 2 * u;
  s.line->endWidth = 1 * u;
  s.line->startColor = {1, 1, 1, 0.8f};

  GameObject* t = GameObject::Create("label");
  t->transform().setPosition({-20 * u, 42 * u, 0});
  t->transform().setLocalScale(Vector3::one() * 4 * u);
  s.label = t->AddComponent<TextMesh>();
  s.label->text = "Kitchen";
  s.label->color = {1, 0.9f, 0.7f, 1};

  s.badge = sprite("badge", {60, 220, 120, 255}, {5000 + 10 * u, -30 * u, 0}, 0);

  GameObject* canvas = GameObject::Create("canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  auto place = [&](GameObject* g, Vector2 size, Vector2 at) {
    auto* r = g->AddComponent<RectTransform>();
    r->setSizeDelta(size);
    r->setAnchoredPosition(at);
  };
  GameObject* c = GameObject::Create("caption", &canvas->transform());
  place(c, {float(w) * 0.6f, 8 * u}, {0, 38 * u});
  s.caption = c->AddComponent<Text>();
  s.caption->text = "120 coins";
  s.caption->fontSize = std::max(6, int(5 * u));
  s.caption->color = {0.1f, 0.1f, 0.2f, 1};
  GameObject* i = GameObject::Create("bar", &canvas->transform());
  place(i, {float(w) * 0.5f, 3 * u}, {0, -45 * u});
  s.bar = i->AddComponent<Image>();
  s.bar->color = {0.9f, 0.5f, 0.1f, 0.7f};
  return s;
}

struct Edit {
  const char* what;
  std::function<void(Stage&)> apply;
};

std::vector<Edit> Edits() {
  auto u = [](Stage& s) { return float(s.h) / 100; };
  return {
      {"the box moves out of the still picture", [=](Stage& s) { s.box->transform().Translate({3 * u(s), -2 * u(s), 0}); }},
      {"the parent moves its child", [=](Stage& s) { s.parent->transform().Translate({0, 4 * u(s), 0}); }},
      {"the ball's material changes colour", [](Stage& s) { s.ball->sharedMaterial()->setColor({0.3f, 0.4f, 0.9f, 1}); }},
      {"the wall's picture is uploaded again",
       [](Stage& s) {
         for (int x = 0; x < 32; ++x) s.wallPicture->SetPixel32(x, 10, {250, 250, 250, 255});
         s.wallPicture->Apply();
       }},
      {"a blend shape weight", [](Stage& s) { s.belly->SetBlendShapeWeight(0, 70); }},
      {"a sprite's colour and mirror", [](Stage& s) { s.red->color = {1, 1, 1, 0.5f}, s.red->flipX = true; }},
      {"a sprite's picture", [](Stage& s) { s.blue->setSprite(Sprite::Create(Solid(8, 8, {20, 200, 220, 255}), 1)); }},
      {"sorting order swapped", [](Stage& s) { s.red->sortingOrder = 5; }},
      {"the blue sprite slips under the others", [](Stage& s) { s.blue->sortingOrder = -1; }},
      {"texts and an image change",
       [](Stage& s) {
         s.label->text = "Bathroom";
         s.caption->text = "125 coins";
         s.bar->color = {0.2f, 0.8f, 0.3f, 1};
       }},
      {"the box goes away", [](Stage& s) { s.box->gameObject().SetActive(false); }},
      {"the box comes back", [](Stage& s) { s.box->gameObject().SetActive(true); }},
      {"the ball's renderer is switched off", [](Stage& s) { s.ball->setEnabled(false); }},
      {"the ball's renderer is switched on", [](Stage& s) { s.ball->setEnabled(true); }},
      {"the child changes parent", [](Stage& s) { s.child->transform().SetParent(&s.otherParent->transform(), false); }},
      {"the line bends", [=](Stage& s) { s.line->SetPosition(1, {0, -30 * u(s), 1}); }},
      {"the badge moves", [=](Stage& s) { s.badge->transform().Translate({0, 20 * u(s), 0}); }},
      {"the ambient light dims", [](Stage&) { RenderSettings::ambientLight = {0.6f, 0.6f, 0.7f, 1}; }},
      {"the background changes", [](Stage& s) { s.main->backgroundColor = {0.3f, 0.1f, 0.1f, 1}; }},
      {"the camera moves", [=](Stage& s) { s.main->transform().Translate({2 * u(s), 0, 0}); }},
      {"a new mesh appears", [=](Stage& s) {
         Mesh("new", MeshShapes::Quad(10 * u(s), 10 * u(s)), {25 * u(s), 20 * u(s), 2}, "Unlit/Color", Color::red());
       }},
      {"the ball is destroyed", [](Stage& s) { Destroy(s.ball->gameObject()); }},
  };
}

// The stage drawn through the edits: settled long enough for the still
// meshes to be kept, then each edit and a few frames after it.
std::vector<FrameCacheScreen::Shot> FrameCacheScreen::Play(int w, int h, bool cache, int threads) {
  ProcessState::ResetAll();
  DataFolder::Set(data);
  Screen::Set(w, h);
  SceneRenderer::SetFrameCache(cache);
  SceneRenderer::SetThreads(threads);
  SceneRenderer::SetPresenting(true);
  Stage s = Build(w, h);
  std::vector<Shot> shots;
  auto frames = [&](const std::string& when, int n) {
    for (int i = 0; i < n; ++i) {
      Frame();
      shots.push_back({when + " +" + std::to_string(i), Hash(*SceneRenderer::Screen())});
    }
  };
  frames("settling", 40);
  for (const Edit& e : Edits()) {
    e.apply(s);
    frames(e.what, 3);
  }
  ProcessState::ResetAll();
  return shots;
}

std::vector<FrameCacheScreen::Shot> FrameCacheScreen::PlayFrames(int w, int h, bool cache, int frames,
                                                                  const std::string& name,
                                                                  const std::function<std::function<void(int)>()>& build) {
  ProcessState::ResetAll();
  DataFolder::Set(data);
  Screen::Set(w, h);
  SceneRenderer::SetFrameCache(cache);
  SceneRenderer::SetPresenting(true);
  PixelCamera(nullptr, h);
  auto before = build();
  std::vector<Shot> shots;
  for (int i = 0; i < frames; ++i) {
    before(i);
    Frame();
    shots.push_back({name + ", frame " + std::to_string(i), Hash(*SceneRenderer::Screen())});
  }
  ProcessState::ResetAll();
  return shots;
}

void FrameCacheScreen::ExpectSame(const std::vector<Shot>& want, const std::vector<Shot>& got) {
  ASSERT_EQ(want.size(), got.size());
  int differing = 0;
  for (size_t i = 0; i < want.size(); ++i)
    if (want[i].pixels != got[i].pixels && differing++ < 5) ADD_FAILURE() << "differs after: " << want[i].when;
}

TEST_F(FrameCacheScreen, EveryChangeShowsAsInAFullDrawing) {
  auto plain = Play(90, 160, false, 1);
  ExpectSame(plain, Play(90, 160, true, 1));
}

// Where two opaque meshes meet at exactly one depth, the one drawn later
// shows. Two cards in one plane are drawn in the order they were made, the
// first over the second's left half; the second stands still and is kept
// in the picture. The first moves over it, or settles after the second
// was kept (the rows are drawn again as a badge below moves). A blended
// tag beside them keeps its pixels in those rows.
TEST_F(FrameCacheScreen, MeshesMeetingAtOneDepthShowTheOneDrawnLater) {
  struct Case {
    const char* name;
    std::function<Vector3(int frame)> firstMoves;
  };
  const Case cases[] = {
      {"the first moves over the kept one", [](int i) { return i >= 40 ? Vector3{2, -1, 0} : Vector3{}; }},
      {"the first settles after the other was kept", [](int i) { return i < 8 ? Vector3{1, 0, 0} : Vector3{}; }},
  };
  for (const Case& c : cases) {
    auto play = [&](bool cache) {
      return PlayFrames(120, 200, cache, 70, c.name, [&]() -> std::function<void(int)> {
        MeshRenderer* first = Mesh("first", MeshShapes::Quad(50, 40), {-20, 10, 5}, "Unlit/Color", {0.9f, 0.2f, 0.2f, 1});
        Mesh("second", MeshShapes::Quad(80, 80), {10, 0, 5}, "Unlit/Color", {0.2f, 0.6f, 0.3f, 1});
        MeshRenderer* badge = Mesh("badge", MeshShapes::Quad(6, 6), {-50, 0, 2}, "Unlit/Color", Color::white());
        MakeSprite("tag", Solid(6, 60, {250, 250, 90, 160}), {55, 0, 1});  // blended, beside them
        return [&c, first, badge](int i) {
          first->transform().Translate(c.firstMoves(i));
          if (i >= 50) badge->transform().Translate({0, 1, 0});
        };
      });
    };
    ExpectSame(play(false), play(true));
  }
}

// The picture keeps its depth only in the rows a mesh drawn over it has
// needed. One that jumps far into rows it never needed, or slides there a
// row at a time, is still depth tested there against the still meshes: a
// near bar in front of it, a far wall behind.
TEST_F(FrameCacheScreen, AMeshMovingIntoRowsOfThePictureWithoutDepthIsDepthTested) {
  struct Case {
    const char* name;
    std::function<Vector3(int frame)> step;
  };
  const Case cases[] = {
      {"it jumps", [](int i) { return Vector3{i % 2 ? 1.0f : -1.0f, i == 45 ? -260.0f : 0.0f, 0}; }},
      {"it slides", [](int i) { return Vector3{i % 2 ? 1.0f : -1.0f, i >= 45 ? -6.0f : 0.0f, 0}; }},
  };
  for (const Case& c : cases) {
    auto play = [&](bool cache) {
      return PlayFrames(120, 400, cache, 90, c.name, [&]() -> std::function<void(int)> {
        Mesh("wall", MeshShapes::Quad(110, 390), {0, 0, 8}, "Unlit/Color", {0.2f, 0.3f, 0.6f, 1});
        Mesh("bar", MeshShapes::Quad(40, 30), {-15, -120, 2}, "Unlit/Color", {0.9f, 0.8f, 0.2f, 1});
        MeshRenderer* mover = Mesh("mover", MeshShapes::Quad(50, 40), {10, 140, 5}, "Unlit/Color", {0.9f, 0.2f, 0.3f, 1});
        return [&c, mover](int i) { mover->transform().Translate(c.step(i)); };
      });
    };
    ExpectSame(play(false), play(true));
  }
}

// The cache lends the screen its depth a band at a time; a camera drawn
// into the screen by hand is given a whole depth buffer and is depth
// tested in it, and the next cached frame lets that buffer go again.
TEST_F(FrameCacheScreen, ACameraDrawnByHandIntoTheScreenIsDepthTested) {
  Screen::Set(120, 200);
  SceneRenderer::SetFrameCache(true);
  SceneRenderer::SetPresenting(true);
  Camera* cam = PixelCamera(nullptr, 200);
  Mesh("near", MeshShapes::Quad(40, 40), {0, 0, 2}, "Unlit/Color", {0.9f, 0.1f, 0.1f, 1});
  Mesh("far", MeshShapes::Quad(80, 80), {0, 0, 6}, "Unlit/Color", {0.1f, 0.8f, 0.2f, 1});
  Frame();
  auto screen = SceneRenderer::Screen();
  ASSERT_TRUE(screen);
  const Color32 nearColour = screen->GetPixel(60, 100), farColour = screen->GetPixel(60 + 30, 100);
  EXPECT_GT(nearColour.r, 200);
  EXPECT_GT(farColour.g, 150);
  const uint64_t cached = Hash(*screen);
  EXPECT_EQ(screen->depth(), nullptr);

  screen->Clear(Color32{0, 0, 0, 255});
  SceneRenderer::RenderCamera(*cam);
  EXPECT_NE(screen->depth(), nullptr);
  EXPECT_EQ(Hash(*screen), cached);  // the far one, drawn last, stays behind

  Frame();
  EXPECT_EQ(screen->depth(), nullptr);
  EXPECT_EQ(Hash(*SceneRenderer::Screen()), cached);
}

// A flickering panel across the whole screen slides down over the room
// while the cat (a mover) fidgets, briefly or long enough for the picture
// to hold the rows it crosses; a while later the rows held only for it are
// let go, and the mover jumps into them. Held whole, the picture draws the
// rows nobody took a block at a time meanwhile.
TEST_F(FrameCacheScreen, APanelSlidingOverEverythingAndRowsLetGoShowAsInAFullDrawing) {
  const int sweeps[] = {10, 70};
  for (bool whole : {false, true}) {
    for (int sweep : sweeps) {
      const int jump = 30 + sweep + 340;
      auto play = [&](bool cache) {
        return PlayFrames(120, 400, cache, jump + 30,
                          std::string(whole ? "held whole, " : "") + "a sweep of " + std::to_string(sweep),
                          [&]() -> std::function<void(int)> {
          FrameCache::SetHeldWholeUpTo(whole ? 120 * 400 : 0);
          Mesh("wall", MeshShapes::Quad(110, 390), {0, 0, 8}, "Unlit/Color", {0.2f, 0.3f, 0.6f, 1});
          Mesh("bar", MeshShapes::Quad(40, 30), {-15, 120, 2}, "Unlit/Color", {0.9f, 0.8f, 0.2f, 1});
          MeshRenderer* mover = Mesh("mover", MeshShapes::Quad(50, 40), {10, -100, 5}, "Unlit/Color", {0.9f, 0.2f, 0.3f, 1});
          GameObject* canvas = GameObject::Create("canvas");
          canvas->AddComponent<RectTransform>();
          canvas->AddComponent<Canvas>();
          GameObject* p = GameObject::Create("panel", &canvas->transform());
          auto* rect = p->AddComponent<RectTransform>();
          rect->setSizeDelta({120, 160});
          rect->setAnchoredPosition({0, 150});
          Image* panel = p->AddComponent<Image>();
          panel->color = {0.95f, 0.9f, 0.8f, 0.8f};
          return [=](int i) {
            mover->transform().Translate({i % 2 ? 1.0f : -1.0f, i == jump ? 220.0f : 0.0f, 0});
            if (i < 30 || i >= 30 + sweep) return;
            rect->setAnchoredPosition(rect->anchoredPosition() + Vector2{0, -2});
            panel->color.a = i % 2 ? 0.7f : 0.8f;  // all of it drawn again each frame
          };
        });
      };
      ExpectSame(play(false), play(true));
    }
  }
}

// Changes side by side in the same rows are drawn apart: three badges on
// the overlay flickering in turn, a ball rolling to and fro between two of
// them (drawn whole across, so the area round it grows to meet theirs) and
// a flat tab sliding beside the third.
TEST_F(FrameCacheScreen, ChangesSideBySideInTheSameRowsShowAsInAFullDrawing) {
  auto play = [&](bool cache) {
    return PlayFrames(160, 200, cache, 90, "side by side", [&]() -> std::function<void(int)> {
      Mesh("wall", MeshShapes::Quad(150, 190), {0, 0, 8}, "Unlit/Color", {0.2f, 0.3f, 0.6f, 1});
      MeshRenderer* ball = Mesh("ball", MeshShapes::Sphere(9, 16, 8), {-30, 70, 4}, "Standard", {0.9f, 0.7f, 0.5f, 1});
      MeshRenderer* tab = Mesh("tab", MeshShapes::Quad(8, 20), {62, 60, 3}, "Unlit/Color", {0.9f, 0.9f, 0.2f, 1});
      GameObject* canvas = GameObject::Create("canvas");
      canvas->AddComponent<RectTransform>();
      canvas->AddComponent<Canvas>();
      std::vector<Image*> badges;
      for (int k = 0; k < 3; ++k) {
        GameObject* g = GameObject::Create("badge", &canvas->transform());
        auto* r = g->AddComponent<RectTransform>();
        r->setSizeDelta({24, 24 + 6.0f * float(k)});
        r->setAnchoredPosition({-55 + 50 * float(k), 70});
        badges.push_back(g->AddComponent<Image>());
        badges.back()->color = {0.9f, 0.4f + 0.2f * float(k), 0.2f, 0.8f};
      }
      return [=](int i) {
        if (i < 40) return;  // the wall and the badges kept first
        badges[size_t(i % 3)]->color.a = i % 2 ? 0.6f : 0.9f;
        ball->transform().Translate({i % 20 < 10 ? 2.0f : -2.0f, 0, 0});
        if (i % 4 == 0) tab->transform().Translate({0, i % 8 ? 3.0f : -3.0f, 0});
      };
    });
  };
  ExpectSame(play(false), play(true));
}

TEST_F(FrameCacheScreen, BandsOnSeveralThreadsDrawTheSamePixels) {
  auto plain = Play(1080, 1920, false, 1);
  ExpectSame(plain, Play(1080, 1920, false, 4));
  ExpectSame(plain, Play(1080, 1920, true, 3));
}

// A scene's first frame decodes its pictures on threads while it records
// what it draws, and the bands wait for any they read still decoding: it
// shows what a frame over pictures decoded beforehand shows.
TEST_F(FrameCacheScreen, AFirstFrameShowsItsPicturesAsIfDecodedBefore) {
  auto firstFrame = [&](bool decodedBefore) {
    ProcessState::ResetAll();
    DataFolder::Set(data);
    Screen::Set(120, 160);
    SceneRenderer::SetThreads(4);
    SceneRenderer::SetPresenting(true);
    PixelCamera(nullptr, 160);
    std::vector<std::shared_ptr<Texture2D>> pictures;
    uint32_t seed = 11;
    for (int i = 0; i < 24; ++i) {
      Texture2D noise(36 + i, 28);
      for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
          seed = seed * 1664525u + 1013904223u;
          noise.SetPixel32(x, y, {uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(i * 10), uint8_t(x % 4 ? 255 : 90)});
        }
      auto picture = Texture2D::Create(1, 1);
      EXPECT_TRUE(picture->LoadImageWhenRead(noise.EncodeToPNG()));
      MakeSprite("picture " + std::to_string(i), picture, {float(-45 + i % 4 * 30), float(-70 + i / 4 * 28), 0}, i);
      pictures.push_back(picture);
    }
    if (decodedBefore)
      for (auto& p : pictures) p->DecodeNow();
    Frame();
    for (auto& p : pictures) EXPECT_FALSE(p->decodeWaiting());
    const RenderTarget& screen = *SceneRenderer::Screen();
    std::vector<uint32_t> pixels(screen.data(), screen.data() + size_t(screen.width()) * screen.height());
    ProcessState::ResetAll();
    return pixels;
  };
  EXPECT_EQ(firstFrame(false), firstFrame(true));
}

}  // namespace
}  // namespace rendertest
