#include "app/Host.h"

#include <filesystem>

#include "app/QuitSignals.h"
#include "engine/anim/AnimCommands.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Microphone.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/CoreCommands.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/PhysicsCommands.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiCommands.h"
#include "engine/store/Store.h"
#include "engine/values/WallClock.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/WebOpener.h"
#include "platform/Worker.h"
#include "startup/consent/GDPRController.h"
#include "startup/firstscene/IgracKojiSeVraca.h"
#include "startup/loaders/MedjuScenaLoader.h"

namespace app {

void RegisterAllCommands() {
  engine::RegisterCoreCommands();
  engine::RegisterAnimCommands();
  engine::Store::RegisterCommands();
  engine::Audio::RegisterCommands();
  engine::Input::RegisterCommands();
  engine::RegisterPhysicsCommands();
  engine::UiCommands::Register();
  engine::SceneRenderer::RegisterCommands();
  platform::RegisterCommands();
}

bool Host::Start(const Options& o, std::string& error) {
  options_ = o;
  engine::Log::SetKeepOutput(o.log);
  QuitSignals::Install();
  if (!o.data.empty()) engine::DataFolder::Set(o.data);
  if (!o.assets.empty()) engine::AssetsFolder::Set(o.assets);
  // Made now, so a bad folder stops the launch instead of a session in memory.
  const std::filesystem::path& folder = engine::DataFolder::Path();
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    error = "no data folder at " + folder.string();
    return false;
  }
  if (!lock_.Acquire(folder, error)) return false;

  // The wall clock runs on with the frames, from --now or from the
  // system's time at launch.
  if (!o.now.empty()) {
    int64_t t;
    std::optional<int64_t> off;
    ParseIsoTime(o.now, t, off);
    engine::WallClock::Set(t);
    engine::WallClock::SetFixedOffset(off);
  } else {
    engine::WallClock::Set(engine::WallClock::NowUtcMicros());
  }
  if (o.seed) engine::Random::Seed(*o.seed);
  engine::Input::SetDevKeys(o.dev);
  engine::Screen::Set(o.width, o.height);
  engine::SceneRenderer::SetThreads(o.threads > 0 ? o.threads : engine::SceneRenderer::DefaultThreads());
  if (!o.mic.empty() && !engine::Microphone::SetSourceFile(o.mic))
    engine::Log::Warning("microphone file " + o.mic + " cannot be read; capturing silence");
  auto& settings = platform::Settings::Current();
  if (!o.remoteConfig.empty()) settings.remoteConfigFile = o.remoteConfig;
  if (!o.database.empty()) settings.databaseFile = o.database;
  if (!o.mic.empty()) settings.micFile = o.mic;
  if (platform::IsWebAddress(o.versionDocument)) settings.versionDocumentUrl = o.versionDocument;
  else if (!o.versionDocument.empty()) settings.versionDocumentFile = o.versionDocument;

  engine::Store::Open(engine::Store::DefaultFile());
  engine::Runtime::paused().Add(this, [](bool paused) {
    if (paused) engine::Store::Save();
  });
  engine::Runtime::AddHook(engine::FramePhase::Begin, [](double dt) {
    platform::Services::Update(dt);
    engine::Microphone::Advance(dt);
  });
  engine::Runtime::AddHook(engine::FramePhase::End, [](double dt) { engine::Audio::Advance(dt); });
  // Last: a kill loses at most the frame it cuts short.
  engine::Runtime::AddHook(engine::FramePhase::End, [](double) { engine::Store::Commit(); });

  // A player who answered the age screen before (the roads' --age).
  if (o.age) GDPRController::SetUserAge(*o.age);
  if (o.returning) IgracKojiSeVraca::Pripremi();
  int launch = engine::SceneManager::LaunchIndex();
  if (!engine::SceneManager::LoadNow(launch, &error)) return false;
  // The consent scene goes on to the first scene (build index 0); that
  // large file is parsed while the gate's frames leave the cores idle. A
  // player who has answered the age screen goes on from there, through the
  // between-scene, to the main scene: its templates are read then too.
  if (launch != 0) {
    engine::SceneManager::ReadAhead(0);
    if (GDPRController::UserAge() > 0) engine::SceneManager::ReadAhead(MedjuScenaLoader::sceneForLoadMedjuscena);
  }
  return true;
}

void Host::Frame(double realSeconds) {
  if (quit_ || QuitSignals::Raised()) return;  // the loop quits next
  // A script's frames follow one another faster than a busy machine runs
  // the services' threads: what they answer is waited for, so that a road
  // plays the same whatever the load.
  if (options_.headless) platform::Worker::DrainAll();
  engine::Runtime::Step(realSeconds);
}

void Host::Pause(bool paused) {
  if (paused) {
    engine::Runtime::ApplicationFocus(false);
    engine::Runtime::ApplicationPause(true);
  } else {
    engine::Runtime::ApplicationPause(false);
    engine::Runtime::ApplicationFocus(true);
  }
}

void Host::Quit() {
  if (quit_) return;
  quit_ = true;
  engine::Runtime::ApplicationQuit();
  engine::SceneManager::UnloadAll();
  engine::Store::Close();
}

}  // namespace app
