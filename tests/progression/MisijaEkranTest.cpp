// The missions screen on the real main scene: which rows it shows for the
// stored marks, what a collect tap pays and how the rows close up after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "progression/KontrolaZadataka.h"
#include "progression/MisijaEkran.h"
#include "progression/MisijeGlavnaKontrola.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using K = Konstante;
using M = MisijeGlavnaKontrola;

// The screen is driven by stored marks: "zadatak" plus the row index says done, "pokupioNagradu"
// plus the index says collected. Tests write the marks first, then call Show, which picks the rows
// anew, and read the result back from the list's children.
class MissionScreen : public GlavnaScenaFixture {
 protected:
  static std::string Red(int i) { return std::to_string(i); }
  // Marks rows 0 up to but not including upTo as both done and collected. It only adds marks, so
  // repeated calls must go upwards, and 0 writes nothing.
  static void Collected(int upTo) {
    for (int i = 0; i < upTo; ++i) {
      PlayerPrefs::SetString("zadatak" + Red(i), "ispunjen");
      PlayerPrefs::SetString("pokupioNagradu" + Red(i), "sss");
    }
  }
  static void Done(int row) { PlayerPrefs::SetString("zadatak" + Red(row), "ispunjen"); }
  void Show() {
    // The choice of rows reads the stored marks, so it is renewed before the screen opens; the
    // frames afterwards let the list be built.
    KontrolaZadataka::kontrolaMisija->PodesiMisije();
    nav()->UpaliMisijeEkran();
    Frames(2);
  }
  static MisijaEkran* Screen() { return At("FullScreenEkrani/MisijeEkran")->GetComponent<MisijaEkran>(); }
  // The rows top to bottom, by the row index in their names.
  static std::vector<std::string> Rows() {
    std::vector<std::pair<float, std::string>> rows;
    engine::Transform& lista = At("FullScreenEkrani/MisijeEkran/Lista")->transform();
    for (int i = 0; i < lista.childCount(); ++i) {
      engine::GameObject& o = lista.GetChild(i)->gameObject();
      // Height falls down the list, so the negated y sorts the top row first. A destroyed row may
      // still hang in the list and is skipped. The row index is what follows the first 11
      // characters of the name.
      if (!o.destroyed()) rows.push_back({-o.transform().localPosition().y, o.name().substr(11)});
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> out;
    for (auto& r : rows) out.push_back(r.second);
    return out;
  }
  // The rows' heights from the top, in steps of the row spacing.
  static std::vector<float> Slots() {
    // A row at the starting height gives 0, one spacing below it 1, and so on. A gap left by a
    // removed row would show as a missing number.
    auto* k = KontrolaZadataka::kontrolaMisija.get();
    std::vector<float> out;
    engine::Transform& lista = At("FullScreenEkrani/MisijeEkran/Lista")->transform();
    for (int i = 0; i < lista.childCount(); ++i)
      out.push_back((k->YPoz - lista.GetChild(i)->localPosition().y) / k->razmakRedova);
    std::sort(out.begin(), out.end());
    return out;
  }
  void Collect(int row) { Screen()->KlikNa2DObjekat("CollectDugme" + Red(row)); }
};

TEST_F(MissionScreen, ItShowsTheFirstThreeUncollectedRowsOrFewerAndNoneWhenAllAreCollected) {
  struct Case {
    int collected;
    std::vector<std::string> rows;
  };
  int all = M::kontrolaMisija->UkupanBrojMisija();
  // The counts rise because the marks add up within the test. With two rows left, only two are
  // shown, and with none left the list is empty.
  for (const Case& c : std::vector<Case>{{1, {"1", "2", "3"}}, {all - 2, {Red(all - 2), Red(all - 1)}}, {all, {}}}) {
    SCOPED_TRACE(c.collected);
    Collected(c.collected);
    Show();
    EXPECT_EQ(Rows(), c.rows);
    // Leaving the screen must clear its rows, or the next case would find the old ones beside the
    // new.
    nav()->UpaliPrethodnuSobu();
    Frames(2);
    EXPECT_TRUE(Rows().empty());
  }
}

TEST_F(MissionScreen, CollectingTheMiddleRowPaysItAndLaysTheRestOutFromTheTopWithTheFourth) {
  Done(1);
  Collected(1);
  Show();
  ASSERT_EQ(Rows(), (std::vector<std::string>{"1", "2", "3"}));
  int coins = K::brojKoina;
  Collect(2);  // not done: nothing to pay
  // The wait gives a wrong payment time to show up, and also keeps this refused tap from blocking
  // the next one.
  Seconds(1);
  EXPECT_FALSE(PlayerPrefs::HasKey("pokupioNagradu2"));
  Collect(1);
  // The row stays while its reward is still being paid; only after the further second have the
  // marks, the coins and the layout changed.
  Seconds(0.3);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1", "2", "3"}));  // still paying
  Seconds(1);
  EXPECT_TRUE(PlayerPrefs::HasKey("pokupioNagradu1"));
  EXPECT_EQ(K::brojKoina, coins + M::kontrolaMisija->spisakZadataka[1].kolicinaNagrade);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"2", "3", "4"}));
  // Rows 2 and 3 have moved up to slots 0 and 1, and row 4 has come in at slot 2.
  EXPECT_EQ(Slots(), (std::vector<float>{0, 1, 2}));
  // The next choice of active rows takes the fourth in.
  EXPECT_TRUE(M::kontrolaMisija->spisakZadataka[4].aktivnaMisija);
  EXPECT_FALSE(M::kontrolaMisija->spisakZadataka[1].aktivnaMisija);
}

