// The desktop side of the phone's services: the ad card over the game, the
// notifier and web opener started without a shell, and the hooks present
// only while the window's services live.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "app/AdCardView.h"
#include "app/DesktopLaunch.h"
#include "app/WindowServices.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/ProcessState.h"
#include "engine/input/Input.h"
#include "platform/Ads.h"
#include "platform/Notifications.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/WebOpener.h"

using app::AdCardView;
using app::WindowServices;
using engine::Color32;
using engine::Vector2;
using platform::AdCard;
using platform::AdFormat;

namespace {
namespace fs = std::filesystem;

// Holds double quotes, a semicolon and a tilde, which a shell would act on. The tests expect it to
// arrive unchanged as one argument.
const std::string kShellTitle = "\"; rm -rf ~\"";

// mkdtemp writes the unique name over the X's in place, so it needs the string's own mutable
// buffer. If it fails, `path` stays empty. The destructor uses the error_code form of remove_all
// so that a failed removal does not throw.
struct TempDir {
  fs::path path;
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "purr-winsvc-XXXXXX").string();
    if (mkdtemp(tmpl.data())) path = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path Script(const std::string& name, const std::string& body, bool executable = true) const {
    fs::path p = path / name;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the mode is set and before a test runs the script.
    std::ofstream(p) << "#!/bin/sh\n" << body;
    chmod(p.c_str(), executable ? 0755 : 0644);
    return p;
  }
};

// What the services asked the desktop to start, instead of starting it.
struct Launches {
  // The function made by Desktop() captures `this`, so a Launches must stay in place and outlive
  // the WindowServices built from it. That is why the tests declare it first.
  struct Launch {
    std::string program;
    std::vector<std::string> args;
  };
  std::vector<Launch> seen;
  // What `launch` returns. With false the call is still recorded, so a test can tell a failed
  // start from one never tried.
  bool answer = true;
  WindowServices::Desktop Desktop(bool notifier = true, bool opener = true) {
    WindowServices::Desktop d;
    if (notifier) d.notifier = "/desk/notify-send";
    if (opener) d.opener = "/desk/xdg-open";
    d.launch = [this](const std::string& program, const std::vector<std::string>& args) {
      seen.push_back({program, args});
      return answer;
    };
    return d;
  }
};

// Exact colour match over the half-open rectangle. It does no clipping of its own, so callers pass
// rectangles that lie inside the target.
int CountColour(const engine::RenderTarget& t, Color32 c, engine::PixelRect r) {
  int n = 0;
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x) n += t.GetPixel(x, y) == c;
  return n;
}

// Copies the pixels out row by row. Two blocks of the same rectangle can then be compared even
// though the frame has been redrawn in between.
std::vector<Color32> Block(const engine::RenderTarget& t, engine::PixelRect r) {
  std::vector<Color32> out;
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x) out.push_back(t.GetPixel(x, y));
  return out;
}

// Converts to float before halving, so an odd size keeps its half: x 10 with width 45 gives 32.5.
Vector2 Centre(const engine::PixelRect& r) {
  return {static_cast<float>(r.x) + static_cast<float>(r.width) / 2,
          static_cast<float>(r.y) + static_cast<float>(r.height) / 2};
}

// A colour the card is expected not to draw with, so a single pixel of it left in the frame means
// the card did not cover that spot.
const Color32 kGame{255, 0, 255};
}  // namespace

