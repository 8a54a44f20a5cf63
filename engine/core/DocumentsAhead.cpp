/*
 * A process-wide store, guarded by one mutex, that hands out each parsed document at most once.
 * ReadJson claims a path, reads and parses with the lock released, then stores the result;
 * ParseJson takes it out and uses it only if the text is still the same. Clearing drops documents
 * and claims together, so a path can be read ahead again.
 */
#include "engine/core/DocumentsAhead.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "engine/base/ProcessState.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {
// The text is kept beside its document so that ParseJson can tell whether the file has changed
// since.
struct Parsed {
  std::string text;
  nlohmann::json doc;
};
struct Ahead {
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<Parsed>> docs;
  // Read ahead or being read: a field naming the same document again
  // (every button's animator) reads nothing more within the load.
  std::set<std::string> claimed;
  void Clear() {
    std::lock_guard lock(mutex);
    docs.clear();
    claimed.clear();
  }
};
Ahead& A() {
  static Ahead a;
  return a;
}
const bool kReg = ProcessState::Register([] { A().Clear(); });
}  // namespace

void DocumentsAhead::ReadJson(const std::string& path) {
  {
    std::lock_guard lock(A().mutex);
    // The claim stays even when the file turns out missing, so such a path is not tried again
    // until the next Clear.
    if (!A().claimed.insert(path).second) return;
  }
  auto file = Resources::Resolve(path, {".json"});
  if (file.empty()) return;
  auto bytes = Resources::ReadFile(file);
  if (!bytes) return;
  auto read = std::make_unique<Parsed>();
  read->text.assign(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  // With exceptions off, malformed text gives a discarded value, which is stored like any other
  // result.
  read->doc = nlohmann::json::parse(read->text, nullptr, false);
  std::lock_guard lock(A().mutex);
  // Forgotten meanwhile: the read goes with the rest.
  if (A().claimed.count(path)) A().docs.emplace(path, std::move(read));
}

void DocumentsAhead::JsonField(JsonIn in) {
  const Json& value = AsJson(in);
  if (value.is_string() && !value.get_ref<const std::string&>().empty()) ReadJson(value.get_ref<const std::string&>());
}

nlohmann::json DocumentsAhead::ParseJson(const std::string& path, std::string_view text) {
  std::unique_ptr<Parsed> read;
  {
    std::lock_guard lock(A().mutex);
    if (auto it = A().docs.find(path); it != A().docs.end()) {
      // Taken out under the lock, so two callers cannot get the same document. One whose text no
      // longer matches is dropped here too.
      read = std::move(it->second);
      A().docs.erase(it);
    }
  }
  if (read && read->text == text) return std::move(read->doc);
  return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

void DocumentsAhead::Forget() { A().Clear(); }

bool DocumentsAhead::Waiting(const std::string& path) {
  std::lock_guard lock(A().mutex);
  return A().docs.count(path) > 0;
}

}  // namespace engine
