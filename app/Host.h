#pragma once
// One launch of the game: folders, clocks, the store, the engine's hooks
// and the first scene. The headless driver and the window both run it.
#include <string>

#include "app/Options.h"
#include "engine/base/FolderLock.h"

namespace app {

class Host {
 public:
  // False with `error` when the game cannot start.
  bool Start(const Options& options, std::string& error);
  // One frame of `realSeconds`; none once the game quit or a quit signal
  // came.
  void Frame(double realSeconds);
  void Pause(bool paused);
  // Application quit: the game's quit steps, every object's disable and
  // destroy steps (SceneManager::UnloadAll), then the store is saved and
  // closed. The window, the driver and the quit signals all end here.
  void Quit();
  const Options& options() const { return options_; }

 private:
  Options options_;
  engine::FolderLock lock_;
  bool quit_ = false;
};

// Every command of the driver, from each part that owns some.
void RegisterAllCommands();

}  // namespace app
