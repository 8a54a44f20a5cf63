/*
 * Simulates the game services offline: sign-in, achievements, scores and shown screens live in
 * memory, while saved games live on disk. There, index.json maps a save's name to its metadata and
 * to the name of a separate file with its bytes. Callbacks go through Later, so they run after
 * kDelaySeconds and not inside the call. Opening a saved game creates its entry or settles a
 * conflict; reading and committing look the entry up by name and answer NotFound without one.
 * AddConflictingVersion plants the second version that a later open settles.
 */
#include "platform/GameServices.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/values/WallClock.h"
#include "platform/ServiceCommands.h"
#include "platform/Slot.h"
#include "platform/Timers.h"

namespace platform {
namespace fs = std::filesystem;
using nlohmann::json;
namespace {
Slot<GameServicesService, OfflineGameServices> gGames;

fs::path Folder() { return engine::DataFolder::Path() / "platform" / "savedgames"; }
fs::path IndexFile() { return Folder() / "index.json"; }

// index.json: {name: {"description","played","modified","file", "conflict": {...}}}
json LoadIndex() {
  std::ifstream in(IndexFile(), std::ios::binary);
  // With exceptions switched off, broken JSON parses to a discarded value, which is no object and
  // so takes the warning branch. A file that cannot be opened gives an empty index without a
  // warning.
  json j = in ? json::parse(in, nullptr, false) : json::object();
  if (!j.is_object()) {
    engine::Log::Warning("game services: saved-game index unreadable, starting empty");
    j = json::object();
  }
  return j;
}

bool SaveIndex(const json& j) {
  std::error_code ec;
  fs::create_directories(Folder(), ec);
  // The text goes to index.json.tmp in the same folder and is then renamed over index.json, so a
  // write that fails here leaves the previous index in place. The inner block closes the stream
  // before the rename.
  fs::path tmp = IndexFile();
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!(out << j.dump(1))) return false;
  }
  // The rename sets ec afresh, so the result reports this step. A folder that could not be made
  // shows up earlier, as a stream that fails to write.
  fs::rename(tmp, IndexFile(), ec);
  return !ec;
}

// Joins the time in microseconds and a number from 0 to 99999, so new bytes go beside the file the
// index still points to.
std::string NewFileName() {
  return std::to_string(engine::WallClock::NowUtcMicros()) + "-" + std::to_string(std::rand() % 100000) + ".bin";
}

bool WriteBytes(const std::string& file, const std::vector<uint8_t>& data) {
  std::error_code ec;
  fs::create_directories(Folder(), ec);
  std::ofstream out(Folder() / file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  return static_cast<bool>(out);
}

// value() throws on JSON that is no object, so callers test is_object() first or pass an entry
// they have just built. Missing fields get the defaults.
SavedGameMeta MetaOf(const std::string& name, const json& e) {
  SavedGameMeta m;
  m.name = name;
  m.description = e.value("description", "");
  m.playedSeconds = e.value("played", 0.0);
  m.modifiedUtcMicros = e.value("modified", int64_t{0});
  return m;
}

const char* kSaveName = "[A-Za-z0-9-._~]";  // names the platform accepts
// Accepts 1 to 100 characters; the empty test is needed because all_of is true for an empty range.
// The cast keeps isalnum defined for bytes above 127, which can be negative as char. kSaveName is
// only the text for the log, so a change to the character set belongs in both places.
bool ValidName(const std::string& n) {
  return !n.empty() && n.size() <= 100 && std::all_of(n.begin(), n.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~';
  });
}
}  // namespace

GameServicesService& GameServices() { return gGames.Get(); }
void SetGameServices(std::unique_ptr<GameServicesService> g) { gGames.Set(std::move(g)); }
OfflineGameServices* OfflineGameServicesOrNull() { return gGames.Offline(); }

// The texts differ from some enumerator names: NotSignedIn gives "AuthenticationError". The "?" is
// for a value outside the enum.
const char* ToString(SavedGameStatus s) {
  switch (s) {
    case SavedGameStatus::Success: return "Success";
    case SavedGameStatus::NotSignedIn: return "AuthenticationError";
    case SavedGameStatus::NotFound: return "NotFound";
    case SavedGameStatus::Failed: return "InternalError";
  }
  return "?";
}

template <class F>
void OfflineGameServices::Later(F f) {
  // Many of the callbacks capture a raw this, so each one passes through life_.Guard before the
  // timer gets it.
  Timers::After(kDelaySeconds, life_.Guard(std::move(f)));
}

void OfflineGameServices::Authenticate(std::function<void(bool ok)> done) {
  Later([this, done = std::move(done)] {
    // signInOk_ is read when the timer fires, so an outcome set during the delay still counts. A
    // failed sign-in also ends an earlier signed-in state.
    signedIn_ = signInOk_;
    if (done) done(signedIn_);
  });
}

