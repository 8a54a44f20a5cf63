// Colour gradients: the colour between and beyond the keys, and their
// scene form.
#include <gtest/gtest.h>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/Gradient.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace {
using namespace engine;

void ExpectColor(Color got, Color want) {
  EXPECT_NEAR(got.r, want.r, 1e-5f);
  EXPECT_NEAR(got.g, want.g, 1e-5f);
  EXPECT_NEAR(got.b, want.b, 1e-5f);
  EXPECT_NEAR(got.a, want.a, 1e-5f);
}

TEST(Gradient, BlendsNeighbouringKeysAndHoldsTheEnds) {
  Gradient g;
  // Keys out of order: red at 0.2, green at 0.6, blue at 1.
  g.colorKeys = {{Color::blue(), 1}, {Color::red(), 0.2f}, {Color::green(), 0.6f}};
  g.alphaKeys = {{0.5f, 0}, {1, 0.5f}};
  struct Case {
    float t;
    Color want;
  };
  const Case cases[] = {
      {0, {1, 0, 0, 0.5f}},           // before the first colour key
      {0.2f, {1, 0, 0, 0.7f}},        // on a key
      {0.4f, {0.5f, 0.5f, 0, 0.9f}},  // halfway between red and green
      {0.8f, {0, 0.5f, 0.5f, 1}},     // past the last alpha key
      {1, {0, 0, 1, 1}},
      {7, {0, 0, 1, 1}},              // taken within 0..1
      {-3, {1, 0, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    ExpectColor(g.Evaluate(c.t), c.want);
  }
  ExpectColor(Gradient{}.Evaluate(0.3f), Color::white());
  Gradient one;
  one.colorKeys = {{{0.2f, 0.4f, 0.6f, 0.1f}, 0.5f}};
  ExpectColor(one.Evaluate(0), {0.2f, 0.4f, 0.6f, 1});  // a colour key's alpha is not the alpha
}

class Tinted : public Component {
 public:
  Gradient shade;
};
ENGINE_CLASS(Tinted, Component).Field(ENGINE_FIELD(Tinted, shade));

class GradientScene : public gfxtest::AssetsFolder {};

TEST_F(GradientScene, AScenePutsItsKeysAndRefusesAMisspeltOne) {
  Write("scenes/meter.json", R"({"objects": [{"name": "Meter", "components": [{"type": "Tinted", "shade":
    {"colorKeys": [{"color": [1, 0, 0], "time": 0}, {"color": [0, 1, 0, 1], "time": 1}],
     "alphaKeys": [{"alpha": 0.25, "time": 0.5}]}}]}]})");
  Write("scenes/bad.json", R"({"objects": [{"name": "Meter", "components": [{"type": "Tinted", "shade":
    {"colourKeys": []}}]}]})");
  Scenes({"meter", "bad"});
  std::string error;
  ASSERT_TRUE(SceneManager::LoadNow(0, &error)) << error;
  const Gradient& g = GameObject::Find("Meter")->GetComponent<Tinted>()->shade;
  ExpectColor(g.Evaluate(0.5f), {0.5f, 0.5f, 0, 0.25f});
  EXPECT_FALSE(SceneManager::LoadNow(1, &error));
  EXPECT_NE(error.find("unknown field colourKeys"), std::string::npos) << error;
}

}  // namespace
