// The main scene's texts as a player meets them on the 540x960 screen, in
// every language, measured with the real fonts: every word comes from the
// localisation documents, shows whole with glyphs of its font, is large
// enough to read and lies inside its box; nothing on a screen covers
// anything else; a screen shown after a language change speaks the new one.
#include <gtest/gtest.h>

#include "care/FrizideriSvi.h"
#include "engine/gfx/SpriteRenderer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Lokalizacija.h"
#include "core/LokalizovanaScena.h"
#include "core/PlayerPrefs.h"
#include "core/PregnancyProgressionChargeControll.h"
#include "core/xmlParser.h"
#include "core/xmlParserUIText.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/picture/Sprite.h"
#include "engine/gfx/TextMesh.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mainscene/KontrolaDijaloga.h"
#include "mainscene/KontrolaEkranaHUD.h"
#include "mainscene/KontrolaFullScreenEkrana.h"
#include "mainscene/SrediTekstZaBubble.h"
#include "progression/LokalizujDane.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::TextMesh;
using engine::Vector3;

// The smallest letters the game shows: the height of an em in screen pixels.
constexpr float kSmallestLetters = 14;
constexpr float kSlack = 0.5f;

Rect Grow(const Rect& a, Vector3 p) {
  float x0 = std::min(a.xMin(), p.x), y0 = std::min(a.yMin(), p.y);
  float x1 = std::max(a.xMax(), p.x), y1 = std::max(a.yMax(), p.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

// A rectangle of an object's plane on the screen, in pixels.
Rect OnScreen(const engine::Camera& cam, const engine::Transform& t, const Rect& local) {
  Rect out{};
  bool first = true;
  for (auto [x, y] : {std::array{local.xMin(), local.yMin()}, std::array{local.xMax(), local.yMin()},
                      std::array{local.xMin(), local.yMax()}, std::array{local.xMax(), local.yMax()}}) {
    Vector3 p = cam.WorldToScreenPoint(t.TransformPoint({x, y, 0}));
    if (first) out = {p.x, p.y, 0, 0};
    out = Grow(out, p);
    first = false;
  }
  return out;
}

bool Inside(const Rect& in, const Rect& out, float slack = kSlack) {
  return in.xMin() >= out.xMin() - slack && in.xMax() <= out.xMax() + slack && in.yMin() >= out.yMin() - slack &&
         in.yMax() <= out.yMax() + slack;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() - kSlack && b.xMin() < a.xMax() - kSlack && a.yMin() < b.yMax() - kSlack &&
         b.yMin() < a.yMax() - kSlack;
}

std::string Describe(const Rect& r) {
  return "[" + std::to_string(int(r.xMin())) + ".." + std::to_string(int(r.xMax())) + " x " +
         std::to_string(int(r.yMin())) + ".." + std::to_string(int(r.yMax())) + "]";
}

// A word a player reads: letters of any script (digits, signs and the
// close and back marks are the same in every language).
bool HasLetters(const std::string& text) {
  for (char32_t c : engine::Utf8::Decode(text))
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c > 0x7f && c != U'×')) return true;
  return false;
}

bool IsAncestor(const GameObject* a, const GameObject* b) {
  for (const engine::Transform* t = b->transform().parent(); t; t = t->parent())
    if (&t->gameObject() == a) return true;
  return false;
}

// Hidden itself, or under a hidden object that is not a whole screen.
bool StartsHidden(const GameObject& o) {
  for (const engine::Transform* t = &o.transform(); t && t->parent(); t = t->parent())
    if (!t->gameObject().activeSelf() && t->parent()->parent()) return true;
  return false;
}

class MainSceneTexts : public GlavnaScenaFixture {
 protected:
  void SetUp() override {
    engine::Screen::Set(540, 960);
    GlavnaScenaFixture::SetUp();
    hudCamera = At("Kamere/HudCamera")->GetComponent<engine::Camera>();
    roomCamera = At("Sobe3D/DnevnaSoba/Main Camera")->GetComponent<engine::Camera>();
    ASSERT_NE(hudCamera, nullptr);
    ASSERT_NE(roomCamera, nullptr);
  }

