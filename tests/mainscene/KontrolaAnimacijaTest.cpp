// The cat's animation driver over the real main scene and her animator:
// rows, the same-row restart, the tap block, and the idle chooser's cycles
// per need (rows, bubbles, counters, listening).
#include <gtest/gtest.h>

#include <string>

#include "care/KontrolaPranjaZuba.h"
#include "care/KuhinjaSoba.h"
#include "core/PermissionsController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Json.h"
#include "engine/core/SceneLoader.h"
#include "mainscene/DnevnaSoba.h"
#include "mainscene/InGameCrossPromoImages.h"
#include "mainscene/Komunikacija.h"
#include "platform/Device.h"
#include "platform/HostActivity.h"
#include "platform/Permissions.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using K = Konstante;
using Driver = GlavnaScenaFixture;
// Scene path of the object that carries her Animator; animator() below depends on it.
const std::string kAvatar = "Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Avatar";
// The position in this list is the bubble number used in IdleCase::bubble, so the order matters: 4
// is GladnaBubble and 6 is PishkiBubble.
const char* kBubbles[] = {"Misao", "Neiskoriscen", "PrljaviZubiBubble", "PrljavaBubble", "GladnaBubble",
                          "UmornaBubble", "PishkiBubble", "NelaBubble", "PilvoBubble", "Tazo2Bubble",
                          "RuffkinBubble", "4.nativeAdFacebook"};

// Looked up on every call instead of being kept, so no pointer outlives the scene it came from.
engine::Animator& animator() { return *Driver::At(kAvatar)->GetComponent<engine::Animator>(); }
// The number the state machine sees. It can differ from trenutnaAnimacija's row: during a same-row
// restart it holds a code from 1000 to 1003 for a frame.
int Broj() { return animator().GetInteger("BrojAnimacije"); }
// The one main-scene bubble shown, -1 for none.
int ShownBubble() {
  int shown = -1;
  // The 12 must stay equal to the length of kBubbles. The search does not stop at a hit, so with
  // several bubbles shown the highest index is returned.
  for (int i = 0; i < 12; ++i)
    if (Driver::Shown(std::string("Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Bubbles/") + kBubbles[i])) shown = i;
  return shown;
}
// Clears the six need flags only; the idle counters are separate and keep their values.
void ClearNeeds() { K::smorenJe = K::gladanJe = K::pishkiMuSe = K::umoranJe = K::prljavJe = K::prljaviZubi = false; }

TEST_F(Driver, StartsIdlingAndTheStateMachineFollowsTheRow) {
  EXPECT_EQ(cat()->trenutnaAnimacija, 0);
  EXPECT_EQ(Broj(), 0);
  EXPECT_TRUE(animator().GetCurrentAnimatorStateInfo().IsName("0 Idle"));
  cat()->PustiAnimacijuBre(33);
  // The state machine moves to the new row's state when a frame is stepped, so the state is read
  // after one.
  Frames(1);
  EXPECT_TRUE(animator().GetCurrentAnimatorStateInfo().IsName("33 Stomak"));
  EXPECT_TRUE(K::zabranaKlika);  // a reaction forbids taps until it ends
  // Long enough for row 33 to end and an idle to take over, which is also when taps are allowed
  // again.
  Seconds(2.2);
  EXPECT_FALSE(K::zabranaKlika);
  int row = cat()->trenutnaAnimacija;
  EXPECT_TRUE(row == 0 || row == 1 || row == 77) << row;  // back to a standard idle
}

// Asking for the row already playing sends a code from 1000 to 1003 for one frame and then the row
// again, which makes the state start from its beginning.
TEST_F(Driver, AskingForTheCurrentRowRestartsItThroughTheNeedsRestartNumber) {
  struct Case {
    const char* name;
    bool pishki, umoran, smoren;
    int code;
  };
  // The rows also fix the order of the needs: with all three flags on, toilet wins with 1002;
  // tired and bored together give 1001; bored alone gives 1003.
  const Case cases[] = {{"no need", false, false, false, 1000},
                        {"toilet", true, true, true, 1002},
                        {"tired", false, true, true, 1001},
                        {"bored", false, false, true, 1003}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // From the second case on she is still on row 41, so this call is itself a restart; the frame
    // after it lets the number settle back to 41 before the request being measured.
    cat()->PustiAnimacijuBre(41);
    Frames(1);
    // All three flags are written for each case, before the second request, because that request
    // picks its code from them.
    K::pishkiMuSe = c.pishki;
    K::umoranJe = c.umoran;
    K::smorenJe = c.smoren;
    cat()->PustiAnimacijuBre(41);
    EXPECT_EQ(Broj(), c.code);
    Frames(1);
    EXPECT_EQ(Broj(), 41);
    EXPECT_TRUE(animator().GetCurrentAnimatorStateInfo().IsName("41 Mazenje"));
    // Within the first tenth of the state's length, so it has just begun.
    EXPECT_LT(animator().GetCurrentAnimatorStateInfo().normalizedTime, 0.1f);
  }
  // A row that does not restart is just applied again.
  cat()->niz_animacija[41].istaAnimacijaVisePuta = false;
  cat()->PustiAnimacijuBre(41);
  // Read with no frame in between, where a restart would still show its code. The last case left
  // her bored, so that code would be 1003.
  EXPECT_EQ(Broj(), 41);
}

