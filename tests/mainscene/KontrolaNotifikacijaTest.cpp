// Call-back notifications: what a booking pass books and when (the need that
// runs out first, the daytime shift, the spacing, the night moves, the
// shortest delay), the framed texts, the switch, and the cancel on resume.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Konstante.h"
#include "core/Lokalizacija.h"
#include "core/MiscellaneousHelper.h"
#include "core/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/values/DateTime.h"
#include "engine/values/WallClock.h"
#include "mainscene/Emojis.h"
#include "mainscene/KontrolaNotifikacija.h"
#include "mainscene/NotificationController.h"
#include "platform/Notifications.h"
#include "platform/Permissions.h"
#include "tests/core/StoreFixture.h"

using K = Konstante;
using Emoji = Emojis::EmojiType;

namespace {

constexpr int kOffset = 3600;  // the phone's zone: UTC+1

// Local wall-clock reading of 2026-12-DAY as UTC microseconds.
int64_t Local(int day, int h, int m, int s = 0) {
  // Ticks count 100 ns, so the division by 10 gives microseconds. The reading is built as UTC and
  // the zone is then subtracted: Local(26, 10, 0) is 09:00 UTC. The result of Make is used
  // unchecked, so pass only a day and time that exist.
  auto t = engine::DateTime::Make(2026, 12, day, h, m, s, 0, engine::DateTimeKind::Utc);
  return (t->Ticks() - engine::DateTime::UnixEpochTicks) / 10 - int64_t{kOffset} * 1'000'000;
}

// Books against the offline notification recorder with a clock that moves only when told to, so a
// fire time can be compared to the microsecond.
class CallBacks : public StoreFixture {
 protected:
  KontrolaNotifikacija* k = nullptr;

  void SetUp() override {
    StoreFixture::SetUp();
    engine::WallClock::SetFixedOffset(kOffset);
    // Ten in the morning is well inside the daytime hours, so no booking is moved unless a case
    // sets another time.
    engine::WallClock::Set(Local(26, 10, 0));
    platform::Notifications().RegisterChannel({NotificationController::kKanal, "Purrnova", "", 4});
    platform::OfflinePermissionsOrNull()->SetGranted(NotificationController::kDozvola, true);
    engine::GameObject::Create("MiscellaneousHelper")->AddComponent<MiscellaneousHelper>();
    engine::GameObject::Create("NotificationController")->AddComponent<NotificationController>();
    auto* o = engine::GameObject::Create("KontrolaNotifikacija");
    auto* emojis = o->AddComponent<Emojis>();
    // The emoji list is indexed by text number. Both hunger texts, 5 and 6, get an entry because a
    // booking may pick either one.
    emojis->notifEmotikoni.resize(36);
    emojis->notifEmotikoni[5] = {"gladna", {Emoji::hamburger}, {Emoji::slice_of_pizza}};
    emojis->notifEmotikoni[6] = {"gladna", {Emoji::hamburger}, {Emoji::slice_of_pizza}};
    k = o->AddComponent<KontrolaNotifikacija>();
    // The step comes before the meters are filled, so the values below replace whatever the start
    // steps put there.
    engine::Runtime::Step(1.0 / 60);  // start steps
    // Every meter full and slow: nothing runs out soon unless a case says so.
    k->energijaSpavacaSoba = 100;
    k->energijaDnevnaSoba = k->energijaKuhinjaSoba = k->energijaKupatiloSoba = 100;
    k->trenutnaVrednostCistoce = k->trenutnaVrednostCistoceZuba = 100;
    k->sekundeZaSmanjenjeSpavaca = k->sekundeZaPovecanjeSpavaca = 1000;
    k->sekundeZaSmanjenjeDnevna = k->sekundeZaSmanjenjeKupatilo = 1000;
    k->sekundeZaSmanjenjeCistoce = 2000;
    // Hunger is the quickest need here: a full meter lasts 100 x 20 = 2000 s, while the toilet
    // lasts 100 x 1000 s.
    k->sekundeZaSmanjenjeKuhinja = 20;
    // The flag is static and one case sets it, so it is put back to awake for each case.
    K::spavaAvatar = false;
  }

