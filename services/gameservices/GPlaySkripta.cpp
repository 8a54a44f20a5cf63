/*
 * Konstante::prijavljenNaGoogle steers the calls: scores and achievement steps are dropped without
 * it, while ShowLeaderBoard signs the player in first. After a sign-in, LogujSe has
 * SettingsProvera look for saved games before it turns to SaveToCloud. The sign-in callbacks hold
 * a Ref, so the shared flags are updated even if the object is gone by then.
 */
#include "services/gameservices/GPlaySkripta.h"

#include "core/Konstante.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "mainscene/Komunikacija.h"
#include "platform/GameServices.h"
#include "platform/Settings.h"

using engine::Log;

namespace {
// The game-services screens take the player out of the game for a while.
void OnemoguciResume() {
  if (Komunikacija::instance) Komunikacija::instance->OnemoguciResume();
}
}  // namespace

void GPlaySkripta::Awake() {
  if (LeaderBoardIds.empty()) LeaderBoardIds = platform::Settings::Current().leaderboardIds;
}

// The pointer leads into LeaderBoardIds and is good only while that list is unchanged, so
// ShowLeaderBoard copies the id for its callback. With five ids, 0 to 4 pass; -1 and 5 give a
// warning and null.
const std::string* GPlaySkripta::Leaderboard(int index) const {
  if (index < 0 || index >= static_cast<int>(LeaderBoardIds.size())) {
    Log::Warning("GPlaySkripta: no leaderboard " + std::to_string(index));
    return nullptr;
  }
  return &LeaderBoardIds[static_cast<size_t>(index)];
}

void GPlaySkripta::PublishScore(int leaderBoardID, int Score) {
  if (!Konstante::prijavljenNaGoogle) return;
  if (const std::string* board = Leaderboard(leaderBoardID)) platform::GameServices().ReportScore(*board, Score, {});
}

void GPlaySkripta::PodesiProgress(int steps, int index) {
  if (!Konstante::prijavljenNaGoogle) return;
  const auto& ids = platform::Settings::Current().achievementIds;
  if (index < 0 || index >= static_cast<int>(ids.size())) {
    Log::Warning("GPlaySkripta: no achievement " + std::to_string(index));
    return;
  }
  platform::GameServices().IncrementAchievement(ids[static_cast<size_t>(index)], steps, {});
}

void GPlaySkripta::ShowLeaderBoard(int leaderBoardID) {
  OnemoguciResume();
  const std::string* board = Leaderboard(leaderBoardID);
  if (!board) return;
  if (Konstante::prijavljenNaGoogle) {
    platform::GameServices().ShowLeaderboard(*board);
    return;
  }
  engine::Ref<GPlaySkripta> self(this);
  platform::GameServices().Authenticate([self, id = *board](bool ok) {
    if (!ok) {
      Log::Debug("GPlaySkripta: sign-in failed, no leaderboard");
      return;
    }
    Konstante::prijavljenNaGoogle = true;
    if (self) self->Logovan = true;
    // Asked for again, because the sign-in came between the first call and this screen.
    OnemoguciResume();
    platform::GameServices().ShowLeaderboard(id);
  });
}

void GPlaySkripta::LogujSe(bool sacuvaj) {
  // Takes the object as a pointer that may be null: the shared flag and the stored key are set
  // regardless.
  auto prijavljen = [](GPlaySkripta* s) {
    Konstante::prijavljenNaGoogle = true;
    if (s) s->Logovan = true;
    Kljuc::LogovanSaGoogle.Set("aaa");
  };
  if (platform::GameServices().IsAuthenticated()) {
    prijavljen(this);
    return;
  }
  engine::Ref<GPlaySkripta> self(this);
  platform::GameServices().Authenticate([self, sacuvaj, prijavljen](bool ok) {
    if (!ok) {
      Konstante::prijavljenNaGoogle = false;
      Konstante::podrzanoSnimanje = true;
    } else {
      prijavljen(self.get());
    }
    // The steps below need the object. The check for saves also runs after a failed sign-in and
    // then reports none.
    if (!self) return;
    self->SettingsProvera();
    if (ok && sacuvaj) self->SaveToCloud();
  });
}

void GPlaySkripta::SettingsProvera() {
  // The result stays in Konstante even when the dialog is not found.
  auto javi = [](bool ima) {
    Konstante::imaSaveGame = ima;
    if (auto* o = engine::GameObject::Find("17.SaveLoadEkran")) o->SendMessage("ImaSaveove", engine::Value(ima));
  };
  if (!Konstante::prijavljenNaGoogle) {
    javi(false);
    return;
  }
  platform::GameServices().FetchAllSavedGames(
      [javi](platform::SavedGameStatus s, const std::vector<platform::SavedGameMeta>& igre) {
        // A failed fetch is reported like an empty list: no saved game.
        javi(s == platform::SavedGameStatus::Success && !igre.empty());
      });
}

void GPlaySkripta::SaveToCloud() {
  OnemoguciResume();
  Log::Debug("GPlaySkripta: the cloud save waits for the game services");
}

void GPlaySkripta::LoadFromCloud() {
  OnemoguciResume();
  Log::Debug("GPlaySkripta: the cloud load waits for the game services");
}

ENGINE_CLASS(GPlaySkripta, engine::Component)
    .Field(ENGINE_FIELD(GPlaySkripta, LeaderBoardIds))
    .Field(ENGINE_FIELD(GPlaySkripta, Logovan))
    .Method(ENGINE_METHOD(GPlaySkripta, LogujSe))
    .Method(ENGINE_METHOD(GPlaySkripta, SettingsProvera))
    .Method("_SaveToCloud", &GPlaySkripta::SaveToCloud)
    .Method("_LoadFromCloud", &GPlaySkripta::LoadFromCloud);