TEST_F(Driver, ALingeringStylingRowOrNoRowIsReplacedByAnIdleWithinASecond) {
  // Sets the styling row directly, outside the styling room, where it may not stay.
  cat()->PustiAnimZaPracenjePrstom(46);
  Seconds(1.1);
  EXPECT_NE(Broj(), 46);
  cat()->PustiAnimZaPracenjePrstom(-1);
  Seconds(1.1);
  EXPECT_NE(Broj(), -1);
  // With the styling room active the same row is allowed to stay, so the same wait must now leave
  // 46 or its companion 48.
  K::dressUpSobaAktivna = true;
  cat()->PustiAnimZaPracenjePrstom(46);
  Seconds(1.1);
  EXPECT_TRUE(Broj() == 46 || Broj() == 48) << Broj();
}

// Flags and counters to the row, bubble and counter the next idle gives.
struct IdleCase {
  const char* name;
  void (*setup)();  // the need flags
  const char* room;  // opener: "" living room, "kitchen", "bedroom", "bath", "bathroom"
  // A pointer to member lets one table drive every need's own counter; the loop reads and writes
  // it through cat()->*c.counter.
  int KontrolaAnimacija::*counter;
  int before;
  int row;
  int bubble;  // -1 none
  // A 0 here after a higher start means that the cycle has wrapped round.
  int after;
};

// Goes through the real navigation so the room's own state is set. A name not listed here opens
// the living room, so table entries must be spelt exactly as in these comparisons.
void OpenRoom(KontrolaProtokaKrozEkrane* n, const std::string& room) {
  if (room == "kitchen") n->UpaliSobuKuhinju();
  else if (room == "bedroom") n->UpaliSobuSpavacu();
  else if (room == "bath") n->UpaliKupanjeSobu();
  else if (room == "bathroom") n->UpaliSobuKupatilo();
  else n->UpaliSobuDnevnu();
}

