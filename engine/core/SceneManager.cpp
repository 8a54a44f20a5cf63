#include "engine/core/SceneManager.h"

#include <algorithm>
#include <future>
#include <optional>

#include "engine/base/DataFolder.h"
#include "engine/base/LoaderPages.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// A scene file read and parsed ahead of its load.
struct ReadAheadDoc {
  std::string text;
  bool parsed = false;
  nlohmann::json doc;
};
struct Ahead {
  std::filesystem::path file;
  std::future<ReadAheadDoc> doc;
};

struct State {
  std::vector<Ahead> ahead;  // by file, one each
  bool listLoaded = false;
  std::vector<std::string> names;
  std::string launch;
  std::string folder = "scenes";
  int pendingIndex = -1;  // a synchronous load asked for in this frame
  bool loading = false;   // inside Load: the steps of the old and new scene run
  std::vector<std::shared_ptr<SceneLoadOperation>> async;
  Event<int> loaded;
  long codeGoesAt = -1;  // the frame the loading code's pages go back in
};
State& S() {
  static State s;
  return s;
}
// What is read ahead for a load that will not come, dropped: the scene
// files' threads first, as each may still read its templates ahead.
void DropReadAhead() {
  S().ahead.clear();
  SceneLoader::DropTemplatesAhead();
}
const bool kReg = ProcessState::Register([] {
  DropReadAhead();
  S() = State{};
});

// Half a second after a scene came, or after the last frame that read
// something on first use, the code that only loading and start-up ran
// gives its pages back: before the still rooms' pictures have filled, so
// that the two never take memory together.
constexpr int kCodeGoesAfterFrames = 30;
const int kCodeHook = Runtime::AddHook(FramePhase::End, [](double) {
  State& s = S();
  if (LoaderPages::TakeLoads()) s.codeGoesAt = std::max(s.codeGoesAt, Time::frameCount() + kCodeGoesAfterFrames);
  if (s.codeGoesAt < 0 || Time::frameCount() < s.codeGoesAt) return;
  s.codeGoesAt = -1;
  LoaderPages::ReleaseCode();
});

// The document read ahead for `file` when the file still reads `text`;
// taken once, whatever it held.
std::optional<nlohmann::json> TakeAhead(const std::filesystem::path& file, const std::string& text) {
  auto& all = S().ahead;
  auto it = std::find_if(all.begin(), all.end(), [&](const Ahead& a) { return a.file == file; });
  if (it == all.end()) return std::nullopt;
  Ahead ahead = std::move(*it);
  all.erase(it);
  ReadAheadDoc read = ahead.doc.get();
  if (!read.parsed || read.text != text) return std::nullopt;
  return std::move(read.doc);
}

const std::vector<std::string>& Names() {
  State& s = S();
  if (!s.listLoaded) {
    s.listLoaded = true;
    auto text = Resources::LoadText(s.folder + "/build");
    if (!text) {
      Log::Error("no scene list " + s.folder + "/build.json");
      return s.names;
    }
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
      Log::Error(s.folder + "/build.json: expected {\"scenes\": [names...]}");
      return s.names;
    }
    for (auto& n : doc["scenes"]) s.names.push_back(n.is_string() ? n.get<std::string>() : std::string());
    if (doc.contains("launch") && doc["launch"].is_string()) s.launch = doc["launch"].get<std::string>();
  }
  return s.names;
}

bool Load(int index, std::string* errorOut) {
  std::string error;
  auto fail = [&](const std::string& e) {
    Log::Alert("scene load failed: " + e);
    if (errorOut) *errorOut = e;
    return false;
  };
  if (S().loading) return fail("a scene load is already running");
  const auto& names = Names();
  if (index < 0 || index >= static_cast<int>(names.size()) || names[index].empty())
    return fail("no scene with build index " + std::to_string(index));
  std::string rel = S().folder + "/" + names[index];
  auto path = Resources::Resolve(rel, {".json"});
  if (path.empty()) return fail("missing scene file " + rel + ".json");
  auto bytes = Resources::ReadFile(path);
  if (!bytes) return fail(path.string() + ": cannot be read");
  std::string text(bytes->begin(), bytes->end());
  nlohmann::json doc;
  if (auto ahead = TakeAhead(path, text)) doc = std::move(*ahead);
  else if (!SceneLoader::Parse(text, path.string(), doc, error)) return fail(error);

  World& w = World::Get();
  struct Busy {
    Busy() { S().loading = true; }
    ~Busy() { S().loading = false; }
  } busy;
  // Built apart first, so that a fault changes nothing.
  auto fresh = std::make_unique<Scene>();
  fresh->name = names[index];
  fresh->buildIndex = index;
  fresh->path = path.string();
  if (!SceneLoader::Build(doc, path.string(), *fresh, error)) return fail(error);

  // Unload every scene but the persistent one.
  std::vector<Scene*> old;
  for (auto& s : w.scenes) old.push_back(s.get());
  for (Scene* s : old) w.DestroyScene(s);
  w.FlushDestroyed();

  Scene* scene = w.Adopt(std::move(fresh));
  w.activeScene = scene;
  SceneLoader::Activate(*scene);
  // What only the old scenes used (textures, meshes, clips) goes now; what
  // the new one took while it woke up stays.
  Resources::UnloadUnusedAssets();
  S().codeGoesAt = Time::frameCount() + kCodeGoesAfterFrames;
  S().loaded.Raise(index);
  return true;
}
}  // namespace

