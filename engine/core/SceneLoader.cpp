#include "engine/core/SceneLoader.h"

#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <string_view>
#include <thread>

#include "engine/base/DataFolder.h"
#include "engine/base/ProcessState.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/DocumentsAhead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/formats/JsonFormat.h"

namespace engine {
namespace {
constexpr int kMaxTemplateDepth = 8;

// A template file read and parsed, or why it could not be.
struct ParsedTemplate {
  bool found = false;  // the file is there
  bool parsed = false;
  Json doc;
  std::string error;  // the parse error, when found and not parsed
};

ParsedTemplate ParseTemplate(const std::string& path, const std::optional<std::string>& text) {
  ParsedTemplate t;
  if (!text) return t;
  t.found = true;
  t.parsed = SceneLoader::Parse(*text, Resources::Resolve(path, Resources::TextExtensions()).string(), t.doc, t.error);
  return t;
}

ParsedTemplate ReadTemplate(const std::string& path) { return ParseTemplate(path, Resources::LoadText(path)); }

// The template paths a file's text names ("template": "..."), found
// without parsing it. A stray match only reads a file ahead for nothing.
std::vector<std::string> TemplatesNamedIn(const std::string& text) {
  static const std::string kKey = "\"template\"";
  std::vector<std::string> out;
  for (size_t at = text.find(kKey); at != std::string::npos; at = text.find(kKey, at + kKey.size())) {
    if (at > 0 && text[at - 1] == '\\') continue;
    size_t i = at + kKey.size();
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= text.size() || text[i] != ':') continue;
    ++i;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= text.size() || text[i] != '"') continue;
    size_t end = text.find('"', i + 1);
    if (end == std::string::npos) break;
    std::string path = text.substr(i + 1, end - i - 1);
    if (!path.empty() && path.find('\\') == std::string::npos) out.push_back(std::move(path));
  }
  return out;
}

// Every "template" named in `spec` and below it, in order.
void TemplatesIn(const Json& spec, std::vector<std::string>& out) {
  if (spec.is_array()) {
    for (const Json& x : spec) TemplatesIn(x, out);
    return;
  }
  if (!spec.is_object()) return;
  if (auto t = spec.find("template"); t != spec.end() && t->is_string()) out.push_back(t->get<std::string>());
  for (const char* key : {"objects", "templates", "children"})
    if (auto k = spec.find(key); k != spec.end()) TemplatesIn(*k, out);
}

// The fields of a file's components that read something ahead (a
// picture's header), with their values, to be read once the file is handed
// over: the build would otherwise open each of those files itself.
using FieldReads = std::vector<std::pair<void (*)(JsonIn), Json>>;
void FieldsToReadAhead(const Json& spec, FieldReads& out) {
  if (spec.is_array()) {
    for (const Json& x : spec) FieldsToReadAhead(x, out);
    return;
  }
  if (!spec.is_object()) return;
  if (auto comps = spec.find("components"); comps != spec.end() && comps->is_array())
    for (const Json& c : *comps) {
      auto typed = c.is_object() ? c.find("type") : c.end();
      if (typed == c.end() || !typed->is_string()) continue;
      const ClassInfo* ci = Classes::Find(typed->get_ref<const std::string&>());
      if (!ci) continue;
      for (auto& [k, v] : c.items())
        if (const FieldInfo* f = ci->FindField(k); f && f->readAhead) out.emplace_back(f->readAhead, v);
    }
  for (const char* key : {"objects", "templates", "children"})
    if (auto k = spec.find(key); k != spec.end()) FieldsToReadAhead(*k, out);
}

