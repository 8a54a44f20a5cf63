/*
 * Keeps one entry per type in a map that owns it, and a second map from names to the same entries.
 * Declare makes or completes an entry, and the ClassInfo searches follow the base links from a
 * class upwards. Entries are held by pointer, so their addresses, which base links and builders
 * keep, survive growth of the map.
 */
#include "engine/core/ClassRegistry.h"

#include <unordered_map>

#include "engine/core/Json.h"

namespace engine {

Json ValueOf(const FieldInfo& field, const void* obj) {
  Json out;
  field.get(obj, Out(out));
  return out;
}

Json ValueOf(const StaticInfo& field) {
  Json out;
  field.get(Out(out));
  return out;
}
namespace {
struct Registry {
  std::unordered_map<std::type_index, std::unique_ptr<ClassInfo>> byType;
  std::unordered_map<std::string, ClassInfo*> byName;
};
Registry& Reg() {
  static Registry r;
  return r;
}
}  // namespace

ClassInfo& Classes::Declare(const std::string& name, std::type_index type) {
  auto& r = Reg();
  auto& slot = r.byType[type];
  if (!slot) slot = std::make_unique<ClassInfo>();
  // A base mentioned by a derived class first gets a nameless entry, which its own registration
  // names later. Once set, a name stays.
  if (!name.empty() && slot->name.empty()) {
    slot->name = name;
    r.byName[name] = slot.get();
  }
  return *slot;
}

ClassInfo* Classes::Find(const std::string& name) {
  auto& r = Reg();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second;
}

ClassInfo* Classes::Find(std::type_index type) {
  auto& r = Reg();
  auto it = r.byType.find(type);
  // An entry only mentioned as a base, still nameless, counts as not registered.
  return it == r.byType.end() || it->second->name.empty() ? nullptr : it->second.get();
}

std::vector<const ClassInfo*> Classes::All() {
  std::vector<const ClassInfo*> out;
  for (auto& [n, c] : Reg().byName) out.push_back(c);
  return out;
}

// The nearest class wins: a derived field hides a base's field of the same name.
const FieldInfo* ClassInfo::FindField(const std::string& n) const {
  for (const ClassInfo* c = this; c; c = c->base)
    for (auto& f : c->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(const std::string& n) const {
  for (const ClassInfo* c = this; c; c = c->base)
    for (auto& m : c->methods)
      if (m.name == n) return &m;
  return nullptr;
}

const StaticInfo* ClassInfo::FindStatic(const std::string& n) const {
  for (const ClassInfo* c = this; c; c = c->base)
    for (auto& s : c->statics)
      if (s.name == n) return &s;
  return nullptr;
}

// Comparing addresses is enough because each type has a single entry.
bool ClassInfo::IsA(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c; c = c->base)
    if (c == &other) return true;
  return false;
}

std::vector<const FieldInfo*> ClassInfo::AllFields() const {
  std::vector<const ClassInfo*> chain;
  // Inserting at the front turns the walk from derived to base into bases first.
  for (const ClassInfo* c = this; c; c = c->base) chain.insert(chain.begin(), c);
  std::vector<const FieldInfo*> out;
  for (auto* c : chain)
    for (auto& f : c->fields) out.push_back(&f);
  return out;
}

}  // namespace engine
