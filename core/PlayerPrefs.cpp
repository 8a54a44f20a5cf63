/*
 * Passes values to and from the store and keeps a registry of the keys written, both in memory and
 * as numbered entries in the same store. A setter goes through Register before it stores its
 * value, and Register adds only keys it does not know yet. The Stored state decides whether a new
 * key is also written to the store; UcitajListu and SacuvajCeluListu move it to InStep. Until one
 * of them has run, or the store has been erased, new keys are registered in memory only.
 */
#include "core/PlayerPrefs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/store/Store.h"

namespace {
using engine::Store;

// How the stored registry relates to the one in memory.
enum class Stored {
  Unknown,  // not loaded yet: the store may hold entries memory lacks
  InStep,   // positions 0..n-1 hold memory's entries
  Erased,   // the store was emptied; memory is all there is
};

// list keeps the order of first writes, which is also the stored position; keys holds the same
// names for a quick duplicate test, so the two must change together.
struct Registry {
  std::vector<PrefsPodatak> list;
  std::unordered_set<std::string> keys;
  Stored stored = Stored::Unknown;
};

// A function static, so the registry exists on first use, even while other statics are still being
// set up.
Registry& R() {
  static Registry r;
  return r;
}

const bool kReset = engine::ProcessState::Register([] { R() = Registry{}; });

// A decimal int with optional blanks around and an optional sign.
std::optional<int> ParseDecimal(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  // from_chars accepts a minus sign but not a plus.
  if (b < e && text[b] == '+') ++b;
  if (b == e) return std::nullopt;
  int v = 0;
  auto [p, ec] = std::from_chars(text.data() + b, text.data() + e, v);
  // Reading must end exactly at the text's end: "12x" is refused, not read as 12.
  if (ec != std::errc() || p != text.data() + e) return std::nullopt;
  return v;
}

// "k###2" split at "###" gives "k" and "2"; a text without the separator comes back whole as one
// part.
std::vector<std::string> SplitAll(const std::string& s, const std::string& sep) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = s.find(sep, from)) != std::string::npos; from = at + sep.size())
    parts.push_back(s.substr(from, at - from));
  parts.push_back(s.substr(from));
  return parts;
}
}  // namespace

std::string PlayerPrefs::GetString(const std::string& key, const std::string& value) {
  return Store::GetString(key, value);
}
int PlayerPrefs::GetInt(const std::string& key, int value) { return Store::GetInt(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float value) { return Store::GetFloat(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return Store::HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store::DeleteKey(key); }

void PlayerPrefs::DeleteAll() {
  Store::DeleteAll();
  // The registry in memory outlives the erase, so the next new key makes Register write the whole
  // list and not just its own entry.
  R().stored = Stored::Erased;
}

void PlayerPrefs::Save() { Store::Save(); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Register(key, PrefsPodatak::kString);
  Store::SetString(key, value);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  Register(key, PrefsPodatak::kInt);
  Store::SetInt(key, value);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  Register(key, PrefsPodatak::kFloat);
  Store::SetFloat(key, value);
}

void PlayerPrefs::Register(const std::string& key, int tip) {
  Registry& r = R();
  if (!r.keys.insert(key).second) return;  // the first type stays
  r.list.push_back({key, tip});
  switch (r.stored) {
    case Stored::InStep: Store::SetString(StoredKey(r.list.size() - 1), StoredValue(r.list.back())); break;
    case Stored::Erased: SacuvajCeluListu(); break;
    case Stored::Unknown: break;  // writing position n now could hide a stored entry
  }
}

bool PlayerPrefs::ProveriKljuc(const std::string& kljuc) { return R().keys.count(kljuc) > 0; }

void PlayerPrefs::UcitajListu() {
  Registry& r = R();
  // Keys written before the stored list was read (the consent scene's age
  // comes before the first scene) join it after the stored ones.
  std::vector<PrefsPodatak> ranije;
  if (r.stored == Stored::Unknown) ranije.swap(r.list);
  r.list.clear();
  r.keys.clear();
  // Must be set before the earlier keys rejoin below, or Register would keep them in memory only.
  r.stored = Stored::InStep;
  for (size_t i = 0;; ++i) {
    std::string name = StoredKey(i);
    if (!Store::HasKey(name)) break;
    std::string text = Store::GetString(name);
    auto parts = SplitAll(text, "###");
    std::optional<int> tip = parts.size() >= 2 ? ParseDecimal(parts[1]) : std::nullopt;
    if (!tip) {
      engine::Log::Error("key registry: " + name + " = \"" + text + "\" is not key###type; the rest is not read");
      break;
    }
    r.list.push_back({parts[0], *tip});
    r.keys.insert(parts[0]);
  }
  // With LISTA0 to LISTA2 read, an earlier key that is not among them becomes LISTA3; one that is
  // among them keeps its stored type.
  for (auto& p : ranije) Register(p.key, p.tip);
}

void PlayerPrefs::SacuvajCeluListu() {
  Registry& r = R();
  for (size_t i = 0; i < r.list.size(); ++i) Store::SetString(StoredKey(i), StoredValue(r.list[i]));
  r.stored = Stored::InStep;
}

void PlayerPrefs::StampajListu() {
  engine::Log::Warning("PocetakListe");
  for (const auto& p : R().list) engine::Log::Warning("Lista: " + p.key + " ---- " + std::to_string(p.tip));
  engine::Log::Warning("KrajListe");
}

const std::vector<PrefsPodatak>& PlayerPrefs::listaItemaPrefs() { return R().list; }
