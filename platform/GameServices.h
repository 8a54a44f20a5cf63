#pragma once
// The platform's game services: sign-in, achievements, leaderboards, saved
// games (list, selection screen, open with conflict resolution, read,
// commit) and the in-app review request. Answers arrive on the main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Lifetime.h"

namespace platform {

enum class SavedGameStatus { Success, NotSignedIn, NotFound, Failed };
enum class SelectStatus { Selected, Cancelled, NotSignedIn };

struct SavedGameMeta {
  std::string name;  // empty from the selection screen: a new saved game
  std::string description;
  double playedSeconds = 0;
  int64_t modifiedUtcMicros = 0;
};

class GameServicesService {
 public:
  virtual ~GameServicesService() = default;
  virtual void Authenticate(std::function<void(bool ok)> done) = 0;
  virtual bool IsAuthenticated() = 0;
  virtual void SignOut() = 0;

  virtual void ReportAchievement(const std::string& id, double percent, std::function<void(bool)> done) = 0;
  virtual void IncrementAchievement(const std::string& id, int steps, std::function<void(bool)> done) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ReportScore(const std::string& board, int64_t score, std::function<void(bool)> done) = 0;
  virtual void ShowLeaderboard(const std::string& board) = 0;

  virtual void FetchAllSavedGames(std::function<void(SavedGameStatus, const std::vector<SavedGameMeta>&)> done) = 0;
  virtual void ShowSelectSavedGame(const std::string& title, int maxShown, bool allowCreate, bool allowDelete,
                                   std::function<void(SelectStatus, const SavedGameMeta&)> done) = 0;
  // Opens (or creates) a saved game; a conflict keeps the version with the
  // longest played time.
  virtual void OpenSavedGame(const std::string& name, std::function<void(SavedGameStatus, const SavedGameMeta&)> done) = 0;
  virtual void ReadSavedGame(const SavedGameMeta& game,
                             std::function<void(SavedGameStatus, const std::vector<uint8_t>&)> done) = 0;
  virtual void CommitSavedGame(const SavedGameMeta& game, const std::string& description, double playedSeconds,
                               const std::vector<uint8_t>& data,
                               std::function<void(SavedGameStatus, const SavedGameMeta&)> done) = 0;

  virtual void RequestReview(std::function<void()> done) = 0;
};

GameServicesService& GameServices();
void SetGameServices(std::unique_ptr<GameServicesService> g);

const char* ToString(SavedGameStatus s);

// Offline default: sign-in succeeds unless told otherwise; saved games are
// kept in <data folder>/platform/savedgames; the selection screen answers
// as told (a new saved game when creating is allowed, else the most recent
// one, else cancelled).
class OfflineGameServices : public GameServicesService {
 public:
  static constexpr double kDelaySeconds = 0.3;
  enum class SelectAnswer { Default, New, MostRecent, Named, Cancel };

  void Authenticate(std::function<void(bool ok)> done) override;
  bool IsAuthenticated() override { return signedIn_; }
  void SignOut() override { signedIn_ = false; }
  void ReportAchievement(const std::string& id, double percent, std::function<void(bool)> done) override;
  void IncrementAchievement(const std::string& id, int steps, std::function<void(bool)> done) override;
  void ShowAchievements() override;
  void ReportScore(const std::string& board, int64_t score, std::function<void(bool)> done) override;
  void ShowLeaderboard(const std::string& board) override;
  void FetchAllSavedGames(std::function<void(SavedGameStatus, const std::vector<SavedGameMeta>&)> done) override;
  void ShowSelectSavedGame(const std::string& title, int maxShown, bool allowCreate, bool allowDelete,
                           std::function<void(SelectStatus, const SavedGameMeta&)> done) override;
  void OpenSavedGame(const std::string& name, std::function<void(SavedGameStatus, const SavedGameMeta&)> done) override;
  void ReadSavedGame(const SavedGameMeta& game,
                     std::function<void(SavedGameStatus, const std::vector<uint8_t>&)> done) override;
  void CommitSavedGame(const SavedGameMeta& game, const std::string& description, double playedSeconds,
                       const std::vector<uint8_t>& data,
                       std::function<void(SavedGameStatus, const SavedGameMeta&)> done) override;
  void RequestReview(std::function<void()> done) override;

  void SetSignInOutcome(bool ok) { signInOk_ = ok; }
  void SetSelectAnswer(SelectAnswer a, std::string name = "") { select_ = a; selectName_ = std::move(name); }
  // Another device's version of a saved game, met at the next open.
  void AddConflictingVersion(const std::string& name, const std::string& description, double playedSeconds,
                             const std::vector<uint8_t>& data);

  const std::map<std::string, double>& Achievements() const { return achievements_; }
  const std::map<std::string, int64_t>& Scores() const { return scores_; }
  const std::vector<std::string>& ScreensShown() const { return shown_; }
  int ReviewRequests() const { return reviews_; }

 private:
  template <class F>
  void Later(F f);
  std::vector<SavedGameMeta> List();
  bool signedIn_ = false, signInOk_ = true;
  SelectAnswer select_ = SelectAnswer::Default;
  std::string selectName_;
  std::map<std::string, double> achievements_;  // percent or steps
  std::map<std::string, int64_t> scores_;
  std::vector<std::string> shown_;
  int reviews_ = 0;
  Lifetime life_;
};

OfflineGameServices* OfflineGameServicesOrNull();

}  // namespace platform