float SceneLoadOperation::progress() const {
  if (isDone()) return 1.0f;
  return framesLeft <= 0 ? 0.9f : 0.9f * (2 - framesLeft) / 2.0f;
}

void SceneManager::SetBuildList(std::vector<std::string> names, std::string folder) {
  S().names = std::move(names);
  S().folder = std::move(folder);
  S().listLoaded = true;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Names().size()); }

int SceneManager::BuildIndexOf(const std::string& name) {
  const auto& n = Names();
  for (size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return static_cast<int>(i);
  return -1;
}

std::string SceneManager::NameOf(int buildIndex) {
  const auto& n = Names();
  return buildIndex >= 0 && buildIndex < static_cast<int>(n.size()) ? n[buildIndex] : std::string();
}

Scene* SceneManager::GetActiveScene() { return World::Get().activeScene; }
int SceneManager::activeBuildIndex() {
  Scene* s = GetActiveScene();
  return s ? s->buildIndex : -1;
}
std::string SceneManager::activeName() {
  Scene* s = GetActiveScene();
  return s ? s->name : std::string();
}
Event<int>& SceneManager::sceneLoaded() { return S().loaded; }

bool SceneManager::LoadNow(int buildIndex, std::string* error) { return Load(buildIndex, error); }

int SceneManager::LaunchIndex() {
  Names();
  if (S().launch.empty()) return 0;
  int i = BuildIndexOf(S().launch);
  return i < 0 ? 0 : i;
}

void SceneManager::ReadAhead(int buildIndex) {
  const auto& names = Names();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(names.size()) || names[buildIndex].empty()) return;
  auto path = Resources::Resolve(S().folder + "/" + names[buildIndex], {".json"});
  if (path.empty()) return;
  auto& all = S().ahead;
  all.erase(std::remove_if(all.begin(), all.end(), [&](const Ahead& a) { return a.file == path; }), all.end());
  all.push_back(Ahead{path, std::async(std::launch::async, [path] {
                        ReadAheadDoc read;
                        auto bytes = Resources::ReadFile(path);
                        if (!bytes) return read;
                        read.text.assign(bytes->begin(), bytes->end());
                        std::string error;
                        read.parsed = SceneLoader::Parse(read.text, path.string(), read.doc, error);
                        // Its template files too, on threads of their own.
                        if (read.parsed) SceneLoader::ReadTemplatesAhead(read.doc, path.string());
                        return read;
                      })});
}

void SceneManager::LoadScene(int buildIndex) {
  // A load asked for by a step of a load (an Awake of the new scene, an
  // OnDestroy of the old) waits for the end of the next frame.
  if (!World::Get().inFrame && !S().loading) {
    Load(buildIndex, nullptr);
    return;
  }
  S().pendingIndex = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
  int i = BuildIndexOf(name);
  if (i < 0) {
    Log::Alert("scene load failed: no scene named " + name + " in the build list");
    return;
  }
  LoadScene(i);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->buildIndex = buildIndex;
  S().async.push_back(op);
  return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  int i = BuildIndexOf(name);
  if (i < 0) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->error = "no scene named " + name;
    Log::Alert("scene load failed: " + op->error);
    op->Finish();
    return op;
  }
  return LoadSceneAsync(i);
}

void SceneManager::UnloadAll() {
  DropReadAhead();
  World& w = World::Get();
  State& s = S();
  s.loading = true;  // a load asked for by a step waits, and is dropped below
  // Steps may make objects; they land in a scene that goes in the next round.
  for (int round = 0; round < 8; ++round) {
    std::vector<Scene*> scenes;
    for (auto& sc : w.scenes) scenes.push_back(sc.get());
    Scene* persistent = w.persistentScene();
    if (scenes.empty() && persistent->roots.empty()) break;
    for (Scene* sc : scenes) w.DestroyScene(sc);
    w.DestroyScene(persistent);
    w.FlushDestroyed();
  }
  s.loading = false;
  s.pendingIndex = -1;
  s.async.clear();
}

void SceneManager::ApplyPending() {
  State& s = S();
  if (s.pendingIndex >= 0) {
    int i = s.pendingIndex;
    s.pendingIndex = -1;
    Load(i, nullptr);
  }
  // An asynchronous load reads for two frames, then waits for activation.
  for (size_t k = 0; k < s.async.size();) {
    auto op = s.async[k];
    if (op->framesLeft > 0) --op->framesLeft;
    if (op->framesLeft <= 0 && op->allowSceneActivation) {
      s.async.erase(s.async.begin() + k);
      if (!Load(op->buildIndex, &op->error)) {}
      op->Finish();
      continue;
    }
    ++k;
  }
}

}  // namespace engine
