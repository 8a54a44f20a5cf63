// The level-up dialog in the real main scene: its star sequence and final
// buttons, the colliders that keep taps on it, the double-reward video, the
// after-outro rule; and the small level effects beside it.
#include <gtest/gtest.h>


#include "core/ChargeControll.h"
#include "core/Konstante.h"
#include "core/LevelKontroler.h"
#include "core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/TextMesh.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KontrolaDijaloga.h"
#include "progression/FixTextLevelUpItems.h"
#include "progression/NoviLevelUp.h"
#include "progression/RewardDijalogDoubleReward.h"
#include "progression/ZvezdaHolderLevelUp.h"
#include "progression/ZvezdicaLevelEfekat.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {

using K = Konstante;

// Drives the real dialog through the navigator's reference to it. LevelUp goes through the level
// logic and returns as soon as the dialog shows, so the times a test waits afterwards count from
// the opening.
class LevelUpDialog : public GlavnaScenaFixture {
 protected:
  void SetUp() override {
    GlavnaScenaFixture::SetUp();
    ASSERT_TRUE(nav()->levelUpNovi);
    dialog = nav()->levelUpNovi->GetComponent<NoviLevelUp>();
    ASSERT_NE(dialog, nullptr);
    PlayerPrefs::SetString("TrudnicaBilaUPregleduNaLvl2", "x");  // no doctor's check holds the level back
  }
  // Returns on the first frame the dialog is active, or fails after 300 frames. The ASSERT ends
  // only this helper, not the test that called it.
  void LevelUp() {
    auto* level = At("Balances/LevelKontroler")->GetComponent<LevelKontroler>();
    // A whole threshold plus 10 passes the current level whatever points are already held, and
    // still does when the cast drops a fraction.
    level->PovecajPoene(static_cast<int>(LevelKontroler::Prag(K::level)) + 10);
    // The level logic opens it a moment later; from then on the clock counts.
    for (int i = 0; i < 300 && !Lv()->activeInHierarchy(); ++i) Frames(1);
    ASSERT_TRUE(LvShown());
  }
  // The dialog's root is switched off between level-ups, out of Find's reach.
  static engine::GameObject* Lv(const std::string& sub = "") {
    engine::GameObject* root = nav()->levelUpNovi.get();
    if (sub.empty()) return root;
    // Looks below the root by relative path, which also reaches parts that are switched off. A
    // missing part comes back as null.
    engine::Transform* t = root->transform().Find(sub);
    return t ? &t->gameObject() : nullptr;
  }
  static bool LvShown(const std::string& sub = "") {
    engine::GameObject* o = Lv(sub);
    // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value. A
    // missing part is reported here and then reads as not shown.
    EXPECT_NE(o, nullptr) << sub;
    return o && o->activeInHierarchy();
  }
  engine::GameObject* Dialog(int n) { return nav()->dijalozi->dijaloziSvi[static_cast<size_t>(n)].get(); }
  NoviLevelUp* dialog = nullptr;
};

// The samples fall 0.5, 2, 3.7 and 4.7 seconds after the opening: star alone, dialog body, main
// button, close button. The close button is checked as hidden at 0.5 and 3.7, so showing it too
// early fails as well.
TEST_F(LevelUpDialog, TheStarComesFirstThenOkOrTheVideoAndLastTheClose) {
  // Both passes use the same dialog object, so the second also proves that the sequence starts
  // afresh after a close: the star is back and the close button hidden again.
  for (bool video : {false, true}) {
    SCOPED_TRACE(video);
    K::imaVideoReklame = video;
    LevelUp();
    Seconds(0.5);
    EXPECT_TRUE(LvShown("Zvezda"));
    EXPECT_FALSE(LvShown("LevelUpDijalogAnim"));
    EXPECT_FALSE(LvShown("xDugmeNoviDialogLevelUp"));
    Seconds(1.5);
    EXPECT_FALSE(LvShown("Zvezda"));
    EXPECT_TRUE(LvShown("LevelUpDijalogAnim"));
    Seconds(1.7);  // 3.6 s in
    EXPECT_EQ(LvShown("DoubleCoinsAndDiamondsVideoDugme"), video);
    EXPECT_EQ(LvShown("OKButtonLevelUpDugme"), !video);
    EXPECT_FALSE(LvShown("xDugmeNoviDialogLevelUp"));
    Seconds(1);
    EXPECT_TRUE(LvShown("xDugmeNoviDialogLevelUp"));
    // The level has already gone up by now, so the star must carry the new number and not the one
    // just finished.
    EXPECT_EQ(Lv("OriginalnaZvezda/Broj")->GetComponent<engine::TextMesh>()->text,
              std::to_string(K::level));
    Tap(Lv("xDugmeNoviDialogLevelUp"), *dialog->HudCamera.get());
    EXPECT_FALSE(LvShown());
    EXPECT_FALSE(K::levelUpAktivan);
  }
}

