#pragma once
// The game's side of the platform's game services, on the object
// "GooglePlay" that rides with the hub: scores to the mini-games'
// leaderboards, the leaderboard screens and the missions' achievement
// steps. Every score and screen needs
// the player signed in (Konstante::prijavljenNaGoogle).
// It answers the messages "LogujSe", "SettingsProvera", "_SaveToCloud" and
// "_LoadFromCloud" of the save dialog and the mini-games menu.
// STAND-IN, until the game services land: only what the hub asks of it and
// the sign-in on request; the sign-in at start, its retries and the cloud
// snapshot's save and load come with them.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class GPlaySkripta : public engine::Component {
 public:
  // By index: 0 match-3, 1 draw-lines, 2 jumping game, 3 monkeys,
  // 4 tap-the-colour. Empty: the settings' leaderboard ids.
  std::vector<std::string> LeaderBoardIds;
  // Signed in through this object.
  bool Logovan = false;

  void Awake() override;

  // Nothing while the player is not signed in; an index without a
  // leaderboard is logged and dropped.
  void PublishScore(int leaderBoardID, int Score);
  // Signs the player in first when needed, then shows the leaderboard.
  void ShowLeaderBoard(int leaderBoardID);
  // Moves the achievement with that index (of the settings' list) by the
  // steps; nothing while the player is not signed in.
  void PodesiProgress(int steps, int index);

  // Signs the player in; `sacuvaj`: then saves to the cloud.
  void LogujSe(bool sacuvaj);
  // Whether the account holds a saved game, to Konstante::imaSaveGame and
  // the save dialog ("17.SaveLoadEkran"); none while not signed in.
  void SettingsProvera();
  // The messages "_SaveToCloud" and "_LoadFromCloud".
  void SaveToCloud();
  void LoadFromCloud();

 private:
  const std::string* Leaderboard(int index) const;
};
