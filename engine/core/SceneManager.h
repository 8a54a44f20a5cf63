#pragma once
// Scenes by build index and name (the build list is
// assets/scenes/build.json), loaded synchronously at the end of the frame
// or asynchronously over a few frames with progress. A load releases the
// resources that only the scenes it unloads used.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class SceneLoadOperation : public AsyncOperation {
 public:
  int buildIndex = -1;
  bool allowSceneActivation = true;
  std::string error;
  int framesLeft = 2;
  float progress() const override;
};

class SceneManager {
 public:
  static void LoadScene(int buildIndex);
  static void LoadScene(const std::string& name);
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);

  static Scene* GetActiveScene();
  static int activeBuildIndex();
  static std::string activeName();
  // Fires after the creation and enable steps of the new scene's objects
  // and before their start steps, with the build index.
  static Event<int>& sceneLoaded();

  static int sceneCountInBuildSettings();
  static int BuildIndexOf(const std::string& name);
  static std::string NameOf(int buildIndex);
  // The build list; tests may set their own.
  static void SetBuildList(std::vector<std::string> names, std::string folder = "scenes");

  // Loads now (the host's first scene, tests); false with `error` when the
  // file is missing or malformed, and nothing changes.
  static bool LoadNow(int buildIndex, std::string* error = nullptr);
  // The scene a launch opens: build.json's "launch" name, else index 0.
  static int LaunchIndex();
  // Reads and parses the scene's file on a thread of its own, for a load
  // of it that is sure to come, then its template files on threads: that
  // load takes the document when the file still holds the same text, and
  // parses it itself otherwise. Several scenes may be read ahead at once.
  static void ReadAhead(int buildIndex);
  // Application quit: every loaded scene in load order, then the persistent
  // objects, take their disable and destroy steps as an unload runs them
  // (each root's tree: disable steps, then destroy steps). A load asked for
  // by those steps is dropped, and so is what was read ahead.
  static void UnloadAll();
  // Frame loop: applies a load requested during the frame.
  static void ApplyPending();
};

}  // namespace engine
