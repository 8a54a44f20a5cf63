/*
 * Gives each object's shared material the picture of its kind, looked up in a table that is read
 * on first use and cached per assets folder. Awake fills the path maps from that table, finds the
 * renderer and checks its material against listaMat, so the first object to wake on a material
 * decides its picture. The cache and the list outlive the components and are emptied together by
 * the process-state reset.
 */
#include "mainscene/SetWebPTexture.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/formats/JsonFormat.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/TextureResources.h"

using engine::Log;
using Vrsta = SetWebPTexture::PathTextureType;

namespace {
struct Unos {
  std::string kind;
  std::string path;
};
JSON_FIELDS(Unos, kind, path)
struct Dokument {
  std::vector<Unos> kinds;
};
JSON_FIELDS(Dokument, kinds)

// The table read once per assets folder (tests switch folders).
struct Tabela {
  std::filesystem::path folder;
  bool procitana = false;
  std::vector<Unos> vrste;
};
Tabela tabela;

// listaMat holds its materials by shared_ptr: until it is cleared they stay alive and count as
// done.
const bool kReset = engine::ProcessState::Register([] {
  SetWebPTexture::listaMat.clear();
  tabela = {};
});

// The returned reference points into the cache, so its contents change when a later call finds
// another assets folder or the state is reset.
const std::vector<Unos>& Vrste() {
  if (tabela.procitana && tabela.folder == engine::AssetsFolder::Path()) return tabela.vrste;
  // Marked as read before loading, so a missing or unreadable table is logged once and not tried
  // again for this folder; the list just stays empty.
  tabela = {engine::AssetsFolder::Path(), true, {}};
  auto text = engine::Resources::LoadText(SetWebPTexture::kTabela);
  if (!text) {
    Log::Error(std::string("texture paths: no table ") + SetWebPTexture::kTabela);
    return tabela.vrste;
  }
  Dokument d;
  engine::JsonReadResult r = engine::FromJson(std::string_view(*text), d);
  if (r.error) {
    Log::Error("texture paths: " + r.error->In(SetWebPTexture::kTabela));
    return tabela.vrste;
  }
  // A wrong-typed entry keeps its place (the later kinds keep their values) without a path.
  for (const auto& polje : r.wrongTypes)
    Log::Warning(std::string("texture paths: ") + SetWebPTexture::kTabela + ": " + polje + " has the wrong type");
  // Incomplete entries are reported but kept, because an entry's position is its value: dropping
  // entry 2 would turn kind 3 into kind 2.
  for (size_t i = 0; i < d.kinds.size(); ++i)
    if (d.kinds[i].kind.empty() || d.kinds[i].path.empty())
      Log::Warning("texture paths: kind " + std::to_string(i) + " has no name or no path");
  tabela.vrste = std::move(d.kinds);
  return tabela.vrste;
}

// "A/B/Default/c" -> "A/B/WebP/c".
std::string WebP(const std::string& putanja) {
  auto i = putanja.find("/Default/");
  // 9 is the length of "/Default/". For "A/Default/c" the match is at 1, giving "A" + "/WebP/" +
  // "c". Only the first match is replaced, and a path without one comes back unchanged.
  return i == std::string::npos ? putanja : putanja.substr(0, i) + "/WebP/" + putanja.substr(i + 9);
}
}  // namespace

int SetWebPTexture::BrojVrsta() { return static_cast<int>(Vrste().size()); }

std::optional<Vrsta> SetWebPTexture::Vrsta(const std::string& ime) {
  const auto& vrste = Vrste();
  auto it = std::find_if(vrste.begin(), vrste.end(), [&](const Unos& u) { return u.kind == ime; });
  // An empty name is refused even if it matches an entry without a name. With duplicate names the
  // first entry wins.
  if (ime.empty() || it == vrste.end()) return std::nullopt;
  return static_cast<PathTextureType>(it - vrste.begin());
}

Vrsta SetWebPTexture::NextPathType(PathTextureType p) {
  int v = static_cast<int>(p);
  // With three kinds, 1 gives 2, while 2 and -1 give 0. An empty table also gives 0, which then
  // has no entry.
  if (v < 0 || v + 1 >= BrojVrsta()) return PathTextureType{0};
  return static_cast<PathTextureType>(v + 1);
}

void SetWebPTexture::Awake() {
  const auto& vrste = Vrste();
  dictDefaultPath.clear();
  dictWebpPath.clear();
  for (size_t i = 0; i < vrste.size(); ++i) {
    auto v = static_cast<PathTextureType>(i);
    dictDefaultPath[v] = vrste[i].path;
    dictWebpPath[v] = WebP(vrste[i].path);
  }

  // A MeshRenderer is preferred; the skinned one is tried only when there is none.
  engine::Renderer* renderer = gameObject().GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = gameObject().GetComponent<engine::SkinnedMeshRenderer>();
  if (!renderer) return;
  std::shared_ptr<engine::Material> materijal = renderer->sharedMaterial();
  if (!materijal || std::find(listaMat.begin(), listaMat.end(), materijal) != listaMat.end()) return;
  auto it = dictDefaultPath.find(pathtype);
  if (it == dictDefaultPath.end() || it->second.empty()) {
    Log::Warning("texture paths: " + gameObject().name() + " names kind " +
                 std::to_string(static_cast<int>(pathtype)) + ", which has no path");
    materijal->setMainTexture(nullptr);
  } else {
    // A missing or unreadable picture leaves the material without one.
    materijal->setMainTexture(engine::TextureResources::Load(it->second));
  }
  // Recorded even when no picture was found, so a later object on the same material neither
  // retries nor replaces it.
  listaMat.push_back(materijal);
}

ENGINE_CLASS(SetWebPTexture, engine::Component).Field(ENGINE_FIELD(SetWebPTexture, pathtype));
ENGINE_CLASS(TestWebP, engine::Component);