// A scene's template files read and parsed on threads while its objects
// are built: parsing them is most of what building a large scene costs, and
// each is independent of the others. The build takes each file as it comes
// to it, reading one itself that no thread has started yet, and waiting
// only for one a thread is reading.
class TemplatesAhead {
 public:
  // `early`: read ahead of a build still to come, whose field reads wait
  // for it (Release): some of what they read lasts only until the next
  // build or wake-up.
  explicit TemplatesAhead(const Json& doc, bool early = false) : holding_(early) {
    std::vector<std::string> first;
    TemplatesIn(doc, first);
    for (auto& path : first)
      if (std::find(first_.begin(), first_.end(), path) == first_.end()) first_.push_back(path);
    if (first_.size() < 2) return;
    AssetsFolder::Path();  // worked out once, here, before the threads read it
    // The files inside them too, from their texts, before any is parsed:
    // a large one inside a small file (the fridge's shelves) then starts
    // at once rather than when its file's turn comes.
    std::vector<std::shared_ptr<const std::string>> texts;
    for (auto& path : first_) {
      auto text = Resources::LoadText(path);
      texts.push_back(text ? std::make_shared<const std::string>(std::move(*text)) : nullptr);
    }
    for (size_t i = 0; i < first_.size(); ++i) Queue(first_[i], 1, texts[i]);
    for (auto& text : texts)
      if (text)
        for (auto& path : TemplatesNamedIn(*text)) Queue(path, 2);
    size_t threads = std::min<size_t>(first_.size(), 4);
    for (size_t k = 0; k < threads; ++k)
      helpers_.emplace_back([this] {
        for (;;) {
          FieldReads reads;
          auto job = Next(reads);
          for (auto& [read, value] : reads) read(value);
          if (job) Read(*job, false);
          else if (reads.empty()) break;
        }
      });
  }
  ~TemplatesAhead() {
    Release(false);
    Finish();
  }
  TemplatesAhead(const TemplatesAhead&) = delete;
  TemplatesAhead& operator=(const TemplatesAhead&) = delete;

  // Read ahead at all: a scene naming one template file reads it as it builds.
  bool threaded() const { return first_.size() >= 2; }

  // The build has come: the field reads held back go to the threads
  // (`run`); or it never will: they are dropped, with the files not
  // started yet and the reads of those being read.
  void Release(bool run) {
    {
      std::lock_guard lock(mutex_);
      holding_ = false;
      dropping_ = !run;
      if (run)
        buildReads_.insert(buildReads_.end(), std::make_move_iterator(held_.begin()),
                           std::make_move_iterator(held_.end()));
      held_.clear();
    }
    ready_.notify_all();
  }

  // Every file read; the threads gone.
  void Finish() {
    for (auto& h : helpers_) h.join();
    helpers_.clear();
  }

  // The documents no object took (after Finish).
  void TakeRest(std::vector<Json>& out) {
    for (auto& [path, t] : read_) out.push_back(std::move(t->doc));
    read_.clear();
  }

  // The parsed file, once; null when it was not read ahead (or was taken).
  std::unique_ptr<ParsedTemplate> Take(const std::string& path) {
    std::unique_lock lock(mutex_);
    for (;;) {
      if (auto it = read_.find(path); it != read_.end()) {
        auto t = std::move(it->second);
        read_.erase(it);
        return t;
      }
      auto job = jobs_.find(path);
      if (job == jobs_.end()) return nullptr;
      if (!job->second.started) {
        job->second.started = true;
        Job mine = job->second;
        lock.unlock();
        Read(mine, true);
        lock.lock();
        continue;
      }
      if (job->second.done) return nullptr;
      fileRead_.wait(lock);
    }
  }

 private:
  // The largest files first, templates inside others as soon as they are
  // found, each to whichever thread is free: one big file found late
  // inside another would otherwise hold up the build.
  struct Job {
    std::string path;
    int depth = 0;
    std::shared_ptr<const std::string> text;  // when already loaded
    bool started = false, done = false;
  };
  struct Queued {
    uintmax_t bytes;
    std::string path;
    bool operator<(const Queued& o) const { return bytes < o.bytes; }
  };

  void Queue(const std::string& path, int depth, std::shared_ptr<const std::string> text = nullptr) {
    if (depth > kMaxTemplateDepth) return;
    {
      // Claimed before its size is looked up; the build may take it then.
      std::lock_guard lock(mutex_);
      if (jobs_.count(path)) return;
      Job& job = jobs_[path];
      job.path = path;
      job.depth = depth;
      job.text = text;
      ++pending_;
    }
    uintmax_t bytes = 0;
    if (text) {
      bytes = text->size();
    } else {
      std::error_code ec;
      bytes = std::filesystem::file_size(Resources::Resolve(path, Resources::TextExtensions()), ec);
      if (ec) bytes = 0;
    }
    {
      std::lock_guard lock(mutex_);
      if (!jobs_[path].started) queue_.push({bytes, path});
    }
    ready_.notify_one();
  }

