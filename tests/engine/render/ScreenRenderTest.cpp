// The screen: overlay canvases drawn over the cameras, and screenshots.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Commands.h"
#include "engine/core/Json.h"
#include "engine/picture/ImageCodec.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

namespace rendertest {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

// Gives each test a 20x20 screen and one canvas to put elements on. Tests that need another size
// call Screen::Set again before they render, and tests that need a camera add their own.
class ScreenRender : public RenderTest {
 protected:
  GameObject* canvas = nullptr;
  void SetUp() override {
    // Comes first because it empties and sets the data folder that the screenshot tests write
    // into.
    RenderTest::SetUp();
    Screen::Set(20, 20);
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
  }
  // A centred box of `size` canvas units.
  template <class T>
  T* Make(const std::string& name, Vector2 size) {
    // Parenting to the canvas is what puts the element on the overlay. The returned pointer is
    // borrowed: the component belongs to its object.
    GameObject* g = GameObject::Create(name, &canvas->transform());
    auto* r = g->AddComponent<RectTransform>();
    r->setSizeDelta(size);
    r->setAnchoredPosition({0, 0});
    return g->AddComponent<T>();
  }
  // A file that can't be opened reads as no bytes instead of failing here, so callers must check
  // what they do with the result.
  static std::vector<uint8_t> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(ScreenRender, ImagesFillPartOfTheirRectangle) {
  // 10x10 in the middle of the 20x20 screen: pixels 5-14.
  auto* img = Make<Image>("bar", {10, 10});
  img->imageType = Image::Type::Filled;
  // The points sit on both sides of the expected edge. Rows count upwards, so the bottom of the
  // box is y = 5. A half turn clockwise from the bottom sweeps the left side, x 5-9, and
  // anticlockwise the right side, x 10-14.
  struct Case {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    std::vector<std::pair<int, int>> lit, dark;
  } cases[] = {
      {"horizontal from the left", Image::FillMethod::Horizontal, 0, true, {{5, 10}, {9, 5}, {9, 14}}, {{10, 10}, {14, 5}}},
      {"horizontal from the right", Image::FillMethod::Horizontal, 1, true, {{10, 10}, {14, 14}}, {{9, 10}, {5, 5}}},
      {"vertical from the bottom", Image::FillMethod::Vertical, 0, true, {{10, 5}, {5, 9}}, {{10, 10}, {5, 14}}},
      {"radial from the bottom, clockwise", Image::FillMethod::Radial360, 0, true, {{6, 10}, {6, 6}, {6, 13}},
       {{13, 10}, {13, 6}, {13, 13}}},
      {"radial from the bottom, anticlockwise", Image::FillMethod::Radial360, 0, false, {{13, 10}, {13, 6}},
       {{6, 10}, {6, 13}}},
  };
  // Half of 10 pixels is 5: filling from the left lights x 5-9 and leaves 10-14 dark, which is why
  // 9 and 10 are the telling columns.
  img->setFillAmount(0.5f);
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    auto screen = SceneRenderer::RenderScreen();
    for (auto [x, y] : c.lit) EXPECT_EQ(screen->GetPixel(x, y), kWhite) << x << "," << y;
    for (auto [x, y] : c.dark) EXPECT_EQ(screen->GetPixel(x, y), kBlack) << x << "," << y;
    // The columns just outside the box stay black whatever the fill.
    EXPECT_EQ(screen->GetPixel(4, 10), kBlack);
    EXPECT_EQ(screen->GetPixel(15, 10), kBlack);
  }
}

TEST_F(ScreenRender, TextsShowInTheirColourInsideTheirRectangleWithTheirShadow) {
  // Replaces the 20x20 of SetUp. The 160x40 label is centred in 200x60, so it covers x 20-179 and
  // y 10-49, the area counted below.
  Screen::Set(200, 60);
  auto* text = Make<Text>("label", {160, 40});
  text->text = "Hello";
  text->fontSize = 24;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = Color::red();
  // Counts exact matches only, so edge pixels blended with the background are left out. The upper
  // bounds are exclusive.
  auto count = [](const RenderTarget& t, Color32 c, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += t.GetPixel(x, y) == c;
    return n;
  };
  auto screen = SceneRenderer::RenderScreen();
  Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  EXPECT_GT(count(*screen, red, 20, 10, 180, 50), 40);
  // Equal counts over the screen and over the rectangle mean that no fully red pixel lies outside
  // it.
  EXPECT_EQ(count(*screen, red, 0, 0, 200, 60), count(*screen, red, 20, 10, 180, 50));
  // Centred: about as much ink left of the middle as right of it.
  int left = count(*screen, red, 0, 0, 100, 60), right = count(*screen, red, 100, 0, 200, 60);
  // The allowed difference is a quarter of all the ink: with 400 red pixels, 250 to 150 would
  // still pass.
  EXPECT_NEAR(left, right, (left + right) / 4);

  auto* shadow = text->gameObject().AddComponent<Shadow>();
  shadow->effectColor = Color::blue();
  // Three to the right and three down, so the area searched for blue reaches further right and
  // lower than the label's own. Only shadow that the red letters don't cover is counted.
  shadow->effectDistance = {3, -3};
  screen = SceneRenderer::RenderScreen();
  EXPECT_GT(count(*screen, blue, 20, 5, 185, 50), 10);
}

TEST_F(ScreenRender, ARightToLeftTextDrawsEachLineWhereItsLayoutPutsIt) {
  Screen::Set(200, 120);
  auto* text = Make<Text>("consent", {180, 100});
  text->text = "نحن نحترم خصوصيتك ولا نشارك بياناتك مع أحد";
  text->fontSize = 20;
  text->rightToLeft = true;
  auto rtl = SceneRenderer::RenderScreen();
  // The same lines, already in display order, set right-aligned without wrapping.
  std::string lines;
  // The layout has to be read while rightToLeft is still set, since the lines and their display
  // order come from it.
  for (const auto& line : text->Layout().lines) lines += (lines.empty() ? "" : "\n") + Utf8::Encode(line.display);
  // With a single line the test would say nothing about how wrapped lines are placed.
  ASSERT_NE(lines.find('\n'), std::string::npos);
  text->rightToLeft = false;
  text->text = lines;
  text->alignment = TextAnchor::UpperRight;
  // The breaks are already in the string, so wrapping again could split a line a second time.
  text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  auto ltr = SceneRenderer::RenderScreen();
  int ink = 0, differ = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x) {
      // Ink is counted as well because two blank pictures would also show no difference.
      ink += rtl->GetPixel(x, y) != kBlack;
      differ += rtl->GetPixel(x, y) != ltr->GetPixel(x, y);
    }
  EXPECT_GT(ink, 100);
  EXPECT_EQ(differ, 0);
}