TEST_F(MissionScreen, WithTwoLeftCollectingOneLeavesOneAndASecondTapWithinHalfASecondDoesNothing) {
  int all = M::kontrolaMisija->UkupanBrojMisija();
  Collected(all - 2);
  Done(all - 2);
  Done(all - 1);
  Show();
  int diamonds = K::brojDijamanata;
  Collect(all - 2);
  // Three frames are well within the half second, so the second tap is dropped although its row is
  // done. The later checks show that it is not carried out afterwards either.
  Frames(3);
  Collect(all - 1);
  Seconds(1.5);
  EXPECT_TRUE(PlayerPrefs::HasKey("pokupioNagradu" + Red(all - 2)));
  EXPECT_FALSE(PlayerPrefs::HasKey("pokupioNagradu" + Red(all - 1)));
  EXPECT_EQ(K::brojDijamanata, diamonds + M::kontrolaMisija->spisakZadataka[static_cast<size_t>(all - 2)].kolicinaNagrade);
  EXPECT_EQ(Rows(), (std::vector<std::string>{Red(all - 1)}));
}

// Collecting pays only a done row that was not collected, whoever asks.
TEST_F(MissionScreen, CollectPaysOnlyADoneUncollectedRow) {
  // Row 0 is done but not collected: the call with 0 below writes no marks.
  Done(0);
  Collected(0);
  auto* k = KontrolaZadataka::kontrolaMisija.get();
  int coins = K::brojKoina;
  EXPECT_FALSE(k->PokupiNagraduZaMisiju(1));                                 // not done
  // The row count is the first index past the end. Here and for -1 the call must answer false
  // without reading the table.
  EXPECT_FALSE(k->PokupiNagraduZaMisiju(M::kontrolaMisija->UkupanBrojMisija()));  // no such row
  EXPECT_FALSE(k->PokupiNagraduZaMisiju(-1));
  EXPECT_TRUE(k->PokupiNagraduZaMisiju(0));
  EXPECT_FALSE(k->PokupiNagraduZaMisiju(0));  // collected already
  // Five calls, one payment: the refused ones before and after must leave the coins alone.
  EXPECT_EQ(K::brojKoina, coins + M::kontrolaMisija->spisakZadataka[0].kolicinaNagrade);
  EXPECT_FALSE(PlayerPrefs::HasKey("pokupioNagradu1"));
}
}  // namespace