  // The next file no one has started, or else (in `reads`) the field reads
  // of files the build read itself; neither once every file is read.
  std::optional<Job> Next(FieldReads& reads) {
    std::unique_lock lock(mutex_);
    for (;;) {
      ready_.wait(lock, [this] {
        return !queue_.empty() || !buildReads_.empty() || (pending_ == 0 && !holding_) || dropping_;
      });
      if (dropping_) return std::nullopt;
      if (!buildReads_.empty()) {
        reads.swap(buildReads_);
        return std::nullopt;
      }
      if (queue_.empty()) return std::nullopt;
      Job& job = jobs_[queue_.top().path];
      queue_.pop();
      if (job.started) continue;  // the build took it
      job.started = true;
      return job;
    }
  }

  // `byBuild`: the build reads the file itself, and leaves its field reads
  // to the threads rather than wait for them.
  void Read(const Job& job, bool byBuild) {
    auto t = std::make_unique<ParsedTemplate>(job.text ? ParseTemplate(job.path, *job.text) : ReadTemplate(job.path));
    std::vector<std::string> inner;
    FieldReads reads;
    if (t->parsed) {
      TemplatesIn(t->doc, inner);
      FieldsToReadAhead(t->doc, reads);
    }
    for (auto& p : inner) Queue(p, job.depth + 1);
    bool run;
    {
      std::lock_guard lock(mutex_);
      read_[job.path] = std::move(t);
      jobs_[job.path].done = true;
      run = !byBuild && !holding_ && !dropping_;
      if (!dropping_ && (byBuild || holding_)) {
        FieldReads& keep = byBuild ? buildReads_ : held_;
        keep.insert(keep.end(), std::make_move_iterator(reads.begin()), std::make_move_iterator(reads.end()));
      }
      --pending_;
    }
    fileRead_.notify_all();
    ready_.notify_all();
    // While the build takes the file, ahead of it in the same order.
    if (run)
      for (auto& [read, value] : reads) read(value);
  }

  std::vector<std::string> first_;
  std::mutex mutex_;
  std::condition_variable ready_;  // a file queued, or none left
  std::condition_variable fileRead_;  // a file read
  std::priority_queue<Queued> queue_;
  size_t pending_ = 0;  // queued or being read
  FieldReads buildReads_;  // of files the build read itself, for the threads
  bool holding_;           // field reads wait for the build in `held_`
  FieldReads held_;
  bool dropping_ = false;  // no build will come
  std::map<std::string, Job> jobs_;
  std::map<std::string, std::unique_ptr<ParsedTemplate>> read_;
  std::vector<std::thread> helpers_;
};

// The templates the threads read were made in those threads' allocator
// arenas. Freeing them and handing those arenas' pages back (malloc_trim)
// costs as much as a good part of the build, so a thread of its own does it
// while the scene wakes up and draws; the next build (and a process reset,
// and exit) waits for it first.
class SpentTemplates {
 public:
  static void Free(std::vector<Json> docs) {
    Wait();
    Get().thread_ = std::thread([docs = std::move(docs)]() mutable {
      docs.clear();
      docs.shrink_to_fit();
      malloc_trim(0);
    });
  }
  static void Wait() {
    if (Get().thread_.joinable()) Get().thread_.join();
  }
  ~SpentTemplates() { Wait(); }

 private:
  static SpentTemplates& Get() {
    static SpentTemplates s;
    return s;
  }
  std::thread thread_;
};

const bool kSpentReset = ProcessState::Register([] { SpentTemplates::Wait(); });

// Scene files whose templates are read ahead of their build, by file.
struct EarlyTemplates {
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<TemplatesAhead>> byFile;
};
EarlyTemplates& Early() {
  static EarlyTemplates e;
  return e;
}
std::unique_ptr<TemplatesAhead> TakeEarly(const std::string& file) {
  EarlyTemplates& e = Early();
  std::lock_guard lock(e.mutex);
  auto it = e.byFile.find(file);
  if (it == e.byFile.end()) return nullptr;
  auto ahead = std::move(it->second);
  e.byFile.erase(it);
  return ahead;
}
const bool kEarlyReset = ProcessState::Register([] { SceneLoader::DropTemplatesAhead(); });