TEST_F(ScreenRender, AScreenshotIsWrittenAfterTheFrameAndHasTheScreensSize) {
  Screen::Set(24, 16);
  PixelCamera(nullptr, 16);
  Frame();
  EXPECT_EQ(SceneRenderer::Screen(), nullptr);  // nobody looked: nothing drawn

  std::filesystem::create_directories(data / "Photos");
  // True here means the request was accepted, not that a file exists: the file appears during the
  // next frame. Its folder was made beforehand.
  ASSERT_TRUE(SceneRenderer::CaptureScreenshot("Photos/shot.png"));
  EXPECT_FALSE(std::filesystem::exists(data / "Photos/shot.png"));
  Frame();
  ASSERT_TRUE(std::filesystem::exists(data / "Photos/shot.png"));
  DecodedImage img;
  ASSERT_TRUE(ImageCodec::Decode(ReadFile(data / "Photos/shot.png"), img));
  EXPECT_EQ(img.width, 24);
  EXPECT_EQ(img.height, 16);
  // The camera clears to black and the canvas holds nothing, so the first pixel is black.
  EXPECT_EQ(img.pixels[0], kBlack);
  EXPECT_EQ(SceneRenderer::pendingScreenshots(), 0);

  // Climbing out directly or through a subfolder, an absolute path and an empty one are all turned
  // down at the call, so nothing joins the queue.
  for (const std::string bad : {"../outside.png", "/tmp/outside.png", "", "Photos/../../outside.png"})
    EXPECT_FALSE(SceneRenderer::CaptureScreenshot(bad)) << bad;
  EXPECT_EQ(SceneRenderer::pendingScreenshots(), 0);
}

TEST_F(ScreenRender, TheDriverSavesTheCurrentScreenWhereTheOperatorSays) {
  Screen::Set(30, 20);
  SceneRenderer::RegisterCommands();
  auto* img = Make<Image>("box", {10, 10});
  img->color = Color::green();
  std::filesystem::path file = data / "elsewhere" / "screen.png";
  std::filesystem::create_directories(file.parent_path());
  // Unlike CaptureScreenshot, the command takes an absolute path and has written the file by the
  // time it answers, with no frame in between.
  Json answer = Commands::Run("screenshot " + file.string());
  ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
  EXPECT_EQ(answer["width"], 30);
  EXPECT_EQ(answer["height"], 20);
  DecodedImage shot;
  ASSERT_TRUE(ImageCodec::Decode(ReadFile(file), shot));
  // Pixels are stored row by row, so this is column 15 of row 10, index 315. The green box covers
  // columns 10-19 and rows 5-14.
  EXPECT_EQ(shot.pixels[10 * 30 + 15], (Color32{0, 255, 0, 255}));
  // The command doesn't create missing folders; it answers with ok false.
  EXPECT_FALSE(Commands::Run("screenshot " + (data / "no-such-folder" / "x.png").string())["ok"].get<bool>());

  // An existing file is replaced; a device, a link or a folder never is.
  std::filesystem::path old = data / "old shot.png";
  // The unnamed stream closes at the end of this statement, so the old content is on disk before
  // the command runs. The space in the name checks that the path isn't cut at the first blank.
  std::ofstream(old) << "old";
  EXPECT_TRUE(Commands::Run("screenshot " + old.string())["ok"].get<bool>());
  EXPECT_TRUE(ImageCodec::Decode(ReadFile(old), shot));
  std::filesystem::path link = data / "link.png";
  std::filesystem::create_symlink(old, link);
  // The link points to a regular file and is still refused, so the link itself is judged and not
  // its target.
  for (const std::string& bad : {std::string("/dev/null"), link.string(), data.string()}) {
    Json refused = Commands::Run("screenshot " + bad);
    EXPECT_FALSE(refused["ok"].get<bool>()) << bad;
    EXPECT_NE(refused["error"].get<std::string>().find("only a regular file"), std::string::npos) << refused.dump();
  }
  // A refusal must also leave the device and the link as they were, not replaced by a picture.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  for (auto& e : std::filesystem::directory_iterator(data))  // no temporary file left behind
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

}  // namespace
}  // namespace rendertest
