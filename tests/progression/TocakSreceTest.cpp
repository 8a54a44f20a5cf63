// The wheel of fortune on the real main scene (full screen 13): the field
// draw, the field a stop angle pays, Stop and close while it turns, the
// button states after collecting, another spin, the hint hand and the
// spin-again caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/AktivirajRukuNaStopDugme.h"
#include "progression/CentrirajSpinAgainDugme.h"
#include "progression/PodesavanjePoljaNaTocku.h"
#include "progression/tocakSrece.h"
#include "progression/wheeloffortune.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using K = Konstante;
using Tip = PodesavanjePoljaNaTocku::TipPoljaNagrade;
const std::string kWheel = "FullScreenEkrani/13.TocakSreceEkran";

// Two components share the work: the one on the wheel object turns it and handles the buttons, and
// the one on the screen draws the fields, pays the prize and switches the button sets. A normal
// run goes from turning, through Stop and slowing, to the payment, then to collecting. Most tests
// follow that run and read the visible button set to see how far it has come. Reopening the screen
// begins a new run.
class Wheel : public GlavnaScenaFixture {
 protected:
  static tocakSrece* Prize() { return At(kWheel)->GetComponent<tocakSrece>(); }
  static wheeloffortune* Spin() { return At(kWheel + "/Tocak")->GetComponent<wheeloffortune>(); }
  // The visible button set tells the stage of the run: 0 turning, 1 slowing, 2 paid, 3 or 4
  // collected with or without a video on offer. It is -1 when none is shown.
  static int State() {
    for (int i = 0; i < 5; ++i)
      if (Shown(kWheel + "/Dugmici/Stanje" + std::to_string(i))) return i;
    return -1;
  }
  // An ASSERT in a helper leaves only the helper, so after a failure here the calling test still
  // goes on.
  void OpenTurning() {
    nav()->UpaliWheelOfFortuneEkran();
    Seconds(0.2);
    ASSERT_TRUE(Shown(kWheel));
    ASSERT_TRUE(Spin()->okreciTocak);
  }
  // Stop pressed and the wheel run until it rests.
  void StopAndRest() {
    Spin()->KlikNa2DObjekat("StopDugme");
    // The limit of 600 frames turns a wheel that never rests into a failed test instead of an
    // endless loop.
    for (int i = 0; i < 600 && Spin()->okreciTocak; ++i) Frames(1);
    ASSERT_FALSE(Spin()->okreciTocak);
  }
};

TEST_F(Wheel, EveryDrawPutsCoinsAndDiamondsInTheirRangesOnTheirFields) {
  for (uint64_t seed = 0; seed < 200; ++seed) {
    // A fixed seed makes a failing draw repeatable, and the trace names both the seed and the
    // field.
    engine::Random::Seed(seed);
    Prize()->PodesiPolja();
    for (int k = 0; k < 8; ++k) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " field " + std::to_string(k));
      PodesavanjePoljaNaTocku* f = Prize()->polja[static_cast<size_t>(k)].get();
      int amount = f->VratiKolicinuNagrade();
      // The currency belongs to the field's position and is not drawn: 2, 5 and 7 hold diamonds in
      // each draw, the other five coins.
      bool diamonds = k == 2 || k == 5 || k == 7;
      EXPECT_EQ(f->VratiTipNagrade(), diamonds ? Tip::Dijamanti : Tip::Koini);
      if (diamonds) {
        EXPECT_TRUE(amount >= 1 && amount <= 9) << amount;
        EXPECT_TRUE(At(kWheel + "/Tocak/Polje" + std::to_string(k) + "/Dijamanti")->activeSelf());
      } else {
        EXPECT_TRUE(amount >= 100 && amount <= 199) << amount;
      }
    }
  }
}

TEST_F(Wheel, TheStopAnglePaysTheFieldUnderThePointer) {
  struct Case {
    float angle;
    int field;
  };
  // Eight fields of 45 degrees each, with the lower edge included: 44.9 is still field 0, 45 is
  // already field 1, and 100 / 45 gives 2. A slightly negative angle wraps round, so -0.1 counts
  // as 359.9 and lands on field 7.
  for (const Case& c : std::vector<Case>{{44.9f, 0}, {45, 1}, {359.9f, 7}, {-0.1f, 7}, {100, 2}}) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(tocakSrece::PoljeZaUgao(c.angle), c.field);
    OpenTurning();
    tocakSrece* prize = Prize();
    PodesavanjePoljaNaTocku* f = prize->polja[static_cast<size_t>(c.field)].get();
    int coins = K::brojKoina, diamonds = K::brojDijamanata;
    // Turning is switched off and the angle set by hand, with no frame in between, so the wheel
    // cannot drift off the edge being tested before the stop is handled.
    Spin()->okreciTocak = false;
    At(kWheel + "/Tocak")->transform().setLocalEulerAngles({0, 0, c.angle});
    Spin()->ZaustaviTocak();
    EXPECT_EQ(prize->redniBrojDobitneNagrade, c.field);
    bool paidDiamonds = f->VratiTipNagrade() == Tip::Dijamanti;
    EXPECT_EQ(K::brojKoina, coins + (paidDiamonds ? 0 : f->VratiKolicinuNagrade()));
    EXPECT_EQ(K::brojDijamanata, diamonds + (paidDiamonds ? f->VratiKolicinuNagrade() : 0));
    EXPECT_TRUE(Shown(kWheel + "/Nagrade"));
    EXPECT_TRUE(Shown(kWheel + (paidDiamonds ? "/Nagrade/Dijamanti" : "/Nagrade/Koini")));
    EXPECT_EQ(State(), 2);
    // Leaves the screen so that the next angle opens it anew with a turning wheel.
    nav()->UpaliPrethodnuSobu();
  }
}