struct Builder {
  LoadContext ctx;
  std::vector<std::string> errors;
  std::vector<std::shared_ptr<GameObject>> roots;
  std::vector<std::shared_ptr<GameObject>> templates;
  TemplatesAhead* ahead = nullptr;
  // Template documents used up, freed later with SpentTemplates (when the
  // threads read them) rather than one by one as objects are built.
  std::vector<Json>* spent = nullptr;

  void Spend(Json& doc) {
    if (spent && !doc.is_null()) spent->push_back(std::move(doc));
  }

  void Fail(const std::string& where, const std::string& what) {
    if (errors.size() < 20) errors.push_back(where + ": " + what);
  }

  template <class T>
  bool ReadInto(const Json* value, const char* key, T& out, const std::string& where) {
    if (!value) return false;
    std::string err;
    if (!FieldCodec<T>::Read(*value, out, ctx, err)) {
      Fail(where, std::string("\"") + key + "\" " + err);
      return false;
    }
    return true;
  }

  // An object may be a copy of a template file ("template": "scenes/main/Hud"),
  // its own keys overriding the file's and its components and children
  // added to the file's. Answers the object's own description where it
  // names no template (a scene's objects are read in place, never copied),
  // else the expanded copy kept in `own`; null where it failed.
  int depth = 0;
  const Json* Expand(const Json& spec, Json& own, const std::string& where) {
    auto named = spec.is_object() ? spec.find("template") : spec.end();
    if (named == spec.end()) return &spec;
    if (!named->is_string()) {
      Fail(where, "\"template\" must be a resource path");
      return nullptr;
    }
    std::string path = named->get<std::string>();
    if (++depth > kMaxTemplateDepth) {
      Fail(where, "templates nest too deep at \"" + path + "\"");
      --depth;
      return nullptr;
    }
    std::unique_ptr<ParsedTemplate> read = ahead ? ahead->Take(path) : nullptr;
    if (!read) read = std::make_unique<ParsedTemplate>(ReadTemplate(path));
    Json& base = read->doc;
    const Json* out = nullptr;
    if (!read->found) {
      Fail(where, "no template file \"" + path + "\"");
    } else if (!read->parsed) {
      Fail(where, "template " + read->error);
    } else if (!base.is_object()) {
      Fail(where, "template \"" + path + "\" is not a JSON object");
    } else {
      Json inner;
      const Json* expanded = Expand(base, inner, where);
      if (expanded) {
        Json result = expanded == &base ? std::move(base) : std::move(inner);
        for (auto& [k, v] : spec.items()) {
          if (k == "template") continue;
          if ((k == "components" || k == "children") && v.is_array() && result.contains(k) &&
              result[k].is_array()) {
            for (auto& x : v) result[k].push_back(x);
          } else {
            result[k] = v;
          }
        }
        own = std::move(result);
        out = &own;
      }
    }
    Spend(base);
    --depth;
    return out;
  }

  std::shared_ptr<GameObject> Object(const Json& raw, const std::string& parentPath) {
    Json own;
    auto o = Object(raw, parentPath, own);
    Spend(own);
    return o;
  }