TEST_F(LevelUpDialog, EveryCameraHasAColliderWhileItShowsAlsoOneAddedMeanwhile) {
  // The dialog's enabled colliders on a camera (some carry their own too).
  auto colliders = [&](engine::Camera* c) {
    int n = 0;
    // The dialog keeps its colliders in one list over all cameras. The size of 20 tells them from
    // colliders a camera has of its own, and the null test skips entries whose object is gone.
    for (auto& b : dialog->kolajderi)
      if (b && &b->gameObject() == &c->gameObject() && b->enabled() && b->size.x == 20) ++n;
    return n;
  };
  LevelUp();
  for (engine::Camera* c : engine::Camera::allCameras()) EXPECT_EQ(colliders(c), 1) << c->gameObject().Path();
  engine::GameObject* extra = engine::GameObject::Create("DrugaKamera");
  auto* cam = extra->AddComponent<engine::Camera>();
  // None yet, since no frame has run. That one appears a frame later shows that the dialog looks
  // for new cameras while it is open, not just when it opens.
  EXPECT_EQ(colliders(cam), 0);
  Frames(1);
  EXPECT_EQ(colliders(cam), 1);
  Seconds(4);
  dialog->UgasiLevelUp();
  Frames(1);
  EXPECT_TRUE(dialog->kolajderi.empty());
  // An empty list does not prove that the components are off, so this counts them on the cameras
  // themselves, including the camera added during the test.
  int on = 0;
  for (engine::Camera* c : engine::Camera::allCameras())
    for (auto* b : c->gameObject().GetComponents<engine::BoxCollider>()) on += b->enabled() && b->size.x == 20;
  EXPECT_EQ(on, 0);
}

TEST_F(LevelUpDialog, TheDoubleRewardVideoPaysTheLevelAgainAndShowsItDoubled) {
  K::imaVideoReklame = true;
  // The hub starts the video and pays what its placement promises.
  if (!Komunikacija::instance) engine::GameObject::Create("Komunikacija")->AddComponent<Komunikacija>();
  ASSERT_TRUE(Komunikacija::instance);
  LevelUp();
  Seconds(4);
  // Read after the level-up, so the differences below hold only what the video pays.
  const int coins = K::brojKoina, diamonds = K::brojDijamanata;
  Tap(Lv("DoubleCoinsAndDiamondsVideoDugme"), *dialog->HudCamera.get());
  EXPECT_TRUE(LvShown());  // the video plays over it
  // Stands in for the end of the video: the hub is told directly that the placement was watched.
  Komunikacija::instance->OdgledaoVideoReklame("reward");
  Frames(2);
  EXPECT_FALSE(LvShown());
  EXPECT_EQ(K::brojKoina - coins, 60);
  EXPECT_EQ(K::brojDijamanata - diamonds, 2);
  EXPECT_TRUE(Dialog(32)->activeInHierarchy());
  // The dialog shows the level's reward and the video's together: 60 + 60 coins and 2 + 2
  // diamonds, while the balance grew only by the second half.
  EXPECT_EQ(At("Dijalozi/RewardDoubledDijalog/Novcici")->GetComponent<engine::TextMesh>()->text, "120");
  EXPECT_EQ(At("Dijalozi/RewardDoubledDijalog/Dijamanti")->GetComponent<engine::TextMesh>()->text, "4");
}