TEST_F(Wheel, CloseStopsWhileDrivenDoesNothingWhileSlowingAndLeavesOncePaid) {
  OpenTurning();
  EXPECT_EQ(State(), 0);
  // On a driven wheel the close button acts as Stop. vrtiTocak drops at once, while okreciTocak
  // stays true until the wheel has come to rest.
  Spin()->KlikNa2DObjekat("CloseDugme");
  EXPECT_FALSE(Spin()->vrtiTocak);
  EXPECT_EQ(State(), 1);
  Spin()->KlikNa2DObjekat("CloseDugme");  // slowing: nothing
  EXPECT_TRUE(Shown(kWheel));
  EXPECT_TRUE(Spin()->okreciTocak);
  // Coins and diamonds are added together, since the field it stops on may pay either.
  int before = K::brojKoina + K::brojDijamanata;
  for (int i = 0; i < 600 && Spin()->okreciTocak; ++i) Frames(1);
  ASSERT_FALSE(Spin()->okreciTocak);
  EXPECT_GT(K::brojKoina + K::brojDijamanata, before);  // paid on stopping
  int paid = K::brojKoina + K::brojDijamanata;
  Spin()->KlikNa2DObjekat("CloseDugme");
  EXPECT_FALSE(Shown(kWheel));
  // Leaving after the payment must not pay a second time.
  EXPECT_EQ(K::brojKoina + K::brojDijamanata, paid);
}

TEST_F(Wheel, CollectShowsSpinAgainOnlyWithAVideoAndTheVideoStartsAnotherSpin) {
  for (bool video : {true, false}) {
    SCOPED_TRACE(video);
    OpenTurning();
    StopAndRest();
    EXPECT_EQ(State(), 2);
    // Set before collecting, because that click chooses between the two button sets by it.
    K::imaVideoReklame = video;
    Spin()->KlikNa2DObjekat("CollectDugme");
    EXPECT_TRUE(Prize()->mozeDaIzadje);
    EXPECT_EQ(State(), video ? 3 : 4);
    nav()->UpaliPrethodnuSobu();
  }
  OpenTurning();
  StopAndRest();
  K::imaVideoReklame = true;
  Spin()->KlikNa2DObjekat("CollectDugme");
  // Sent by name to the screen object, so the handler must keep this name. It resets the buttons
  // and the permission to leave at once, but the wheel starts only after a short delay, hence the
  // wait below.
  At(kWheel)->SendMessage("OdgledaoJeVideo");
  EXPECT_EQ(State(), 0);
  EXPECT_FALSE(Prize()->mozeDaIzadje);
  EXPECT_FALSE(Spin()->okreciTocak);
  Seconds(0.12);
  EXPECT_TRUE(Spin()->okreciTocak);
  EXPECT_TRUE(Spin()->vrtiTocak);
  K::imaVideoReklame = false;
}

TEST_F(Wheel, TheHintHandComesAfterHalfASecondTheFirstTimeAndTwoSecondsLater) {
  // With the key missing the first showing counts as the first ever. The second pass depends on
  // the key the first one stored, so the order of the cases matters.
  PlayerPrefs::DeleteKey("PrikazivaoRukuNaTocakSrece");
  const std::string hand = kWheel + "/Dugmici/Stanje0/StopDugme/Ruka";
  struct Case {
    double hiddenAt, shownAt;
  };
  for (const Case& c : std::vector<Case>{{0.4, 0.6}, {1.9, 2.1}}) {
    SCOPED_TRACE(c.shownAt);
    nav()->UpaliWheelOfFortuneEkran();
    Seconds(c.hiddenAt);
    EXPECT_FALSE(Shown(hand));
    // Waits only for the remainder, 0.2 s in both cases, so the times in the table count from
    // opening.
    Seconds(c.shownAt - c.hiddenAt);
    EXPECT_TRUE(Shown(hand));
    EXPECT_TRUE(PlayerPrefs::HasKey("PrikazivaoRukuNaTocakSrece"));
    nav()->UpaliPrethodnuSobu();
  }
}

TEST_F(Wheel, ALongSpinAgainCaptionPlacesTheIconAsIfFiveHundredWide) {
  const std::string natpis = kWheel + "/Dugmici/Stanje3/Natpis";
  auto* centre = At(natpis)->GetComponent<CentrirajSpinAgainDugme>();
  auto* caption = At(natpis + "/Tekst")->GetComponent<engine::RectTransform>();
  auto* icon = At(natpis + "/Ikonica")->GetComponent<engine::RectTransform>();
  engine::Vector2 start = caption->anchoredPosition();
  centre->spinAgainText->text = std::string(200, 'W');
  // Makes sure the text really passes the limit, otherwise the positions below would not test it.
  ASSERT_GT(CentrirajSpinAgainDugme::SirinaTeksta(*centre->spinAgainText), 500.0f);
  centre->Update();
  EXPECT_FLOAT_EQ(caption->anchoredPosition().x, start.x - 36.5f);
  // The icon sits half the capped width to the right of the caption, plus 49. For a start at 0 the
  // caption goes to -36.5 and the icon to 250 - 36.5 + 49 = 262.5.
  EXPECT_FLOAT_EQ(icon->anchoredPosition().x, 250 + start.x - 36.5f + 49);
  // A second text starts again from the first position.
  centre->spinAgainText->text = std::string(300, 'W');
  // The shift is measured from the stored first position. Measured from the current one, a second
  // update would move the caption to 73 left of the start.
  centre->Update();
  EXPECT_FLOAT_EQ(caption->anchoredPosition().x, start.x - 36.5f);
}

}  // namespace