TEST(AdCardView, CoversTheGameWithThePanelHeadlineCountdownAndCloseButton) {
  engine::RenderTarget frame(540, 960, false);
  frame.Clear(kGame);
  AdCardView view(AdCard{AdFormat::Rewarded, "Watch to the end", 5.0, true});
  view.Draw(frame);
  const engine::PixelRect all{0, 0, 540, 960};
  EXPECT_EQ(CountColour(frame, kGame, all), 0) << "the game shows through";
  EXPECT_EQ(frame.GetPixel(2, 2), AdCardView::kPanel);
  // The headline is drawn in white on the card.
  EXPECT_GT(CountColour(frame, {255, 255, 255}, {0, 480, 540, 200}), 50);

  auto button = view.CloseButton(540, 960);
  // A width of zero is how the view says there is no button, so this must hold before the position
  // is worth checking. The next two checks put its right and bottom edges no more than 40 pixels
  // short of the 540 by 960 corner.
  ASSERT_GT(button.width, 0);
  EXPECT_GE(button.x + button.width, 500);
  EXPECT_GE(button.y + button.height, 920);
  EXPECT_EQ(frame.GetPixel(button.x + 2, button.y + 2), AdCardView::kButton);

  // The countdown counts whole seconds on the clock it is given, and the
  // line on screen changes with it.
  EXPECT_EQ(view.CountdownText(), "Reward in 5 s");
  // Rows 345 to 474, the strip that holds the countdown. It stops above the headline strip checked
  // earlier, which starts at row 480.
  const engine::PixelRect line{0, 345, 540, 130};
  auto before = Block(frame, line);
  // The seconds left are rounded up. After 0.4 s, 4.6 remain and the text still says 5; a further
  // 0.6 s makes one whole second and it says 4.
  view.Advance(0.4);
  EXPECT_EQ(view.CountdownText(), "Reward in 5 s");
  view.Advance(0.6);
  EXPECT_EQ(view.CountdownText(), "Reward in 4 s");
  view.Draw(frame);
  EXPECT_NE(Block(frame, line), before);
  // Takes the total to 11 s on a 5 s card. Running past the end must settle on the finished text
  // and not count below zero.
  view.Advance(10);
  EXPECT_TRUE(view.CountdownDone());
  EXPECT_EQ(view.CountdownText(), "Reward earned");
}

TEST(AdCardView, CloseButtonShowsAsEachFormatAllowsAndTakesOnlyATapOnIt) {
  struct Case {
    AdFormat format;
    bool rewarded, closableAtOnce;
  };
  for (auto c : {Case{AdFormat::Rewarded, true, true}, Case{AdFormat::AppOpen, false, true},
                 Case{AdFormat::Interstitial, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.format));
    // Both flags are checked at 0 s and closing again at 3 s, the full countdown. The interstitial
    // is the one case whose answer changes between the two.
    AdCardView view(AdCard{c.format, "House ad", 3.0, c.rewarded});
    EXPECT_EQ(view.CanClose(), c.closableAtOnce);
    EXPECT_EQ(view.CloseButton(540, 960).width > 0, c.closableAtOnce);
    view.Advance(3.0);
    EXPECT_TRUE(view.CanClose());
  }

  AdCardView view(AdCard{AdFormat::Rewarded, "House ad", 3.0, true});
  const auto b = view.CloseButton(540, 960);
  // `off` is the middle of the 540 by 960 frame, well away from the button near the bottom right
  // corner.
  const Vector2 on = Centre(b), off{270, 480};
  // A tap counts when both the press and the release land on the button. The three pairs try press
  // off, release off, then both on, and each new press replaces what the last one left.
  view.PointerDown(off, 540, 960);
  EXPECT_FALSE(view.PointerUp(on, 540, 960)) << "a press that started elsewhere";
  view.PointerDown(on, 540, 960);
  EXPECT_FALSE(view.PointerUp(off, 540, 960)) << "dragged off the button";
  view.PointerDown(on, 540, 960);
  EXPECT_TRUE(view.PointerUp(on, 540, 960));
  // An unfinished interstitial has no button to tap.
  AdCardView early(AdCard{AdFormat::Interstitial, "House ad", 3.0, false});
  // Aims at the rewarded card's button position, because this card's own rectangle is empty and
  // has no useful centre.
  early.PointerDown(on, 540, 960);
  EXPECT_FALSE(early.PointerUp(on, 540, 960));
}