TEST_F(LevelUpDialog, PastTheLastLevelAfterTheOutroTheAfterOutroDialogOpensOnce) {
  LevelUp();
  Seconds(4);
  // Set directly, because the rule needs both a level past the last one and the stored outro mark
  // at the moment the dialog closes.
  K::level = K::maksimalniLevel + 1;
  PlayerPrefs::SetString("odgledaoOutro", "sss");
  dialog->UgasiLevelUp();
  Frames(1);
  EXPECT_TRUE(Dialog(37)->activeInHierarchy());
  // Switches dialog 37 off first; otherwise the check at the end would find it still open from the
  // first round.
  nav()->UgasiSveDijalogeBezPustanjeAnimcije();
  PlayerPrefs::SetString("prikazanDijalogPosleOutroa", "sss");  // what that dialog keeps
  // Opened by hand, without earning points, since the level already stands past the last one.
  Lv()->SetActive(true);
  Seconds(4);
  dialog->UgasiLevelUp();
  Frames(1);
  EXPECT_FALSE(Dialog(37)->activeInHierarchy());
}

// A name that fits the row stays whole. Otherwise the last space within the row becomes the line
// break: "Striped sleepy big" is 18 characters, so with 19 the break falls after it. Without such
// a space the name is cut after a full row and a hyphen is added.
TEST(LevelUpItemNames, BreakAtTheLastSpaceThatFitsOrCutWithAHyphen) {
  struct Case {
    const char* in;
    // Row length in characters. The hyphen of a cut comes on top of it: with 19, the first line of
    // the cut name is 19 letters and the hyphen.
    int red;
    const char* out;
  } cases[] = {
      {"Golden ribbon hat", 19, "Golden ribbon hat"},                     // fits
      {"Striped sleepy big pyjama", 19, "Striped sleepy big\npyjama"},    // last space within the row
      {"Rosy cheeks kitty makeup", 19, "Rosy cheeks kitty\nmakeup"},
      {"Sunflower garlands", 19, "Sunflower garlands"},
      {"Supercalifragilisticxy", 19, "Supercalifragilisti-\nxy"},         // no space: cut
      {"Pletena vunena kapica", 20, "Pletena vunena\nkapica"},
  };
  // For the Cyrillic name further down, the first line is 18 characters but 34 bytes in UTF-8.
  // Counting bytes against 19 would already break it after the second word.
  for (const auto& c : cases) EXPECT_EQ(FixTextLevelUpItems::Prelomi(c.in, c.red), c.out) << c.in;
  // The two of twenty-five characters.
  EXPECT_EQ(FixTextLevelUpItems::Prelomi("Ribbonsandbo wsandstarsxy", 19), "Ribbonsandbo\nwsandstarsxy");
  EXPECT_EQ(FixTextLevelUpItems::Prelomi("ABCDEFGHIJKLMNOPQRSTUVWXY", 19), "ABCDEFGHIJKLMNOPQRS-\nUVWXY");
  // Characters, not bytes.
  EXPECT_EQ(FixTextLevelUpItems::Prelomi("Шапочка с помпоном зелёная", 19), "Шапочка с помпоном\nзелёная");
}

TEST_F(LevelUpDialog, TheItemNameRowIsOneLongerInSpanish) {
  engine::GameObject* o = engine::GameObject::Create("Ime");
  auto* fix = o->AddComponent<FixTextLevelUpItems>();
  EXPECT_EQ(fix->DuzinaReda(), 19);
  PlayerPrefs::SetString("jezik", "Spanski");
  // The same component answers differently once the language changes, so the length must be worked
  // out at each call and not kept from the start.
  EXPECT_EQ(fix->DuzinaReda(), 20);
}