  // An object by its path from a root, the root shown or not.
  static GameObject* ObjectAt(const std::string& path) {
    std::string root = path.substr(0, path.find('/'));
    GameObject* r = engine::SceneManager::GetActiveScene()->FindRoot(root);
    if (!r || root == path) return r;
    engine::Transform* t = r->transform().Find(path.substr(root.size() + 1));
    return t ? &t->gameObject() : nullptr;
  }

  template <class T>
  static std::vector<T*> All() {
    std::vector<T*> out;
    for (auto& root : engine::SceneManager::GetActiveScene()->roots)
      for (T* c : root->template GetComponentsInChildren<T>(true)) out.push_back(c);
    return out;
  }

  // Every loader refilled in `language`.
  static void FillIn(const std::string& language) {
    PlayerPrefs::SetString("jezik", language);
    for (auto* l : All<LokalizovanaScena>()) l->PromeniJezik();
    // The bubbles' captions, as each bubble fills its own when shown.
    for (auto* b : All<SrediTekstZaBubble>()) b->Sredi();
  }

  // The camera a text of the main scene is seen through: a room's 3D
  // content through that room's camera (what all rooms share through the
  // living room's), the interface through its own.
  const engine::Camera& CameraFor(const GameObject& o) const {
    std::string path = o.Path();
    if (path.rfind("Sobe3D/", 0) != 0) return *hudCamera;
    std::string room = path.substr(7, path.find('/', 7) - 7);
    GameObject* own = ObjectAt("Sobe3D/" + room + "/Main Camera");
    auto* camera = own ? own->GetComponent<engine::Camera>() : nullptr;
    return camera ? *camera : *roomCamera;
  }

  // The rectangle a 3D text may fill: its box, or what it shows.
  static Rect Box(const TextMesh& t) {
    Rect r = t.LocalRect();
    if (!(t.maxWidth > 0) || !(t.maxHeight > 0)) return r;
    Rect box{0, 0, t.maxWidth, t.maxHeight};
    int a = static_cast<int>(t.anchor);
    box.x = (a % 3 == 0) ? 0 : (a % 3 == 1) ? -box.width / 2 : -box.width;
    box.y = (a / 3 == 0) ? -box.height : (a / 3 == 1) ? -box.height / 2 : 0;
    return box;
  }

  // Screen rectangle of something the player sees on an interface screen:
  // a button or panel (its mesh), a title (its box), an interface element.
  Rect ScreenRect(GameObject& o) const {
    if (auto* rt = o.GetComponent<engine::RectTransform>()) {
      std::array<engine::Vector2, 4> c;
      EXPECT_TRUE(rt->GetScreenCorners(c)) << o.Path();
      Rect r{c[0].x, c[0].y, 0, 0};
      for (auto& p : c) r = Grow(r, {p.x, p.y, 0});
      return r;
    }
    if (auto* mf = o.GetComponent<engine::MeshFilter>(); mf && mf->sharedMesh()) {
      const auto& b = mf->sharedMesh()->bounds();
      return OnScreen(CameraFor(o), o.transform(), {b.min().x, b.min().y, b.size().x, b.size().y});
    }
    if (auto* t = o.GetComponent<TextMesh>()) return OnScreen(CameraFor(o), o.transform(), Box(*t));
    // A picture's panel, or a button drawn by pictures: its collider.
    if (auto* sr = o.GetComponent<engine::SpriteRenderer>(); sr && sr->sprite()) {
      engine::Vector2 size = sr->sprite()->size();
      engine::Vector2 pivot = sr->sprite()->pivot;
      return OnScreen(CameraFor(o), o.transform(), {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y});
    }
    if (auto* bc = o.GetComponent<engine::BoxCollider>())
      return OnScreen(CameraFor(o), o.transform(),
                      {bc->center.x - bc->size.x / 2, bc->center.y - bc->size.y / 2, bc->size.x, bc->size.y});
    ADD_FAILURE() << o.Path() << " shows nothing measurable";
    return {};
  }