  std::shared_ptr<GameObject> Object(const Json& raw, const std::string& parentPath, Json& own) {
    const Json* expanded = Expand(raw, own, parentPath.empty() ? "objects" : parentPath);
    if (!expanded) return nullptr;
    const Json& spec = *expanded;
    if (!spec.is_object()) {
      Fail(parentPath.empty() ? "objects" : parentPath, "an object must be a JSON object");
      return nullptr;
    }
    // Its keys in one pass: a scene has thousands of objects, and looking
    // each key up again was a good part of building them.
    enum Key { kName, kActive, kTag, kLayer, kPosition, kRotation, kScale, kComponents, kChildren, kKeys };
    static constexpr std::string_view known[kKeys] = {"name",     "active", "tag",        "layer",   "position",
                                                      "rotation", "scale",  "components", "children"};
    const Json* at[kKeys] = {};
    bool unknown = false;
    for (auto& [k, v] : spec.items()) {
      auto i = std::find(std::begin(known), std::end(known), std::string_view(k));
      if (i == std::end(known)) unknown = true;
      else at[i - std::begin(known)] = &v;
    }
    if (!at[kName] || !at[kName]->is_string()) {
      Fail(parentPath.empty() ? "objects" : parentPath, "an object without a \"name\" text");
      return nullptr;
    }
    const std::string& name = at[kName]->get_ref<const std::string&>();
    std::string where = parentPath.empty() ? name : parentPath + "/" + name;
    if (unknown)
      for (auto& [k, v] : spec.items())
        if (std::find(std::begin(known), std::end(known), std::string_view(k)) == std::end(known))
          Fail(where, "unknown key \"" + k + "\"");
    auto o = GameObject::MakeDetached(name);
    bool active = true;
    ReadInto(at[kActive], "active", active, where);
    if (!active) o->SetActive(false);
    std::string tag;
    if (ReadInto(at[kTag], "tag", tag, where)) o->setTag(tag);
    int layer = 0;
    if (ReadInto(at[kLayer], "layer", layer, where)) {
      if (layer < 0 || layer > 31) Fail(where, "\"layer\" must be 0 to 31");
      else o->setLayer(layer);
    }
    Vector3 v;
    if (ReadInto(at[kPosition], "position", v, where)) o->transform().setLocalPosition(v);
    Quaternion q;
    if (ReadInto(at[kRotation], "rotation", q, where)) o->transform().setLocalRotation(q);
    Vector3 s{1, 1, 1};
    if (ReadInto(at[kScale], "scale", s, where)) o->transform().setLocalScale(s);

    if (at[kComponents]) {
      const Json& comps = *at[kComponents];
      if (!comps.is_array()) Fail(where, "\"components\" must be a list");
      else
        for (auto& c : comps) Component(c, *o, where);
    }
    if (at[kChildren]) {
      const Json& kids = *at[kChildren];
      if (!kids.is_array()) {
        Fail(where, "\"children\" must be a list");
      } else {
        for (auto& k : kids) {
          auto child = Object(k, where);
          if (child) World::Get().Attach(std::move(child), &o->transform(), nullptr);
        }
      }
    }
    return o;
  }

  void Component(const Json& spec, GameObject& o, const std::string& where) {
    auto typed = spec.is_object() ? spec.find("type") : spec.end();
    if (typed == spec.end() || !typed->is_string()) {
      Fail(where, "a component needs a \"type\" text");
      return;
    }
    const std::string& type = typed->get_ref<const std::string&>();
    auto at = [&] { return where + " [" + type + "]"; };  // only for errors
    const ClassInfo* ci = Classes::Find(type);
    if (!ci || !ci->factory) {
      Fail(at(), "no component class named \"" + type + "\"");
      return;
    }
    auto c = ci->factory();
    bool enabled = true;
    if (auto found = spec.find("enabled"); found != spec.end()) {
      if (!found->is_boolean()) Fail(at(), "\"enabled\" must be true or false");
      else enabled = found->get<bool>();
    }
    c->setEnabled(enabled);
    engine::Component* raw = o.AddComponent(std::move(c));
    for (auto& [k, v] : spec.items()) {
      if (k == "type" || k == "enabled") continue;
      const FieldInfo* f = ci->FindField(k);
      if (!f) {
        Fail(at(), "no field \"" + k + "\"");
        continue;
      }
      std::string err;
      if (!f->set(raw, v, ctx, err)) Fail(at(), "field \"" + k + "\": " + err);
    }
  }

  GameObject* Find(const std::string& path) {
    if (path.rfind("template:", 0) == 0) {
      std::string n = path.substr(9);
      for (auto& t : templates)
        if (t->name() == n) return t.get();
      return nullptr;
    }
    if (path.rfind("resource:", 0) == 0) return Resources::LoadTemplate(path.substr(9));
    std::string first = path.substr(0, path.find('/'));
    std::string rest = path.size() > first.size() ? path.substr(first.size() + 1) : "";
    for (auto* list : {&roots, &templates})
      for (auto& r : *list)
        if (r->name() == first) {
          if (rest.empty()) return r.get();
          if (Transform* t = r->transform().Find(rest)) return &t->gameObject();
        }
    return nullptr;
  }

  void Discard() {
    for (auto* list : {&roots, &templates})
      for (auto& r : *list) World::Get().Discard(r);
    roots.clear();
    templates.clear();
  }