TEST_F(LevelUpDialog, TheLittleStarFliesToTheBarInHalfASecondAndSpinsIt) {
  engine::GameObject* bar = engine::GameObject::Create("Traka");
  auto* charge = bar->AddComponent<ChargeControll>();
  // The star finds its target by this name, so the object has to exist before the star's component
  // starts.
  engine::GameObject* target = engine::GameObject::Create("zvezdaTarget");
  target->transform().setPosition({2, 3, 0});
  engine::GameObject* star = engine::GameObject::Create("Zvezdica");
  star->transform().SetParent(&bar->transform());
  star->transform().setPosition({-2, -3, 0});
  star->AddComponent<ZvezdicaLevelEfekat>();
  Frames(1);
  auto* fly = star->GetComponent<ZvezdicaLevelEfekat>();
  ASSERT_NE(fly, nullptr);
  EXPECT_TRUE(fly->move);
  EXPECT_EQ(fly->targetTrans.get(), target);
  Seconds(0.25);
  // The curve parameter runs from 0 to 1 over half a second, so a quarter second gives 0.5. The
  // tolerance of 0.05 allows 25 ms of frame rounding.
  EXPECT_NEAR(fly->BezierTime, 0.5f, 0.05f);
  EXPECT_FALSE(charge->rotateStar);
  Seconds(0.3);
  // 0.55 s have passed, just over the flight time: the star has left the bar's children, and only
  // now is the bar told to spin.
  EXPECT_EQ(bar->transform().Find("Zvezdica"), nullptr);
  EXPECT_TRUE(charge->rotateStar);
  // Both control points are c, so at 0.5 the weights are 1/8 for each end and 3/8 + 3/8 = 3/4 for
  // c. That gives x = 0.75 + 0.5 = 1.25 and y = 1.5.
  const engine::Vector3 p0{0, 0, 0}, c{1, 2, 0}, p3{4, 0, 0};
  const engine::Vector3 mid = ZvezdicaLevelEfekat::CalculateCubicBezierPoint(0.5f, p0, c, c, p3);
  EXPECT_NEAR(mid.x, 0.75f * 1 + 0.125f * 4, 1e-5);
  EXPECT_NEAR(mid.y, 0.75f * 2, 1e-5);
}

TEST_F(LevelUpDialog, TheStarHolderReturnsToItsFirstPlaceAndChangesParentByState) {
  engine::GameObject* centar = engine::GameObject::Create("Centar");
  engine::GameObject* mesto = engine::GameObject::Create("Mesto");
  mesto->transform().SetParent(&centar->transform());
  engine::GameObject* dijalog = engine::GameObject::Create("Dijalog");
  engine::GameObject* mesto2 = engine::GameObject::Create("Mesto2");
  mesto2->transform().SetParent(&dijalog->transform());
  engine::GameObject* o = engine::GameObject::Create("Holder");
  // Set before the component is added, because this is the place it has to remember.
  o->transform().setLocalPosition({1, 2, 3});
  auto* h = o->AddComponent<ZvezdaHolderLevelUp>();
  h->centerPosition = mesto;
  h->dialogPosition2 = mesto2;
  h->SetState(3);
  EXPECT_EQ(o->transform().parent(), &dijalog->transform());
  h->SetState(1);
  // State 1 leaves the parent as it was; of the states tried here, 3 and 0 change it. The new
  // parent is the parent of the given place, not the place itself.
  EXPECT_EQ(o->transform().parent(), &dijalog->transform());
  h->SetState(0);
  EXPECT_EQ(o->transform().parent(), &centar->transform());
  // Switching the holder off and on must undo the move to 5, 5, 5 and bring back the remembered
  // local position.
  o->SetActive(false);
  o->transform().setLocalPosition({5, 5, 5});
  o->SetActive(true);
  EXPECT_FLOAT_EQ(o->transform().localPosition().x, 1);
  EXPECT_FLOAT_EQ(o->transform().localPosition().z, 3);
}

}  // namespace
