#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/base/DataFolder.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

// An interface written as a scene file: a scaled canvas, a button whose
// click calls a method with an argument, and a scroll list that reports
// its position to a method.
constexpr const char* kShop = R"({"objects": [
  {"name": "Canvas", "components": [
     {"type": "RectTransform"},
     {"type": "Canvas", "sortingOrder": 2},
     {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [200, 150]}],
   "children": [
     {"name": "Buy", "position": [-50, 0, 0], "components": [
        {"type": "RectTransform", "sizeDelta": [80, 40]},
        {"type": "Image", "color": [1, 0, 0]},
        {"type": "Button", "onClick": [{"target": "Shop", "method": "HitWith", "arg": 5}]}],
      "children": [{"name": "Label", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Text", "text": "Buy", "fontSize": 18, "alignment": 4, "raycastTarget": false}]}]},
     {"name": "List", "components": [
        {"type": "RectTransform", "anchoredPosition": [50, 0], "sizeDelta": [60, 60]},
        {"type": "Image"},
        {"type": "ScrollRect", "content": "Canvas/List/Content", "horizontal": false,
         "onValueChanged": [{"target": "Shop", "component": "Probe", "method": "Moved"}]}],
      "children": [{"name": "Content", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "sizeDelta": [0, 200]}]}]}]},
  {"name": "Shop", "components": [{"type": "Probe"}]}]})";

class SceneFile : public UiTest {
 protected:
  std::filesystem::path dir, assets;
  void SetUp() override {
    UiTest::SetUp();
    assets = AssetsFolder::Path();  // the fonts live there
    dir = std::filesystem::temp_directory_path() / ("purrnova-ui-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    AssetsFolder::Set(dir);
  }
  void TearDown() override {
    AssetsFolder::Set(assets);
    std::filesystem::remove_all(dir);
  }
  void WriteScene(const std::string& name, const std::string& text) {
    std::ofstream(dir / "scenes" / (name + ".json")) << text;
  }
};

TEST_F(SceneFile, WidgetsAndTheirCallsComeFromTheSceneFile) {
  WriteScene("shop", kShop);
  SceneManager::SetBuildList({"shop"});
  std::string error;
  ASSERT_TRUE(SceneManager::LoadNow(0, &error)) << error;
  Frames();
  auto* shop = GameObject::Find("Shop")->GetComponent<Probe>();

  // The screen is twice the reference: the button's scene position is its
  // anchored position, and it covers 160 x 80 pixels left of the centre.
  auto* buy = GameObject::Find("Canvas/Buy")->GetComponent<RectTransform>();
  EXPECT_EQ(buy->anchoredPosition(), (Vector2{-50, 0}));
  Tap(100, 150);
  Tap(100, 195);  // above it
  EXPECT_EQ(shop->events, std::vector<std::string>{"hit 5"});
  EXPECT_EQ(GameObject::Find("Canvas/Buy/Label")->GetComponent<Text>()->alignment, TextAnchor::MiddleCenter);

  // The list's value-changed calls get its position.
  auto* list = GameObject::Find("Canvas/List")->GetComponent<ScrollRect>();
  ASSERT_TRUE(list->content);
  list->setVerticalNormalizedPosition(0);
  Frames();
  EXPECT_EQ(shop->events.back(), "moved 0.000000");

  // A copy keeps the scene-set calls, aimed at the same target.
  GameObject* copy = Instantiate(&buy->gameObject(), &buy->transform().parent()->gameObject().transform());
  copy->GetComponent<RectTransform>()->setAnchoredPosition({-50, 60});
  Tap(100, 270);
  EXPECT_EQ(shop->events.back(), "hit 5");
}

TEST_F(SceneFile, BadCallEntriesFailTheLoadWithTheReason) {
  WriteScene("bad", R"({"objects": [{"name": "B", "components": [
      {"type": "RectTransform"}, {"type": "Button", "onClick": [{"target": "B"}]}]}]})");
  WriteScene("bad2", R"({"objects": [{"name": "B", "components": [
      {"type": "RectTransform"}, {"type": "Button", "onClick": [{"target": "B", "method": "M", "arg": {"x": 1}}]}]}]})");
  WriteScene("bad3", R"({"objects": [{"name": "B", "components": [
      {"type": "RectTransform"}, {"type": "Button", "onClick": [{"target": "B", "method": "M", "argument": 1}]}]}]})");
  SceneManager::SetBuildList({"bad", "bad2", "bad3"});
  for (int i : {0, 1, 2}) {
    std::string error;
    EXPECT_FALSE(SceneManager::LoadNow(i, &error));
    EXPECT_NE(error.find("onClick"), std::string::npos) << error;
  }
  // A misspelt key is named with the file and the object.
  std::string error;
  EXPECT_FALSE(SceneManager::LoadNow(2, &error));
  EXPECT_NE(error.find("bad3.json: B [Button]: field \"onClick\": call 0: unknown field argument"), std::string::npos)
      << error;
}

TEST_F(SceneFile, AnImageTakesItsKindAndFillFromTheSceneFile) {
  // "type" names the component, so the image's own kind is "imageType".
  WriteScene("meter", R"({"objects": [{"name": "Meter", "components": [{"type": "RectTransform"},
      {"type": "Image", "imageType": 3, "fillMethod": 1, "fillOrigin": 0, "fillAmount": 0.25}]}]})");
  SceneManager::SetBuildList({"meter"});
  std::string error;
  ASSERT_TRUE(SceneManager::LoadNow(0, &error)) << error;
  auto* img = GameObject::Find("Meter")->GetComponent<Image>();
  EXPECT_EQ(img->imageType, Image::Type::Filled);
  EXPECT_EQ(img->fillMethod, Image::FillMethod::Vertical);
  EXPECT_FLOAT_EQ(img->fillAmount(), 0.25f);
}

}  // namespace
}  // namespace uitest