TEST_F(Driver, IdlesFollowTheNeedsInTheirCycles) {
  using A = KontrolaAnimacija;
  // Most setups switch on a lower need beside the one under test, which proves the order: toilet,
  // hunger, teeth, tiredness, boredom.
  auto toilet = [] { K::pishkiMuSe = K::gladanJe = true; };
  auto hungry = [] { K::gladanJe = K::prljaviZubi = true; };
  auto teeth = [] { K::prljaviZubi = K::umoranJe = true; };
  auto tired = [] { K::umoranJe = K::smorenJe = true; };
  auto bored = [] { K::smorenJe = true; };
  auto none = [] {};
  // Dirt has no idle cycle of its own here: it only changes the bubble of a standard idle, from 0
  // to 3 at count 4.
  auto dirty = [] { K::prljavJe = true; };
  // Reading a row: "toilet 1" starts brojIdlePiski at 1, expects row 10 with bubble 6 and leaves
  // the counter at 2. In the bathroom the row and counter are the same but no bubble opens. Some
  // rooms change more: "hungry 1" in the kitchen plays row 7 and wraps to 0, and "bored 1" in the
  // bath plays row 0 and keeps its counter at 1.
  const IdleCase cases[] = {
      {"toilet 0", toilet, "", &A::brojIdlePiski, 0, 10, -1, 1},
      {"toilet 1", toilet, "", &A::brojIdlePiski, 1, 10, 6, 2},
      {"toilet 1 in the bathroom", toilet, "bathroom", &A::brojIdlePiski, 1, 10, -1, 2},
      {"toilet 1 in the bath", toilet, "bath", &A::brojIdlePiski, 1, 10, -1, 2},
      {"toilet 2", toilet, "", &A::brojIdlePiski, 2, 11, -1, 3},
      {"toilet 3", toilet, "", &A::brojIdlePiski, 3, 10, -1, 4},
      {"toilet 4", toilet, "", &A::brojIdlePiski, 4, 10, -1, 0},
      {"hungry 0", hungry, "", &A::brojIdleGladan, 0, 3, -1, 1},
      {"hungry 1", hungry, "", &A::brojIdleGladan, 1, 3, 4, 2},
      {"hungry 1 in the bath", hungry, "bath", &A::brojIdleGladan, 1, 3, -1, 2},
      {"hungry 1 in the kitchen", hungry, "kitchen", &A::brojIdleGladan, 1, 7, -1, 0},
      {"hungry 2", hungry, "", &A::brojIdleGladan, 2, 4, -1, 0},
      {"hungry 2 in the kitchen", hungry, "kitchen", &A::brojIdleGladan, 2, 4, -1, 0},
      {"hungry 3", hungry, "", &A::brojIdleGladan, 3, 4, -1, 0},
      {"hungry 3 in the kitchen", hungry, "kitchen", &A::brojIdleGladan, 3, 7, -1, 0},
      {"dirty teeth 0", teeth, "", &A::brojIdlePrljaviZubi, 0, 0, -1, 1},
      {"dirty teeth 1", teeth, "", &A::brojIdlePrljaviZubi, 1, 0, 2, 2},
      {"dirty teeth 1 in the bath", teeth, "bath", &A::brojIdlePrljaviZubi, 1, 0, -1, 2},
      {"dirty teeth 2", teeth, "", &A::brojIdlePrljaviZubi, 2, 12, -1, 3},
      {"dirty teeth 3", teeth, "", &A::brojIdlePrljaviZubi, 3, 13, -1, 0},
      {"tired 0", tired, "", &A::brojIdleUmoran, 0, 8, -1, 1},
      {"tired 1", tired, "", &A::brojIdleUmoran, 1, 8, 5, 2},
      {"tired 1 in the bedroom", tired, "bedroom", &A::brojIdleUmoran, 1, 8, -1, 2},
      {"tired 2", tired, "", &A::brojIdleUmoran, 2, 9, -1, 0},
      {"bored 0", bored, "", &A::brojIdleSmoren, 0, 6, -1, 1},
      {"bored 1", bored, "", &A::brojIdleSmoren, 1, 6, 0, 0},
      {"bored 1 in the bath", bored, "bath", &A::brojIdleSmoren, 1, 0, -1, 1},
      {"standard 0", none, "", &A::brojIdleStandardan, 0, 0, -1, 1},
      {"standard 2", none, "", &A::brojIdleStandardan, 2, 77, -1, 3},
      {"standard 2 in the kitchen", none, "kitchen", &A::brojIdleStandardan, 2, 0, -1, 3},
      {"standard 4", none, "", &A::brojIdleStandardan, 4, 0, 0, 0},
      {"standard 4, dirty", dirty, "", &A::brojIdleStandardan, 4, 0, 3, 0},
      {"standard 4 in the bath", none, "bath", &A::brojIdleStandardan, 4, 0, -1, 5},
  };
  // Advert bubbles: the cross-promotion one, with every sibling installed, is the thought bubble.
  K::native_bubble_ads_onoff = false;
  K::cross_promo_bubble_ads_onoff = true;
  for (const auto& p : KontrolaAnimacija::paketiSestrinskihIgara()) platform::OfflineHost()->SetInstalled(p, true);
  // The living room greets her with an idle of its own each time it opens.
  At("SobeHUD/HUDDnevnaSoba")->GetComponent<DnevnaSoba>()->setEnabled(false);
  // So does the kitchen.
  At("SobeHUD/HUDKuhinjaSoba")->GetComponent<KuhinjaSoba>()->setEnabled(false);
  // The cross-promotion frame draws its picture from the same random source.
  At("SobeHUD/HUDDnevnaSoba/CrossPromo")->GetComponent<InGameCrossPromoImages>()->setEnabled(false);
  for (const IdleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Needs are cleared before the room opens and set after it, so the opening itself runs with
    // none.
    ClearNeeds();
    OpenRoom(nav(), c.room);
    c.setup();
    cat()->ResetujIdleBrojace();
    // A marker that a need idle must bring down to 0. It is written before the case's own counter,
    // so a standard case replaces it with its start value.
    cat()->brojIdleStandardan = 7;
    cat()->oblizivanje = false;
    cat()->*c.counter = c.before;
    // A row no case expects, so a leftover cannot pass for a result and no idle becomes a same-row
    // restart; neighbouring cases often share a row, such as 10.
    cat()->trenutnaAnimacija = 50;
    // Puts out the previous case's bubble, which would otherwise be found where none is expected.
    nav()->UgasiSveBubblove();
    cat()->PustiIdle("test");
    Frames(1);
    EXPECT_EQ(cat()->trenutnaAnimacija, c.row);
    EXPECT_EQ(Broj(), c.row);
    EXPECT_EQ(ShownBubble(), c.bubble);
    EXPECT_EQ(cat()->*c.counter, c.after);
    // Standard cases are left out because this counter is their own result, checked just above.
    if (c.counter != &A::brojIdleStandardan) {
      EXPECT_EQ(cat()->brojIdleStandardan, 0) << "need idles clear it";
    }
  }
}