TEST(DesktopLaunch, CommandsKeepEachTextOneArgumentAndProgramsAreFoundOnThePath) {
  platform::LocalNotification n;
  n.title = kShellTitle;
  n.text = "-v $(reboot) `id` | tee";
  // The "--" ends the notifier's options. Without it a text such as this one, which starts with
  // "-v", could be read as an option.
  EXPECT_EQ(app::NotifyCommand(n),
            (std::vector<std::string>{"notify-send", "--app-name=Purrnova", "--", kShellTitle, n.text}));
  EXPECT_EQ(app::OpenCommand("https://purrnova.example/a?b=1&c=2"),
            (std::vector<std::string>{"xdg-open", "https://purrnova.example/a?b=1&c=2"}));

  TempDir dir;
  dir.Script("tool", "exit 0\n");
  dir.Script("plain", "exit 0\n", false);
  // Two empty entries and a folder that does not exist come first, so the search has to pass over
  // them to reach the last entry.
  const std::string path = "::/no/such/folder:" + dir.path.string();
  EXPECT_EQ(app::FindProgram("tool", path), (dir.path / "tool").string());
  EXPECT_EQ(app::FindProgram("plain", path), "") << "not executable";
  EXPECT_EQ(app::FindProgram("missing", path), "");
  EXPECT_EQ(app::FindProgram("../tool", dir.path.string()), "");
  EXPECT_EQ(app::FindProgram("tool", ""), "");
}

TEST(DesktopLaunch, SpawnedProgramGetsShellCharactersAsPlainArguments) {
  TempDir dir;
  const fs::path out = dir.path / "args", pwned = dir.path / "pwned";
  // The script writes one argument per line to a ".part" file and then renames it within the same
  // folder. Once `out` exists it is therefore complete, and the waiting loop cannot read half a
  // list.
  auto prog = dir.Script("record", "printf '%s\\n' \"$@\" > '" + out.string() + ".part' && mv '" + out.string() +
                                       ".part' '" + out.string() + "'\n");
  // The first entry is the program's own name, which "$@" leaves out, so the comparison below
  // starts at the second. The touch command would create `pwned` if anything ran it as a command.
  const std::vector<std::string> args{"record", kShellTitle, "$(touch " + pwned.string() + ")", "two words"};
  ASSERT_TRUE(app::SpawnDetached(prog.string(), args));
  // The program runs on its own; wait a bounded moment for what it wrote.
  for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(fs::exists(out));
  std::ifstream in(out);
  std::vector<std::string> got;
  for (std::string l; std::getline(in, l);) got.push_back(l);
  EXPECT_EQ(got, std::vector<std::string>(args.begin() + 1, args.end()));
  EXPECT_FALSE(fs::exists(pwned));

  // A program that cannot be started is reported to the caller as false, even though a started one
  // runs detached.
  EXPECT_FALSE(app::SpawnDetached((dir.path / "missing").string(), {"missing"}));
  EXPECT_FALSE(app::SpawnDetached("", {"x"}));
}

TEST(WindowServices, DueNotificationGoesToTheNotifierElseToTheLog) {
  struct Case {
    const char* name;
    bool notifier, starts, shown;
  };
  for (auto c : {Case{"notifier", true, true, true}, Case{"notifier fails to start", true, false, false},
                 Case{"no notifier", false, true, false}}) {
    SCOPED_TRACE(c.name);
    // All the cases look for the same text, so lines logged by the second case would otherwise
    // satisfy the third.
    engine::Log::Take();
    Launches launches;
    launches.answer = c.starts;
    WindowServices services(launches.Desktop(c.notifier));
    auto& notes = *platform::OfflineNotificationsOrNull();
    notes.RegisterChannel({"care", "Care", ""});
    platform::LocalNotification n;
    n.id = 7;
    n.channel = "care";
    n.title = kShellTitle;
    n.text = "Your cat is hungry";
    n.fireUtcMicros = 0;  // long due
    notes.Send(n);
    // The status is Delivered in all three cases, including the one where the notifier does not
    // start. What differs is where the text ends up.
    EXPECT_EQ(notes.Status(7), platform::NotificationStatus::Delivered);
    // A notifier that fails to start is still tried once, and the text then goes to the log as
    // well.
    ASSERT_EQ(launches.seen.size(), c.notifier ? 1u : 0u);
    if (c.notifier) {
      EXPECT_EQ(launches.seen[0].program, "/desk/notify-send");
      EXPECT_EQ(launches.seen[0].args, app::NotifyCommand(n));
    }
    EXPECT_EQ(engine::Log::Contains("Your cat is hungry"), !c.shown);
  }
  // Without the window's services the notification is only logged.
  Launches launches;
  { WindowServices services(launches.Desktop()); }
  engine::Log::Take();
  platform::LocalNotification n;
  n.id = 8;
  n.channel = "care";
  n.text = "Headless";
  platform::Notifications().Send(n);
  EXPECT_TRUE(launches.seen.empty());
  EXPECT_TRUE(engine::Log::Contains("Headless"));
}