  // What one screen shows: every button and text under `screen` (the panel
  // itself is the background), and the balances over everything.
  std::vector<GameObject*> Contents(const std::vector<GameObject*>& screens) const {
    std::vector<GameObject*> out;
    std::function<void(const engine::Transform&)> collect = [&](const engine::Transform& t) {
      for (int i = 0; i < t.childCount(); ++i) {
        GameObject& o = t.GetChild(i)->gameObject();
        // Hidden by itself (a page of a paged screen, a food on no plate): not shown with the screen.
        if (!o.activeSelf()) continue;
        // The missions banner waits above the screen and drops over a room's top for a moment
        // when a mission is done.
        if (o.name() == "MisijeNotifikacija") continue;
        bool button = o.GetComponent<engine::BoxCollider>() != nullptr;
        bool text3d = o.GetComponent<TextMesh>() && !t.gameObject().GetComponent<engine::MeshFilter>();
        if (button || text3d) out.push_back(&o);
        collect(o.transform());
      }
    };
    for (GameObject* e : screens) collect(e->transform());
    for (const char* b : {"Balances/Coins", "Balances/Diamonds", "Balances/LevelBar", "Balances/PregnancyBar"})
      out.push_back(At(b));
    return out;
  }

  static bool HoldsCounter(const GameObject& holder, const GameObject& counter) {
    std::string c = counter.Path();
    return (holder.name() == "CoinsHolderDugme" && c == "Balances/Coins") ||
           (holder.name() == "DiamondsHolderDugme" && c == "Balances/Diamonds");
  }

  void ExpectNothingCovers(const std::string& screen, const std::vector<GameObject*>& things) const {
    SCOPED_TRACE(screen);
    Rect whole{0, 0, float(engine::Screen::width()), float(engine::Screen::height())};
    for (size_t i = 0; i < things.size(); ++i) {
      Rect a = ScreenRect(*things[i]);
      EXPECT_TRUE(Inside(a, whole)) << things[i]->Path() << " " << Describe(a) << " leaves the screen";
      for (size_t j = i + 1; j < things.size(); ++j) {
        if (IsAncestor(things[i], things[j]) || IsAncestor(things[j], things[i])) continue;
        // One of two things that take turns in one place starts hidden.
        if (StartsHidden(*things[i]) || StartsHidden(*things[j])) continue;
        // A balance's holder is the button under its counter.
        if (HoldsCounter(*things[i], *things[j]) || HoldsCounter(*things[j], *things[i])) continue;
        Rect b = ScreenRect(*things[j]);
        EXPECT_FALSE(Overlap(a, b)) << things[i]->Path() << " " << Describe(a) << " covers " << things[j]->Path()
                                       << " " << Describe(b);
      }
    }
  }

  // A 3D text as the player reads it: from its loader's document (or no
  // word at all), with glyphs of its font, inside its box and its button
  // or panel, in letters large enough to read.
  // `captions`: the bubbles' texts, which come broken into short lines.
  void ExpectReadable(TextMesh* t, const std::map<const TextMesh*, int>& filled3D, Lokalizacija::Citac& document,
                      const std::map<const TextMesh*, int>* captions = nullptr,
                      const std::map<const TextMesh*, std::string>* labels = nullptr) const {
    GameObject& o = t->gameObject();
    SCOPED_TRACE(o.Path() + ": " + t->text);
    auto it = filled3D.find(t);
    auto caption = captions ? captions->find(t) : std::map<const TextMesh*, int>::const_iterator{};
    auto label = labels ? labels->find(t) : std::map<const TextMesh*, std::string>::const_iterator{};
    if (labels && label != labels->end()) {
      EXPECT_EQ(t->text, label->second);
    } else if (it != filled3D.end()) {
      EXPECT_EQ(t->text, document.Nadji(it->second).Prikaz());
    } else if (captions && caption != captions->end()) {
      EXPECT_EQ(Lokalizacija::BezEntera(t->text), Lokalizacija::BezEntera(document.Nadji(caption->second).Prikaz()));
    } else {
      EXPECT_FALSE(HasLetters(t->text)) << "a word no loader fills";
    }
    auto font = t->font();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->CountMissing(t->text), 0);
    EXPECT_TRUE(Inside(t->LocalRect(), Box(*t), 1e-3f));

