// The scene renderer on a busy screen: 300 sprites, 50 interface texts and
// a 5,000-triangle lit mesh, drawn single-threaded at phone sizes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/MeshShapes.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "engine/picture/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Keeps the current folder if it already has Fonts, otherwise takes the first candidate that does.
// If none matches, the path is left as it was.
void FindAssets() {
  namespace fs = std::filesystem;
  if (fs::exists(AssetsFolder::Path() / "Fonts")) return;
  // The path is made absolute so that it does not depend on the working directory later.
  for (const char* p : {"assets", "../assets", "../../assets", "../../../assets"})
    if (fs::exists(fs::path(p) / "Fonts")) return AssetsFolder::Set(fs::absolute(p));
}

// A soft-edged disc on clear ground.
std::shared_ptr<Texture2D> Disc(float hue) {
  auto t = Texture2D::Create(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float d = std::hypot(x - 31.5f, y - 31.5f);
      // The hue argument sets just the green channel; red is fixed and blue rises slightly from
      // left to right.
      t->SetPixel(x, y, Color(0.9f, hue, 0.3f + x / 200.0f, std::clamp(30.0f - d, 0.0f, 1.0f)));
    }
  t->Apply();
  return t;
}

std::shared_ptr<Texture2D> Checks() {
  auto t = Texture2D::Create(128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x)
      t->SetPixel32(x, y, ((x / 16 + y / 16) & 1) ? Color32(230, 200, 170, 255) : Color32(180, 120, 90, 255));
  t->Apply();
  return t;
}

// The screen is 10 world units tall whatever its pixels, and the
// interface is laid out for 540x960 and scaled to the screen.
void BusyScene() {
  ProcessState::ResetAll();
  Log::SetEcho(false);
  FindAssets();
  // Seeded before the first draw from Random, so both screen sizes get the same sprite layout.
  Random::Seed(7);
  GameObject* cg = GameObject::Create("Main Camera");
  cg->transform().setPosition({0, 0, -10});
  auto* cam = cg->AddComponent<Camera>();
  cam->orthographic = true;
  // Half the visible height, so y runs from -5 to 5. At 9:16 the width is 5.625 units, which is
  // why sprite centres stay within 2.8 of the middle.
  cam->orthographicSize = 5;
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = {0.8f, 0.85f, 0.9f, 1};

  std::shared_ptr<Texture2D> discs[3] = {Disc(0.3f), Disc(0.6f), Disc(0.9f)};
  for (int i = 0; i < 300; ++i) {
    GameObject* g = GameObject::Create("sprite");
    g->transform().setPosition({Random::Range(-2.8f, 2.8f), Random::Range(-5.0f, 5.0f), 0});
    g->transform().setLocalScale(Vector3::one() * Random::Range(0.5f, 1.1f));
    auto* r = g->AddComponent<SpriteRenderer>();
    r->setSprite(Sprite::Create(discs[i % 3], 64.0f));
    // Since 3 and 7 share no factor, the texture and the sorting order combine in 21 ways, and
    // each sorting order mixes the three discs.
    r->sortingOrder = i % 7;
  }

  GameObject* cat = GameObject::Create("ball");
  // The ball's centre is 2 units behind the sprites, as seen from the camera at z = -10.
  cat->transform().setPosition({0, 0, 2});
  cat->AddComponent<MeshFilter>()->setSharedMesh(MeshShapes::Sphere(2.0f, 72, 36));
  auto mat = Material::Create("Standard");
  mat->setMainTexture(Checks());
  cat->AddComponent<MeshRenderer>()->setSharedMaterial(mat);

  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // Both benchmark sizes have this 9:16 shape, so the scale is exactly 1 at 540x960 and 2 at
  // 1080x1920.
  scaler->referenceResolution = {540, 960};
  for (int i = 0; i < 50; ++i) {
    GameObject* g = GameObject::Create("text", &canvas->transform());
    auto* rt = g->AddComponent<RectTransform>();
    rt->setSizeDelta({240, 30});
    // Two columns centred at -130 and 130, 20 units apart, and 25 rows going down by 37 from 450
    // to -438, which fits the 960-unit height.
    rt->setAnchoredPosition({float((i % 2) * 260 - 130), float(450 - (i / 2) * 37)});
    auto* t = g->AddComponent<Text>();
    // The number differs for each text, so no two strings are the same.
    t->text = "Kitten care " + std::to_string(i * 37) + " coins";
    t->fontSize = 22;
    t->color = {0.1f, 0.1f, 0.2f, 1};
    t->alignment = TextAnchor::MiddleCenter;
  }
}

// The screen size is set after BusyScene, because that begins by resetting the process state. The
// loop draws without stepping the runtime, so the time is for rendering an unchanged scene.
void Frame(benchmark::State& state, int w, int h) {
  BusyScene();
  Screen::Set(w, h);
  SceneRenderer::RenderScreen();  // warm the glyph and shaping caches
  for (auto _ : state) benchmark::DoNotOptimize(SceneRenderer::RenderScreen().get());
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  ProcessState::ResetAll();
}

void BM_BusyScreen540x960(benchmark::State& state) { Frame(state, 540, 960); }
// Four times the pixels of the smaller size with the same objects, so comparing the two shows how
// the cost grows with area.
void BM_BusyScreen1080x1920(benchmark::State& state) { Frame(state, 1080, 1920); }

}  // namespace

BENCHMARK(BM_BusyScreen540x960)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyScreen1080x1920)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