TEST(WindowServices, OnlyWebAddressesReachTheDesktopOpener) {
  Launches launches;
  std::vector<std::string> web;
  {
    WindowServices services(launches.Desktop());
    // The first two are accepted, which shows that the scheme's case does not matter. The rest are
    // refused: other schemes, text before the scheme, no host, and a line break inside the
    // address.
    for (std::string url : {"https://purrnova.example/page", "HTTP://purrnova.example", "file:///etc/passwd",
                            "javascript:alert(1)", "-e http://purrnova.example", "http://",
                            "https://purrnova.example/\n--help", "intent://open#Intent;end"}) {
      if (platform::Web().Open(url)) web.push_back(url);
    }
  }
  EXPECT_EQ(web, (std::vector<std::string>{"https://purrnova.example/page", "HTTP://purrnova.example"}));
  // Checks that refused addresses started nothing, and guards the indexing below.
  ASSERT_EQ(launches.seen.size(), web.size());
  for (size_t i = 0; i < web.size(); ++i) {
    EXPECT_EQ(launches.seen[i].program, "/desk/xdg-open");
    EXPECT_EQ(launches.seen[i].args, app::OpenCommand(web[i]));
  }
  // Gone with the window: the address is recorded and nothing is started.
  EXPECT_TRUE(platform::Web().Open("https://purrnova.example/later"));
  EXPECT_EQ(launches.seen.size(), web.size());
  EXPECT_EQ(platform::OfflineWebOrNull()->Opened().back(), "https://purrnova.example/later");
}

namespace {
class WindowAdTest : public ::testing::Test {
 protected:
  // Collects the ad's events behind a mutex, so it does not matter which thread reports them. The
  // callbacks hold it by reference, so it must outlive their last call.
  struct Seen {
    std::mutex mutex;
    std::vector<std::string> events;
    void operator()(const std::string& e) {
      std::lock_guard lock(mutex);
      events.push_back(e);
    }
  };
  // Passes game time without waiting, in steps of 0.1 s, so 0.25 is run as three steps. Pending
  // main-thread work runs after each update, so what an update queues is handled in the same step.
  static void Frames(double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
      platform::Services::Update(0.1);
      engine::MainThread::RunPending();
    }
  }
  // A rewarded house ad, loaded and shown.
  std::shared_ptr<platform::FullScreenAd> ShowRewarded(Seen& seen) {
    std::shared_ptr<platform::FullScreenAd> ad;
    std::mutex m;
    platform::Ads().LoadFullScreen(AdFormat::Rewarded, platform::Settings::Current().AdUnit("rewarded"),
                                   [&](std::shared_ptr<platform::FullScreenAd> a, const std::optional<platform::AdError>&) {
                                     std::lock_guard lock(m);
                                     ad = a;
                                   });
    Frames(platform::OfflineAds::kLoadSeconds + 0.2);
    // The load callback writes to locals of this function by reference, so it has to have finished
    // before the function returns.
    EXPECT_TRUE(platform::OfflineAdsOrNull()->Drain());
    std::lock_guard lock(m);
    if (!ad) return nullptr;
    platform::FullScreenEvents e;
    e.closed = [&seen] { seen("closed"); };
    // Set before Show so that a close cannot come before there is a handler for it.
    ad->SetEvents(e);
    ad->Show([&seen](const platform::AdReward& r) { seen("reward " + r.type); });
    return ad;
  }
  // Drains first, so events still on their way are in the list before it is copied under the lock.
  std::vector<std::string> Settled(Seen& seen) {
    EXPECT_TRUE(platform::OfflineAdsOrNull()->Drain());
    std::lock_guard lock(seen.mutex);
    return seen.events;
  }
};
}  // namespace