void OfflineGameServices::ReportAchievement(const std::string& id, double percent, std::function<void(bool)> done) {
  // The outcome is fixed at the call, so signing out during the delay does not change the answer.
  // The saved-game methods test signedIn_ only when the timer fires.
  bool ok = signedIn_;
  // Progress is clamped to 0..100 and never goes down here: 40 after 60 leaves 60, and 130 is
  // stored as 100.
  if (ok) achievements_[id] = std::max(achievements_[id], std::clamp(percent, 0.0, 100.0));
  Later([done = std::move(done), ok] { if (done) done(ok); });
}

void OfflineGameServices::IncrementAchievement(const std::string& id, int steps, std::function<void(bool)> done) {
  // Zero or negative steps are refused with false. Accepted steps add up without a cap, in the
  // same map that holds percentages: 3 and then 4 give 7.
  bool ok = signedIn_ && steps > 0;
  if (ok) achievements_[id] += steps;
  Later([done = std::move(done), ok] { if (done) done(ok); });
}

void OfflineGameServices::ShowAchievements() {
  if (signedIn_) shown_.push_back("achievements");
}

void OfflineGameServices::ReportScore(const std::string& board, int64_t score, std::function<void(bool)> done) {
  bool ok = signedIn_;
  // The first score is stored as it is, even when negative; comparing it with a fresh map entry
  // would turn -5 into 0. Later scores only replace a lower one.
  if (ok) scores_[board] = std::max(scores_.count(board) ? scores_[board] : score, score);
  Later([done = std::move(done), ok] { if (done) done(ok); });
}

void OfflineGameServices::ShowLeaderboard(const std::string& board) {
  if (signedIn_) shown_.push_back("leaderboard " + board);
}

std::vector<SavedGameMeta> OfflineGameServices::List() {
  std::vector<SavedGameMeta> out;
  json index = LoadIndex();
  for (auto& [name, e] : index.items())
    if (e.is_object()) out.push_back(MetaOf(name, e));
  // Newest first: the selection screen relies on this order both to cut the list and to take
  // front() as the most recent save.
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.modifiedUtcMicros > b.modifiedUtcMicros; });
  return out;
}

void OfflineGameServices::FetchAllSavedGames(
    std::function<void(SavedGameStatus, const std::vector<SavedGameMeta>&)> done) {
  Later([this, done = std::move(done)] {
    if (!signedIn_) return done(SavedGameStatus::NotSignedIn, {});
    done(SavedGameStatus::Success, List());
  });
}

void OfflineGameServices::ShowSelectSavedGame(const std::string& title, int maxShown, bool allowCreate, bool,
                                              std::function<void(SelectStatus, const SavedGameMeta&)> done) {
  // Recorded at the call and even when signed out, unlike the achievements and leaderboard
  // screens.
  shown_.push_back("select " + title);
  Later([this, maxShown, allowCreate, done = std::move(done)] {
    if (!signedIn_) return done(SelectStatus::NotSignedIn, {});
    auto list = List();
    // Zero or a negative maxShown means no limit. The cut comes before the answer is chosen, so
    // with five saves and a limit of 3, a Named answer finds only the three newest.
    if (maxShown > 0 && list.size() > static_cast<size_t>(maxShown)) list.resize(static_cast<size_t>(maxShown));
    SelectAnswer a = select_;
    if (a == SelectAnswer::Default) a = allowCreate ? SelectAnswer::New : SelectAnswer::MostRecent;
    // Selected with empty metadata stands for a new saved game. New without allowCreate matches no
    // branch and ends as Cancelled, as do an empty list and an unknown name.
    if (a == SelectAnswer::New && allowCreate) return done(SelectStatus::Selected, {});
    if (a == SelectAnswer::MostRecent && !list.empty()) return done(SelectStatus::Selected, list.front());
    if (a == SelectAnswer::Named)
      for (auto& m : list)
        if (m.name == selectName_) return done(SelectStatus::Selected, m);
    done(SelectStatus::Cancelled, {});
  });
}

void OfflineGameServices::OpenSavedGame(const std::string& name,
                                        std::function<void(SavedGameStatus, const SavedGameMeta&)> done) {
  Later([this, name, done = std::move(done)] {
    if (!signedIn_) return done(SavedGameStatus::NotSignedIn, {});
    if (!ValidName(name)) {
      engine::Log::Warning(std::string("game services: saved-game names are ") + kSaveName);
      return done(SavedGameStatus::Failed, {});
    }
    json index = LoadIndex();
    // contains() comes first because index[name] would insert a null entry. An entry that is no
    // object is replaced like a missing one; its empty "file" means nothing has been committed
    // yet.
    if (!index.contains(name) || !index[name].is_object()) {
      index[name] = {{"description", ""}, {"played", 0.0}, {"modified", engine::WallClock::NowUtcMicros()}, {"file", ""}};
    } else if (index[name].contains("conflict")) {
      // Keep whichever version was played longer; the other is dropped.
      json keep = index[name], drop = keep["conflict"];
      keep.erase("conflict");
      // On a tie the local version stays, as only a longer time swaps: 120 seconds locally against
      // 300 in the conflict keeps the 300 version.
      if (drop.value("played", 0.0) > keep.value("played", 0.0)) std::swap(keep, drop);
      index[name] = keep;
      std::string dropFile = drop.is_object() ? drop.value("file", "") : "";
      std::error_code ec;
      if (!dropFile.empty() && dropFile != keep.value("file", "")) fs::remove(Folder() / dropFile, ec);
    }
    if (!SaveIndex(index)) return done(SavedGameStatus::Failed, {});
    done(SavedGameStatus::Success, MetaOf(name, index[name]));
  });
}

