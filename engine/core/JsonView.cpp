/*
 * Turns a view's untyped pointer back into the JSON library's value through AsJson and lets the
 * library answer or change it. Views own nothing, so the document must outlive them. The As
 * methods do not test the type first: callers ask the matching Is method before reading.
 */
#include "engine/core/JsonView.h"

#include "engine/core/Json.h"

namespace engine {

bool JsonIn::IsNull() const { return AsJson(*this).is_null(); }
bool JsonIn::IsBool() const { return AsJson(*this).is_boolean(); }
bool JsonIn::IsNumber() const { return AsJson(*this).is_number(); }
bool JsonIn::IsWhole() const { return AsJson(*this).is_number_integer(); }
// A parsed 5 is both whole and unsigned, -5 only whole, and 5.0 neither.
bool JsonIn::IsUnsigned() const { return AsJson(*this).is_number_unsigned(); }
bool JsonIn::IsString() const { return AsJson(*this).is_string(); }
bool JsonIn::IsArray() const { return AsJson(*this).is_array(); }
bool JsonIn::IsObject() const { return AsJson(*this).is_object(); }
bool JsonIn::AsBool() const { return AsJson(*this).get<bool>(); }
long long JsonIn::AsWhole() const { return AsJson(*this).get<long long>(); }
unsigned long long JsonIn::AsUnsigned() const { return AsJson(*this).get<unsigned long long>(); }
double JsonIn::AsDouble() const { return AsJson(*this).get<double>(); }
// Refers to the text inside the document, so it lasts only while that value is unchanged.
const std::string& JsonIn::AsString() const { return AsJson(*this).get_ref<const std::string&>(); }
size_t JsonIn::Size() const { return AsJson(*this).size(); }
// The index is not checked: i must be below Size().
JsonIn JsonIn::At(size_t i) const { return In(AsJson(*this)[i]); }
bool JsonIn::Find(std::string_view key, JsonIn& member) const {
  const Json& v = AsJson(*this);
  if (!v.is_object()) return false;
  auto it = v.find(key);
  if (it == v.end()) return false;
  member = In(*it);
  return true;
}
std::vector<std::string> JsonIn::Keys() const {
  std::vector<std::string> keys;
  const Json& v = AsJson(*this);
  if (v.is_object())
    for (auto it = v.begin(); it != v.end(); ++it) keys.push_back(it.key());
  return keys;
}

void JsonOut::SetNull() const { AsJson(*this) = nullptr; }
void JsonOut::SetBool(bool b) const { AsJson(*this) = b; }
void JsonOut::SetWhole(long long i) const { AsJson(*this) = i; }
void JsonOut::SetUnsigned(unsigned long long u) const { AsJson(*this) = u; }
void JsonOut::SetDouble(double d) const { AsJson(*this) = d; }
void JsonOut::SetString(const std::string& s) const { AsJson(*this) = s; }
void JsonOut::SetArray() const { AsJson(*this) = Json::array(); }
void JsonOut::SetObject() const { AsJson(*this) = Json::object(); }
JsonOut JsonOut::Append() const {
  Json& list = AsJson(*this);
  // Growing the list can move its items, so finish with one item's view before appending the next.
  list.push_back(nullptr);
  return Out(list.back());
}
JsonOut JsonOut::Member(const char* key) const {
  Json& object = AsJson(*this);
  // A value of another kind is replaced here, and its content lost.
  if (!object.is_object()) object = Json::object();
  return Out(object[key]);
}

}  // namespace engine