TEST_F(WindowAdTest, CardTakesThePointerAndPaysTheRewardOnlyWhenWatchedToTheEnd) {
  struct Case {
    const char* name;
    double watched;
    bool byBackKey;
    std::vector<std::string> events;
  };
  // The order of the events matters too: the reward must be reported before the close.
  for (auto c : {Case{"watched, then closed", platform::OfflineAds::kShowSeconds, false, {"reward coins", "closed"}},
                 Case{"closed early", 1.0, false, {"closed"}},
                 Case{"back key early", 1.0, true, {"closed"}}}) {
    SCOPED_TRACE(c.name);
    // Each case starts from fresh process state, and the reset comes before the services are built
    // so that it does not undo their hooks.
    engine::ProcessState::ResetAll();
    Launches launches;
    WindowServices services(launches.Desktop());
    Seen seen;
    auto ad = ShowRewarded(seen);
    ASSERT_TRUE(ad);
    ASSERT_TRUE(services.Card());
    EXPECT_TRUE(services.Card()->Card().rewarded);

    engine::RenderTarget game(540, 960, false);
    game.Clear(kGame);
    // With a card up, Compose returns a different target. With none it returns the game's frame
    // itself, as the address check at the end of the loop shows.
    const engine::RenderTarget& shown = services.Compose(game);
    EXPECT_NE(&shown, &game);
    EXPECT_EQ(shown.GetPixel(2, 2), AdCardView::kPanel);
    EXPECT_EQ(game.GetPixel(2, 2), kGame) << "the game's own frame is left alone";

    // The card runs on the window's clock, not the game's.
    Frames(platform::OfflineAds::kShowSeconds * 2);
    ASSERT_TRUE(services.Card());
    services.Advance(c.watched);

    // A window twice the frame's size: the tap is scaled onto the card.
    const Vector2 b = Centre(services.Card()->CloseButton(540, 960));
    // Remembered so that the later check can prove that the taps and the back key added nothing to
    // the game's queue.
    const size_t pending = engine::Input::pendingEvents();
    using Kind = engine::WindowInput::Kind;
    if (c.byBackKey) {
      EXPECT_TRUE(services.Intercept({Kind::Back, 0, 0, 0}, 1080, 1920));
    } else {
      EXPECT_TRUE(services.Intercept({Kind::Down, 10, 10, 0}, 1080, 1920));
      EXPECT_TRUE(services.Intercept({Kind::Up, 10, 10, 0}, 1080, 1920));
      ASSERT_TRUE(services.Card()) << "a tap beside the button";
      // The button's centre is in the card's 540 by 960 space and the window is 1080 by 1920, so
      // window points are doubled. The earlier tap at 10, 10 therefore lands at 5, 5 on the card.
      EXPECT_TRUE(services.Intercept({Kind::Down, b.x * 2, b.y * 2, 0}, 1080, 1920));
      EXPECT_TRUE(services.Intercept({Kind::Up, b.x * 2, b.y * 2, 0}, 1080, 1920));
    }
    EXPECT_EQ(engine::Input::pendingEvents(), pending) << "the game got the card's input";
    EXPECT_FALSE(services.Card());
    EXPECT_EQ(Settled(seen), c.events);
    EXPECT_FALSE(platform::OfflineAdsOrNull()->Showing());
    // With the card gone the game has its pointer back.
    EXPECT_FALSE(services.Intercept({Kind::Down, 10, 10, 0}, 1080, 1920));
    EXPECT_EQ(&services.Compose(game), &game);
  }
}

TEST_F(WindowAdTest, ClosingTheWindowEndsTheCardUnwatchedAndHandsAdsBackToTheGameClock) {
  Seen seen;
  {
    Launches launches;
    WindowServices services(launches.Desktop());
    // The returned pointer is dropped at once, yet the ad must still report its close when the
    // services are destroyed. `seen` is declared outside the block because that event arrives as
    // the block ends.
    ASSERT_TRUE(ShowRewarded(seen));
    ASSERT_TRUE(services.Card());
    // Even a countdown run out does not pay when the game goes away.
    services.Advance(platform::OfflineAds::kShowSeconds);
  }
  EXPECT_EQ(Settled(seen), std::vector<std::string>{"closed"});
  // Headless again: the next ad counts down on the game's clock by itself.
  Seen next;
  ASSERT_TRUE(ShowRewarded(next));
  // No card and no tap this time: platform updates alone run the countdown, pay the reward and
  // close the ad. The extra 0.2 s takes the loop past the end of it.
  Frames(platform::OfflineAds::kShowSeconds + 0.2);
  EXPECT_EQ(Settled(next), (std::vector<std::string>{"reward coins", "closed"}));
}