    const engine::Camera& cam = CameraFor(o);
    float em = t->pixelSize() * t->unitsPerPixel();
    float letter = OnScreen(cam, o.transform(), {0, 0, em, em}).height;
    EXPECT_GE(letter, kSmallestLetters) << "letters too small to read";

    // On a button, panel or bubble: inside it; on a bubble (rounded)
    // inside the ellipse.
    auto* parent = o.transform().parent();
    auto* mf = parent ? parent->gameObject().GetComponent<engine::MeshFilter>() : nullptr;
    if (mf && mf->sharedMesh()) {
      const auto& b = mf->sharedMesh()->bounds();
      Rect r = t->LocalRect();
      Vector3 s = o.transform().localScale(), p = o.transform().localPosition();
      Rect u{p.x + r.x * s.x, p.y + r.y * s.y, r.width * s.x, r.height * s.y};
      if (b.size().z > 1e-4f) {
        float a = b.extents.x, c = b.extents.y;
        for (float x : {u.xMin(), u.xMax()})
          for (float y : {u.yMin(), u.yMax()}) {
            float dx = (x - b.center.x) / a, dy = (y - b.center.y) / c;
            EXPECT_LE(dx * dx + dy * dy, 1.0f) << "leaves its bubble";
          }
      } else {
        Rect quad{b.min().x, b.min().y, b.size().x, b.size().y};
        EXPECT_TRUE(Inside(u, quad, 1e-3f)) << "leaves its button or panel";
      }
    }
  }

  engine::Camera* hudCamera = nullptr;
  engine::Camera* roomCamera = nullptr;
};

