#pragma once
// Small targets, cameras that map world units to whole pixels, plain
// pictures and sprites made in code.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "engine/picture/RenderTarget.h"
#include "engine/picture/Sprite.h"
#include "engine/picture/Texture2D.h"
#include "engine/render/SceneRenderer.h"

namespace rendertest {

using namespace engine;

inline std::shared_ptr<Texture2D> Solid(int w, int h, Color32 c) {
  auto t = Texture2D::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->SetPixel32(x, y, c);
  t->setFilterMode(FilterMode::Point);
  t->Apply();
  return t;
}

class RenderTest : public ::testing::Test {
 protected:
  std::filesystem::path data;
  void SetUp() override {
    data = std::filesystem::temp_directory_path() /
           ("purrnova-render-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    DataFolder::Set(data);
  }
  void TearDown() override { std::filesystem::remove_all(data); }

  // An orthographic camera at z = -10 looking along +z that shows one world
  // unit per pixel of `target` (the screen when null), cleared to opaque black.
  static Camera* PixelCamera(std::shared_ptr<RenderTarget> target, int height, float depth = 0) {
    GameObject* g = GameObject::Create("Camera");
    g->transform().setPosition({0, 0, -10});
    auto* c = g->AddComponent<Camera>();
    c->orthographic = true;
    c->orthographicSize = float(height) / 2;
    c->clearFlags = CameraClearFlags::SolidColor;
    c->backgroundColor = Color::black();
    c->targetTexture = std::move(target);
    c->depth = depth;
    return c;
  }
  // A sprite one world unit per texture pixel.
  static SpriteRenderer* MakeSprite(const std::string& name, std::shared_ptr<Texture2D> tex, Vector3 at,
                                    int order = 0) {
    GameObject* g = GameObject::Create(name);
    g->transform().setPosition(at);
    auto* r = g->AddComponent<SpriteRenderer>();
    r->setSprite(Sprite::Create(std::move(tex), 1.0f));
    r->sortingOrder = order;
    return r;
  }
  static void Frame() { Runtime::Step(1.0 / 60); }
};

}  // namespace rendertest