  // She came in an hour before `now` (the need meters write this on entry).
  static void CameIn() {
    // The clock goes back an hour only to write the stored text, then returns. Called at 20:30 it
    // stores 19:30 and leaves 20:30 on the clock, so set the clock before calling this.
    engine::WallClock::Advance(-3600);
    PlayerPrefs::SetString("VremeUlazaNotifikacije", engine::DateTime::Now().ToStoredText());
    engine::WallClock::Advance(3600);
  }
  // Returns a copy of the first pending notification with this id, or nullopt when there is none.
  static std::optional<platform::LocalNotification> Booked(int id) {
    for (auto& n : platform::OfflineNotificationsOrNull()->Booked())
      if (n.id == id) return n;
    return std::nullopt;
  }
  // Gives -1 for an id that is not booked, so a comparison with an expected time fails plainly
  // instead of reading an empty optional.
  static int64_t Fires(int id) {
    auto n = Booked(id);
    return n ? n->fireUtcMicros : -1;
  }
  static size_t Count() { return platform::OfflineNotificationsOrNull()->Booked().size(); }
};

TEST_F(CallBacks, TheNeedThatRunsOutFirstIsBookedAtItsTimeOrAtNineWhenThatFallsAtNight) {
  struct Case {
    const char* name;
    int h, m;
    int fullness, toilet, toiletPeriod;
    int64_t hungerAt;
  } cases[] = {
      // 10 x 20 s: 200 s, still in the day.
      {"hunger in 200 s at 20:30", 20, 30, 10, 100, 1000, Local(26, 20, 33, 20)},
      // 540 x 20 s = 3 h: 21 + 3 lies past 21, so 09:00 the next day.
      {"three hours from 21:50", 21, 50, 540, 100, 1000, Local(27, 9, 0)},
      // Equal toilet and hunger times: hunger wins.
      {"a tie with the toilet", 12, 0, 10, 10, 20, Local(26, 12, 3, 20)},
  };
  // The cases share one fixture: stored times and bookings from the previous case must go first,
  // or they would affect the spacing of this one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteAll();
    platform::Notifications().CancelAll();
    engine::WallClock::Set(Local(26, c.h, c.m));
    CameIn();
    k->energijaKuhinjaSoba = c.fullness;
    k->energijaKupatiloSoba = c.toilet;
    k->sekundeZaSmanjenjeKupatilo = c.toiletPeriod;
    k->ZakaziSveNotifikacije();
    // Id 104 is hunger and 111 the toilet. Only the need that runs out first is booked, so the
    // other must be absent.
    EXPECT_EQ(Fires(104), c.hungerAt);
    EXPECT_FALSE(Booked(111));
    // The awake sleep notification comes too, and the fixed reminders.
    EXPECT_TRUE(Booked(105));
    // These are 10, 14 and 30 days in microseconds, counted from the booking. The night move does
    // not touch them: in the 21:50 case they stay at 21:50.
    EXPECT_EQ(Fires(101), engine::WallClock::NowUtcMicros() + 864'000'000'000);
    EXPECT_EQ(Fires(102), engine::WallClock::NowUtcMicros() + 1'209'600'000'000);
    EXPECT_EQ(Fires(103), engine::WallClock::NowUtcMicros() + 2'592'000'000'000);
    EXPECT_EQ(Fires(120), engine::WallClock::NowUtcMicros() + 60'000'000);  // 30 s asked, 60 s booked
  }
  // The text: the hunger text of the stored language framed by its emoji.
  auto n = Booked(104);
  ASSERT_TRUE(n);
  EXPECT_EQ(n->title, "Purrnova");
  EXPECT_EQ(n->channel, "purrnova");
  // The loop wiped the store and nothing here sets a language, so the English texts are expected.
  Lokalizacija::Citac en(KontrolaNotifikacija::kFolder, "Engleski");
  // The first emoji is followed by a space, but no space is added between the text and the closing
  // emoji. Either hunger text is accepted.
  std::string five = "\U0001F354 " + en.Nadji(5).tekst + "\U0001F355 ";
  std::string six = "\U0001F354 " + en.Nadji(6).tekst + "\U0001F355 ";
  EXPECT_TRUE(n->text == five || n->text == six) << n->text;
}

// 60 missing points at 9 s each end at 06:09, which is still night, so the rested notification 106
// moves to 09:00. The awake notification 105 must not come as well.
TEST_F(CallBacks, AsleepAtSixSheIsRestedAtNineAndNoNeedIsBooked) {
  engine::WallClock::Set(Local(26, 6, 0));
  K::spavaAvatar = true;
  k->energijaSpavacaSoba = 40;
  k->sekundeZaPovecanjeSpavaca = 9;  // 60 x 9 = 540 s, before nine
  // One point of food would run out in 20 s, so a missing 104 can only come from her being asleep.
  k->energijaKuhinjaSoba = 1;
  k->ZakaziSveNotifikacije();
  EXPECT_EQ(Fires(106), Local(26, 9, 0));
  EXPECT_FALSE(Booked(105));
  EXPECT_FALSE(Booked(104));
}

// Unlike the need times above, which land on 09:00 exactly, a time moved here keeps its minutes:
// 23:15 becomes 09:15 the next day and 07:40 becomes 09:40 the same day. The 30 s delay is raised
// to 60 s.
TEST_F(CallBacks, SpacedTimesAreMovedOutOfTheNight) {
  struct Case {
    int h, m, delay;
    int64_t at;
  } cases[] = {{23, 0, 900, Local(27, 9, 15)}, {7, 30, 600, Local(26, 9, 40)}, {12, 0, 30, Local(26, 12, 1)}};
  for (const auto& c : cases) {
    // Nothing is cancelled between cases, so the check also relies on a new booking under id 104
    // replacing the old one.
    PlayerPrefs::DeleteAll();
    engine::WallClock::Set(Local(26, c.h, c.m));
    k->ZakaziFinalnuNotifikaciju(5, c.delay, 104);
    EXPECT_EQ(Fires(104), c.at) << c.h << ":" << c.m;
  }
}

TEST_F(CallBacks, ANeedWantedBeforeTheHoldBackEndsWaitsForIt) {
  // Each stored moment is written by moving the clock there and storing Now. The order of events
  // is last booking 10:00, arrival 11:00, present 12:00, hold-back end 12:10.
  engine::WallClock::Set(Local(26, 12, 0));
  CameIn();
  // Booked last before she came in, held back until 12:10.
  engine::WallClock::Set(Local(26, 10, 0));
  PlayerPrefs::SetString("VremeNotifikacije", engine::DateTime::Now().ToStoredText());
  engine::WallClock::Set(Local(26, 12, 10));
  PlayerPrefs::SetString("ZabranaNotifikacije", engine::DateTime::Now().ToStoredText());
  engine::WallClock::Set(Local(26, 12, 0));
  // Wanted in 120 s, at 12:02, which is before the hold-back ends, so it fires at 12:10 instead.
  k->ZakaziFinalnuNotifikaciju(18, 120, 111);
  EXPECT_EQ(Fires(111), Local(26, 12, 10));
  // The next one is held back 15 minutes more.
  auto zabrana = engine::DateTime::ParseStored(PlayerPrefs::GetString("ZabranaNotifikacije"));
  // Counted from the new fire time, not from the present: 12:10 plus 15 minutes is 12:25.
  EXPECT_EQ(zabrana->ToLocalTime().Minute(), 25);
}

// Each flag is turned off while the other is on, which shows that either one alone blocks booking.
// The last pass, with both on, proves that the same meters do book.
TEST_F(CallBacks, NothingIsBookedWhileTheSwitchIsOffOrTheGameHasSteppedAside) {
  k->energijaKuhinjaSoba = 1;
  K::notifDozvojene = false;
  k->ZakaziSveNotifikacije();
  EXPECT_EQ(Count(), 0u);
  K::notifDozvojene = true;
  K::moguNotifikacije = false;
  k->ZakaziSveNotifikacije();
  EXPECT_EQ(Count(), 0u);
  K::moguNotifikacije = true;
  k->ZakaziSveNotifikacije();
  EXPECT_GT(Count(), 0u);
}

TEST_F(CallBacks, WithoutThePermissionOnNewPhonesNothingIsBooked) {
  // SetUp granted this permission. Without it even the fixed reminders stay out, so the count is
  // zero.
  platform::OfflinePermissionsOrNull()->SetGranted(NotificationController::kDozvola, false);
  k->ZakaziSveNotifikacije();
  EXPECT_EQ(Count(), 0u);
}

TEST_F(CallBacks, AResumeCancelsEverythingBookedAndSaysWhatOpenedTheGame) {
  k->ZakaziSveNotifikacije();
  // Without something booked first, the zero count after the resume would prove nothing.
  ASSERT_GT(Count(), 0u);
  // The argument is the paused state, so false is the return to the game.
  NotificationController::instance->OnApplicationPause(false);
  EXPECT_EQ(Count(), 0u);
  EXPECT_EQ(NotificationController::instance->GetInfoOfNotificationWhichOpenedTheApp(), "no notification");
  // The opening notification is planted by hand. The answer is its intentData, not its id or text.
  platform::LocalNotification opened;
  opened.id = 104;
  opened.intentData = "kuhinja";
  platform::OfflineNotificationsOrNull()->SetOpenedBy(opened);
  EXPECT_EQ(NotificationController::instance->GetInfoOfNotificationWhichOpenedTheApp(), "kuhinja");
}

// The table keeps each emoji as percent-encoded UTF-8, and DecodeFromUtf8_Android turns that into
// characters. The flag and the keycap are each made of two code points, which must both survive in
// order.
TEST_F(CallBacks, EveryEmojiOfTheDocumentDecodesToItsCharacters) {
  auto* e = Emojis::emojisInstance.get();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->VratiEmoji(Emoji::grinning_face_with_smiling_eyes), "%F0%9F%98%81");
  EXPECT_EQ(KontrolaNotifikacija::DecodeFromUtf8_Android(e->VratiEmoji(Emoji::lockDeff)), "\U0001F512");
  EXPECT_EQ(KontrolaNotifikacija::DecodeFromUtf8_Android(
                e->VratiEmoji(Emoji::regional_indicator_symbol_letter_d_regional_indicator_symbol_letter_e)),
            "\U0001F1E9\U0001F1EA");
  EXPECT_EQ(KontrolaNotifikacija::DecodeFromUtf8_Android(e->VratiEmoji(Emoji::digit_eight_combining_enclosing_keycap)),
            "8\u20E3");
  // Asserted because the next lines index the list. Entry 823 is the last with characters and 824
  // is an empty one at the end.
  ASSERT_EQ(e->pomocniVelikiString.size(), 825u);
  EXPECT_EQ(e->pomocniVelikiString[823], "\U0001F567");
  EXPECT_EQ(e->pomocniVelikiString[824], "");
}

}  // namespace