TEST_F(Driver, StandardExtrasAlternateAndTheTeethSceneCycles) {
  ClearNeeds();
  int rows[2];
  for (int& r : rows) {
    // Both passes start from the same count, yet the rows differ (77, then 1), so the alternation
    // is remembered apart from this counter.
    cat()->brojIdleStandardan = 2;
    cat()->PustiIdle("test");
    r = cat()->trenutnaAnimacija;
  }
  EXPECT_EQ(rows[0], 77);
  EXPECT_EQ(rows[1], 1);

  // Sends PustiIdle into the toothbrushing cycle, which has its own counter, brojIdlePranjeZuba.
  K::uPranjeZubaJe = true;
  struct Step {
    bool dirty;
    int before, row, after;
  };
  // With clean teeth the cycle is 69, 73, 69, 74 and back to count 0. Dirty teeth put row 70 in
  // place of 73 and 74, while the counter moves on just the same.
  const Step steps[] = {{false, 0, 69, 1}, {false, 1, 73, 2}, {true, 1, 70, 2}, {false, 2, 69, 3},
                        {false, 3, 74, 0}, {true, 3, 70, 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.before);
    // The toothbrushing scene's own static flag, not the need flag K::prljaviZubi.
    KontrolaPranjaZuba::prljaviSuMuZubi = s.dirty;
    cat()->brojIdlePranjeZuba = s.before;
    cat()->PustiIdle("pranje");
    EXPECT_EQ(cat()->trenutnaAnimacija, s.row);
    EXPECT_EQ(cat()->brojIdlePranjeZuba, s.after);
  }
}
// Listening asks the hub for the microphone permission, which asks the
// first scene's permissions bridge.
Komunikacija* AddHub() {
  engine::GameObject::Create("PermissionsController")->AddComponent<PermissionsController>();
  return engine::GameObject::Create("Komunikacija")->AddComponent<Komunikacija>();
}

