#pragma once
// One value of a parsed JSON document, as headers see it without the JSON
// library: scene fields are read from a JsonIn and written into a JsonOut.
// Nearly every source registers a class, and so reaches these; sources
// that need the document itself include engine/core/Json.h, which turns a
// view into the library's value and back.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// The JSON library's value type, where engine/core/Json.h is included: a
// view is made from it without being spelt out.
template <class J>
struct IsEngineJson : std::false_type {};

class JsonIn {
 public:
  explicit JsonIn(const void* value) : value_(value) {}
  template <class J>
    requires IsEngineJson<J>::value
  JsonIn(const J& value) : value_(&value) {}

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsWhole() const;  // a number without a fraction part, signed or not
  bool IsUnsigned() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;
  bool AsBool() const;
  long long AsWhole() const;
  unsigned long long AsUnsigned() const;
  double AsDouble() const;
  const std::string& AsString() const;
  size_t Size() const;  // of a list or an object
  JsonIn At(size_t i) const;  // of a list
  // A member of an object: false when this is no object or has no such key.
  bool Find(std::string_view key, JsonIn& member) const;
  // An object's keys, in the order they are kept (sorted).
  std::vector<std::string> Keys() const;

  const void* raw() const { return value_; }

 private:
  const void* value_;
};

class JsonOut {
 public:
  explicit JsonOut(void* value) : value_(value) {}
  template <class J>
    requires IsEngineJson<J>::value
  JsonOut(J& value) : value_(&value) {}

  // Each replaces the value.
  void SetNull() const;
  void SetBool(bool b) const;
  void SetWhole(long long i) const;
  void SetUnsigned(unsigned long long u) const;
  void SetDouble(double d) const;
  void SetString(const std::string& s) const;
  void SetArray() const;   // an empty list
  void SetObject() const;  // an empty object
  JsonOut Append() const;  // a new null item at the end of a list
  JsonOut Member(const char* key) const;  // an object's member, null when new

  void* raw() const { return value_; }

 private:
  void* value_;
};

}  // namespace engine