TEST_F(MainSceneTexts, EveryTextIsLocalisedWholeLegibleAndInsideItsBoxInEveryLanguage) {
  // What the loaders fill, and from which text.
  std::map<const TextMesh*, int> filled3D;
  for (auto* l : All<xmlParser>())
    for (auto& e : l->texts)
      if (e.textTransform && e.lokalizujText) filled3D[e.textTransform.get()] = e.xmlIndex;
  // Bubble captions come broken into short lines.
  std::map<const TextMesh*, int> captions;
  for (auto* b : All<SrediTekstZaBubble>()) captions[b->gameObject().GetComponent<TextMesh>()] = b->brojUXml;
  std::map<const engine::Text*, int> filledUI;
  for (auto* l : All<xmlParserUIText>())
    for (auto& e : l->texts)
      if (e.textTransform && e.lokalizujText) filledUI[e.textTransform.get()] = e.xmlIndex;

  // The balances at their widest.
  At("Balances/Coins")->GetComponent<engine::Text>()->text = "99999999";
  At("Balances/Diamonds")->GetComponent<engine::Text>()->text = "99999999";
  At("Balances/LevelBar/LevelNumber")->GetComponent<engine::Text>()->text = "30";

  for (const std::string& language : Lokalizacija::ImenaLok()) {
    SCOPED_TRACE(language);
    FillIn(language);
    Lokalizacija::Citac document(Lokalizacija::kFolderInterfejs, language);
    for (auto [t, n] : filledUI) EXPECT_EQ(t->text, document.Nadji(n).Prikaz()) << t->gameObject().Path();
    // The month caption with its month.
    for (auto* p : All<PregnancyProgressionChargeControll>()) p->SrediNedeljuTrudnoce();

    // The daily rewards' day labels: text 153 numbered by day.
    std::map<const TextMesh*, std::string> labels;
    const Lokalizacija::Nadjen day = document.Nadji(LokalizujDane::kTekstDan);
    for (auto* l : All<LokalizujDane>())
      for (size_t i = 0; i < l->texts.size(); ++i) {
        std::string label = LokalizujDane::OznakaDana(day.tekst, int(i) + 1);
        labels[l->texts[i].textTransform.get()] = day.arapski ? Lokalizacija::Oblikuj(label, "Arapski") : label;
      }
    for (TextMesh* t : All<TextMesh>())
      if (!t->text.empty()) ExpectReadable(t, filled3D, document, &captions, &labels);

    for (engine::Text* t : All<engine::Text>()) {
      GameObject& o = t->gameObject();
      SCOPED_TRACE(o.Path() + ": " + t->text);
      if (!filledUI.count(t)) {
        EXPECT_FALSE(HasLetters(t->text)) << "a word no loader fills";
      }
      auto font = t->fontAsset();
      ASSERT_NE(font, nullptr);
      EXPECT_EQ(font->CountMissing(t->shownText()), 0);
      ASSERT_NE(t->rectTransform(), nullptr) << "a text without a rectangle is not drawn";
      engine::TextLayout l = t->Layout();
      Rect box = t->rectTransform()->rect();
      std::u32string shown;
      for (auto& line : l.lines) {
        shown += line.display;
        EXPECT_LE(line.width, box.width + kSlack) << "wider than its box";
      }
      std::u32string all;
      for (char32_t c : engine::Utf8::Decode(t->shownText()))
        if (c != U' ' && c != U'\n') all.push_back(c);
      shown.erase(std::remove(shown.begin(), shown.end(), U' '), shown.end());
      EXPECT_EQ(engine::Utf8::Encode(shown), engine::Utf8::Encode(all)) << "not shown whole";
      EXPECT_FALSE(l.brokeWord);
      if (filledUI.count(t) && language == Lokalizacija::kArapski) {
        // Shaped by the loader for display: laid out again right to left, or
        // wrapped, its words would come in the wrong order.
        EXPECT_FALSE(t->rightToLeft);
        EXPECT_EQ(l.lines.size(), size_t(std::count(t->text.begin(), t->text.end(), '\n') + 1));
      }
      EXPECT_LE(l.height(), box.height + kSlack) << "taller than its box";
      Rect onScreen = ScreenRect(o);
      float letter = l.fontSize * onScreen.height / box.height;
      EXPECT_GE(letter, kSmallestLetters) << "letters too small to read";
    }
  }
}

TEST_F(MainSceneTexts, TheFirstScenesMicrophoneScreensReadWholeInEveryLanguage) {
  std::string error;
  ASSERT_TRUE(engine::SceneManager::LoadNow(0, &error)) << error;
  Frames(1);
  hudCamera = engine::GameObject::Find("SplashKamera")->GetComponent<engine::Camera>();
  std::map<const TextMesh*, int> filled3D;
  std::vector<TextMesh*> texts;
  for (const char* screen : {"MikrofonEkranPrvaScenaAndroid", "MikrofonEkranPrvaScenaAndroid2"}) {
    GameObject* o = ObjectAt(screen);
    ASSERT_NE(o, nullptr) << screen;
    for (auto& e : o->GetComponent<xmlParser>()->texts) filled3D[e.textTransform.get()] = e.xmlIndex;
    for (TextMesh* t : o->GetComponentsInChildren<TextMesh>(true)) texts.push_back(t);
  }
  ASSERT_EQ(texts.size(), 6u);
  for (const std::string& language : Lokalizacija::ImenaLok()) {
    SCOPED_TRACE(language);
    FillIn(language);
    Lokalizacija::Citac document(Lokalizacija::kFolderInterfejs, language);
    for (TextMesh* t : texts) {
      EXPECT_FALSE(t->text.empty());
      ExpectReadable(t, filled3D, document);
    }
  }
}