TEST_F(Driver, ListeningStartsOnlyWhenEveryGateIsOpen) {
  // Kept because the "no hub" case sets Komunikacija::instance to null and the following case has
  // to put it back.
  Komunikacija* hub = AddHub();
  engine::GameObject* slusanje = At("Sobe3D/TrideSve/Macka/Slusanje");
  struct Case {
    const char* name;
    void (*setup)();
    bool listens;
  };
  // Each case after the first closes exactly one gate, so a failure points to that gate.
  const Case cases[] = {
      {"open", [] {}, true},
      {"asleep", [] { K::spavaAvatar = true; }, false},
      {"music room", [] { K::uSobuZaMuzikuJe = true; }, false},
      {"level-up", [] { K::levelUpAktivan = true; }, false},
      {"recording", [] { K::blokirajPaljenjeKamereZbogSnimanja = true; }, false},
      {"no hub", [] { Komunikacija::instance = nullptr; }, false},
      {"no permission", [] { platform::OfflinePermissionsOrNull()->SetGranted("android.permission.RECORD_AUDIO", false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opens every gate again before the setup, so the one closed by the previous case cannot be
    // what stops her.
    K::spavaAvatar = K::uSobuZaMuzikuJe = K::levelUpAktivan = K::blokirajPaljenjeKamereZbogSnimanja = false;
    Komunikacija::instance = hub;
    platform::OfflinePermissionsOrNull()->SetGranted("android.permission.RECORD_AUDIO", true);
    c.setup();
    // Switched off first, so that being on afterwards can only come from this call.
    slusanje->SetActive(false);
    cat()->brojIdleSlusanje = 1;  // the next try is an even one
    cat()->blokirajSlusanje = false;
    cat()->UpaliSlusanje("test", false);
    EXPECT_EQ(slusanje->activeSelf(), c.listens);
  }
  // Odd tries listen only when every try may, and never right after a cycle.
  platform::OfflinePermissionsOrNull()->SetGranted("android.permission.RECORD_AUDIO", true);
  // The last case took away only the permission, so with that granted again every gate is open for
  // the tries below.
  slusanje->SetActive(false);
  // From 0 the next try is number 1, an odd one, and the false argument lets only even tries
  // listen.
  cat()->brojIdleSlusanje = 0;
  cat()->UpaliSlusanje("test", false);
  EXPECT_FALSE(slusanje->activeSelf());
  cat()->brojIdleSlusanje = 0;
  // Refused although true admits odd tries: the reason passed in is what stops her.
  cat()->UpaliSlusanje("Zavrsio Sapun", true);
  EXPECT_FALSE(slusanje->activeSelf());
  cat()->brojIdleSlusanje = 0;
  // The same count and argument with an ordinary reason do listen, which isolates the reason as
  // the cause above.
  cat()->UpaliSlusanje("test", true);
  EXPECT_TRUE(slusanje->activeSelf());
  slusanje->SetActive(false);
  // The counter is not reset here, so this try is even and true is passed as well; the refusal
  // again comes from the reason.
  cat()->UpaliSlusanje("izslushanje", true);
  EXPECT_FALSE(slusanje->activeSelf());
}

TEST_F(Driver, TheFirstStandardIdleDoesNotListenButTheNextDoes) {
  AddHub();
  ClearNeeds();
  platform::OfflinePermissionsOrNull()->SetGranted("android.permission.RECORD_AUDIO", true);
  engine::GameObject* slusanje = At("Sobe3D/TrideSve/Macka/Slusanje");
  // Works once: the first standard idle uses it up and stays silent.
  cat()->prviPutNemojDaSlusas = true;
  cat()->brojIdleStandardan = 0;
  cat()->PustiIdle("test");
  EXPECT_FALSE(slusanje->activeSelf());
  EXPECT_FALSE(cat()->prviPutNemojDaSlusas);
  // Put back to 0 so the second idle starts from the same standard count as the first.
  cat()->brojIdleStandardan = 0;
  cat()->PustiIdle("test");
  EXPECT_TRUE(slusanje->activeSelf());
}

// A row of the table lists its keys once; one it does not have fails the
// load instead of leaving the field at its default.
TEST(AnimationRows, AMisspeltKeyFailsTheLoadWithFileObjectAndKey) {
  auto spec = nlohmann::json::parse(R"({"name": "Macka", "components": [{"type": "KontrolaAnimacija",
      "niz_animacija": [{"ime_animacije": "0 Idle"}, {"ime_animacije": "3 Gladna", "brojka_animacie": 3}]}]})");
  std::string error;
  // The build returns null and the message names file, object, component, field and key. Items
  // count from zero, so "item 1" is the second row, "3 Gladna".
  EXPECT_EQ(engine::SceneLoader::BuildObject(spec, "scenes/main/Macka.json", error), nullptr);
  EXPECT_NE(error.find("scenes/main/Macka.json: Macka [KontrolaAnimacija]: field \"niz_animacija\": item 1: "
                       "unknown field brojka_animacie"),
            std::string::npos)
      << error;

  // The same spec is repaired in place, so the key's spelling is the only thing that changes
  // between the failing and the passing build.
  spec["components"][0]["niz_animacija"][1].erase("brojka_animacie");
  spec["components"][0]["niz_animacija"][1]["brojka_animacije"] = 3;
  auto macka = engine::SceneLoader::BuildObject(spec, "scenes/main/Macka.json", error);
  ASSERT_NE(macka, nullptr) << error;
  // A reference into the component, valid only while macka is alive.
  const auto& rows = macka->GetComponent<KontrolaAnimacija>()->niz_animacija;
  // Asserted, not just expected, because rows[1] is read next.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].ime_animacije, "3 Gladna");
  EXPECT_EQ(rows[1].brojka_animacije, 3);
  EXPECT_TRUE(rows[1].vraca_se_u_idle);  // left out: the default
}
}  // namespace