void OfflineGameServices::ReadSavedGame(const SavedGameMeta& game,
                                        std::function<void(SavedGameStatus, const std::vector<uint8_t>&)> done) {
  // Only the name is used from the metadata, and it is copied because the caller's object may be
  // gone when the timer fires.
  Later([this, name = game.name, done = std::move(done)] {
    if (!signedIn_) return done(SavedGameStatus::NotSignedIn, {});
    json index = LoadIndex();
    if (!index.contains(name) || !index[name].is_object()) return done(SavedGameStatus::NotFound, {});
    std::string file = index[name].value("file", "");
    std::vector<uint8_t> bytes;
    // A save that was opened but never committed has no file and reads as Success with zero bytes;
    // a named file that cannot be opened is Failed.
    if (!file.empty()) {
      std::ifstream in(Folder() / file, std::ios::binary);
      if (!in) return done(SavedGameStatus::Failed, {});
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    done(SavedGameStatus::Success, bytes);
  });
}

void OfflineGameServices::CommitSavedGame(const SavedGameMeta& game, const std::string& description,
                                          double playedSeconds, const std::vector<uint8_t>& data,
                                          std::function<void(SavedGameStatus, const SavedGameMeta&)> done) {
  Later([this, name = game.name, description, playedSeconds, data, done = std::move(done)] {
    if (!signedIn_) return done(SavedGameStatus::NotSignedIn, {});
    json index = LoadIndex();
    if (!index.contains(name) || !index[name].is_object()) return done(SavedGameStatus::NotFound, {});
    // The order matters: write the new file, point the index at it, then delete the old file. If
    // saving the index fails, the old index still names a file that has not been deleted.
    std::string old = index[name].value("file", "");
    std::string file = NewFileName();
    if (!WriteBytes(file, data)) return done(SavedGameStatus::Failed, {});
    index[name]["description"] = description;
    index[name]["played"] = playedSeconds;
    index[name]["modified"] = engine::WallClock::NowUtcMicros();
    index[name]["file"] = file;
    if (!SaveIndex(index)) return done(SavedGameStatus::Failed, {});
    std::error_code ec;
    if (!old.empty()) fs::remove(Folder() / old, ec);
    done(SavedGameStatus::Success, MetaOf(name, index[name]));
  });
}

void OfflineGameServices::AddConflictingVersion(const std::string& name, const std::string& description,
                                                double playedSeconds, const std::vector<uint8_t>& data) {
  json index = LoadIndex();
  std::string file = NewFileName();
  WriteBytes(file, data);
  json version = {{"description", description}, {"played", playedSeconds},
                  {"modified", engine::WallClock::NowUtcMicros()}, {"file", file}};
  // Without an existing entry the version becomes the save itself, so the next open meets no
  // conflict. A second call replaces the conflict still waiting.
  if (!index.contains(name) || !index[name].is_object()) index[name] = version;
  else index[name]["conflict"] = version;
  SaveIndex(index);
}

void OfflineGameServices::RequestReview(std::function<void()> done) {
  ++reviews_;
  Later([done = std::move(done)] { if (done) done(); });
}

void AddGameServicesCommands() {
  engine::Commands::Add("gameservices [signin yes|no]",
                        "how the next sign-ins end; without arguments the account's state",
                        [](const engine::CommandArgs& a) -> engine::Json {
                          auto& g = NeedOffline(OfflineGameServicesOrNull(), "game services");
                          if (a.size() == 2 && a[0] == "signin") {
                            // Changes only how later sign-ins end; the current signed-in state
                            // stays as it is.
                            g.SetSignInOutcome(YesNo(a[1]));
                            return {{"signin", YesNo(a[1])}};
                          }
                          if (!a.empty()) throw engine::CommandError("usage: gameservices [signin yes|no]");
                          return {{"signed_in", g.IsAuthenticated()}, {"achievements", g.Achievements()},
                                  {"scores", g.Scores()}, {"screens", g.ScreensShown()},
                                  {"reviews", g.ReviewRequests()}};
                        });
}

}  // namespace platform