TEST_F(MainSceneTexts, NothingOnAScreenCoversAnythingElse) {
  FillIn("Engleski");
  // The rooms: their own interface, and the room bar in the four care rooms.
  auto& rooms = nav()->hudEkrani->sobe2D;
  GameObject* shared = At("SobeHUD/ZajednickoZaSobe");
  for (size_t i = 0; i < rooms.size(); ++i) {
    std::vector<GameObject*> screens{rooms[i].get()};
    if (i <= 3) screens.push_back(shared);
    ExpectNothingCovers(rooms[i]->Path(), Contents(screens));
  }
  // Full screens, the level-up screen and the dialogs.
  std::vector<GameObject*> panels{ObjectAt("NoviLevelUp")};
  for (auto& e : nav()->fullscreenEkrani->ekraniFullScreen)
    if (e) panels.push_back(e.get());
  for (auto& d : nav()->dijalozi->dijaloziSvi)
    if (d) panels.push_back(d.get());
  for (GameObject* p : panels) {
    auto things = Contents({p});
    ExpectNothingCovers(p->Path(), things);
    Rect panel = ScreenRect(*p);
    for (GameObject* o : things)
      if (IsAncestor(p, o)) {
        EXPECT_TRUE(Inside(ScreenRect(*o), panel)) << o->Path() << " leaves its panel";
      }
  }
}

TEST_F(MainSceneTexts, AScreenShownAfterALanguageChangeSpeaksTheNewLanguage) {
  EXPECT_EQ(At("SobeHUD/HUDDnevnaSoba/Naslov")->GetComponent<TextMesh>()->text, "Living room");
  PlayerPrefs::SetString("jezik", "Francuski");
  Lokalizacija::Citac french(Lokalizacija::kFolderInterfejs, "Francuski");
  // Every title, shown through the navigator's switches.
  struct Panel {
    GameObject* object;
    std::function<void()> show;
  };
  std::vector<Panel> screens;
  auto& rooms = nav()->hudEkrani->sobe2D;
  for (size_t i = 0; i < rooms.size(); ++i)
    screens.push_back({rooms[i].get(), [i] { nav()->hudEkrani->UkljuciSobu(int(i)); }});
  auto& full = nav()->fullscreenEkrani->ekraniFullScreen;
  for (size_t i = 0; i < full.size(); ++i)
    if (full[i]) screens.push_back({full[i].get(), [i] { nav()->fullscreenEkrani->UkljuciEkran(int(i)); }});
  auto& dialogs = nav()->dijalozi->dijaloziSvi;
  for (size_t i = 0; i < dialogs.size(); ++i)
    if (dialogs[i]) screens.push_back({dialogs[i].get(), [i] { nav()->dijalozi->PrikaziDijalog(int(i)); }});
  screens.push_back({ObjectAt("NoviLevelUp"), [] { ObjectAt("NoviLevelUp")->SetActive(true); }});
  for (auto& e : screens) {
    SCOPED_TRACE(e.object->Path());
    e.show();
    Frames(1);
    // The fridge titles each shelf itself: it opens on the drinks.
    if (auto* fridge = e.object->GetComponent<FrizideriSvi>()) {
      EXPECT_EQ(fridge->imeKategorije->text, french.Nadji(188).Prikaz());
      e.object->SetActive(false);
      continue;
    }
    auto* loader = e.object->GetComponent<xmlParser>();
    ASSERT_NE(loader, nullptr) << "no loader on the screen";
    for (auto& t : loader->texts) EXPECT_EQ(t.textTransform->text, french.Nadji(t.xmlIndex).Prikaz());
    e.object->SetActive(false);
  }
  // The room bar, the next time it is shown.
  nav()->UpaliMiniGames();
  nav()->UpaliPrethodnuSobu();
  Frames(1);
  EXPECT_EQ(At("SobeHUD/ZajednickoZaSobe/SobeBar/KuhinjaSobaDugme/Tekst")->GetComponent<TextMesh>()->text, "Cuisine");
}

}  // namespace