  bool Finish(const std::string& file, std::string& error) {
    for (auto& f : ctx.fixups) f();
    ctx.fixups.clear();
    for (auto& e : ctx.errors) Fail("reference", e);
    if (errors.empty()) return true;
    error = file + ": " + errors.front();
    for (size_t i = 1; i < errors.size() && i < 5; ++i) error += "; " + errors[i];
    if (errors.size() > 5) error += "; ...";
    Discard();
    return false;
  }
};
}  // namespace

bool SceneLoader::Parse(const std::string& text, const std::string& file, Json& doc, std::string& error) {
  JsonParseResult parsed = ParseJson(text);
  if (!parsed) {
    error = parsed.error.In(file);
    return false;
  }
  doc = std::move(*parsed.value);
  return true;
}

bool SceneLoader::Build(const Json& doc, const std::string& file, Scene& scene, std::string& error) {
  if (!doc.is_object()) {
    error = file + ": a scene file must hold a JSON object";
    return false;
  }
  SpentTemplates::Wait();
  DocumentsAhead::Forget();  // what the last load's wake-up left
  // Read ahead from the document as it was then: a template it no longer
  // names is read by the build, one it names no more is spent unused.
  std::unique_ptr<TemplatesAhead> early = TakeEarly(file);
  std::optional<TemplatesAhead> own;
  TemplatesAhead& ahead = early ? *early : own.emplace(doc);
  if (early) early->Release(true);
  std::vector<Json> spent;
  Builder b;
  b.ahead = &ahead;
  if (ahead.threaded()) b.spent = &spent;
  b.ctx.file = file;
  b.ctx.findObject = [&b](const std::string& p) { return b.Find(p); };
  for (const char* key : {"templates", "objects"}) {
    if (!doc.contains(key)) continue;
    if (!doc[key].is_array()) {
      error = file + ": \"" + key + "\" must be a list";
      b.Discard();  // what the first list built
      return false;
    }
    bool isTemplate = std::string(key) == "templates";
    for (auto& spec : doc[key]) {
      auto o = b.Object(spec, "");
      if (!o) continue;
      if (isTemplate) {
        World::Get().MarkTemplate(*o);
        b.templates.push_back(std::move(o));
      } else {
        b.roots.push_back(std::move(o));
      }
    }
  }
  for (auto& [k, v] : doc.items())
    if (k != "name" && k != "templates" && k != "objects" && k != "buildIndex")
      b.Fail("scene", "unknown key \"" + k + "\"");
  if (!b.Finish(file, error)) return false;
  World& w = World::Get();
  for (auto& t : b.templates) {
    t->scene_ = &scene;
    scene.templates.push_back(std::move(t));
  }
  for (auto& r : b.roots) w.Attach(std::move(r), nullptr, &scene);
  if (ahead.threaded()) {
    ahead.Finish();
    ahead.TakeRest(spent);
    SpentTemplates::Free(std::move(spent));
  }
  return true;
}

std::shared_ptr<GameObject> SceneLoader::BuildObject(const Json& spec, const std::string& file, std::string& error) {
  Builder b;
  b.ctx.file = file;
  b.ctx.findObject = [&b](const std::string& p) { return b.Find(p); };
  auto o = b.Object(spec, "");
  if (o) {
    World::Get().MarkTemplate(*o);
    b.roots.push_back(o);
  }
  if (!b.Finish(file, error)) return nullptr;
  return o;
}

void SceneLoader::ReadTemplatesAhead(const Json& doc, const std::string& file) {
  if (!doc.is_object()) return;
  auto ahead = std::make_unique<TemplatesAhead>(doc, true);
  if (!ahead->threaded()) return;
  std::unique_ptr<TemplatesAhead> replaced;
  std::lock_guard lock(Early().mutex);
  replaced = std::move(Early().byFile[file]);
  Early().byFile[file] = std::move(ahead);
}

void SceneLoader::DropTemplatesAhead() {
  std::map<std::string, std::unique_ptr<TemplatesAhead>> gone;
  std::lock_guard lock(Early().mutex);
  gone.swap(Early().byFile);
}

void SceneLoader::Activate(Scene& scene) {
  std::vector<std::shared_ptr<GameObject>> roots = scene.roots;
  for (auto& r : roots)
    if (!r->destroyed()) World::Get().Refresh(*r);
  // Read for objects that woke up now or never: an object woken later
  // reads its document itself.
  DocumentsAhead::Forget();
}

}  // namespace engine
