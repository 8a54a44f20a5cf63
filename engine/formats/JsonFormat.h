#pragma once
// JSON: reading documents into values, and plain records to and from JSON
// text. Nothing here throws out, whatever the input.
//
// A record declares its fields once, at namespace scope, next to the type:
//
//   struct Version { int android = -1; int ios = -1; };
//   JSON_FIELDS(Version, android, ios)
//
//   Version v;
//   JsonReadResult r = FromJson(text, v);  // only keys present and of the
//                                          // right type are taken
//   std::string out = ToJson(v);           // {"android":-1,"ios":-1}
//
// Fields are written in declared order, without blanks; fields left out of
// JSON_FIELDS are neither read nor written. Supported field types: bool,
// integers (the JSON number must be a whole number in range), floating
// point (any number), enums (as their integer), std::string, records that
// have JSON_FIELDS themselves, and std::vector of any of these.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine {

struct JsonError {
  std::string reason;
  size_t offset = 0;  // byte offset in the text where reading stopped
  // Where that is as an editor shows it, from 1 (columns count characters,
  // not bytes); 0 when the fault is not at a place in the text.
  size_t line = 0, column = 0;
  // "FILE:LINE:COLUMN: reason", as compilers and editors name a place.
  std::string In(const std::string& file) const {
    if (line == 0) return file + ": " + reason;
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + reason;
  }
};

struct JsonParseResult {
  std::optional<nlohmann::json> value;  // set when the text is valid JSON
  JsonError error;                      // why it is not, otherwise
  explicit operator bool() const { return value.has_value(); }
};

// Reads a whole JSON text (a value followed only by white space).
JsonParseResult ParseJson(std::string_view text);

struct JsonReadResult {
  std::optional<JsonError> error;  // the text is not JSON, or not an object
  // Keys that were present with a value of the wrong type: each of those
  // fields kept its value ("outer.inner" for nested records, "list[2]").
  std::vector<std::string> wrongTypes;
  bool ok() const { return !error && wrongTypes.empty(); }
};

// One declared field: its key and the member it binds.
template <class Record, class T>
struct JsonField {
  const char* key;
  T Record::*member;
};

namespace json_detail {

template <class... Fields>
auto MakeFields(std::nullptr_t, Fields... fields) {
  return std::make_tuple(fields...);
}

template <class T, class = void>
struct HasFields : std::false_type {};
template <class T>
struct HasFields<T, std::void_t<decltype(JsonFieldsOf(static_cast<const T*>(nullptr)))>>
    : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
void Read(const nlohmann::json& j, T& out, const std::string& path, std::vector<std::string>& wrong);

template <class Record>
void ReadRecord(const nlohmann::json& j, Record& out, const std::string& prefix,
                std::vector<std::string>& wrong) {
  std::apply(
      [&](const auto&... field) {
        (
            [&] {
              auto it = j.find(field.key);
              if (it != j.end()) Read(*it, out.*(field.member), prefix + field.key, wrong);
            }(),
            ...);
      },
      JsonFieldsOf(static_cast<const Record*>(nullptr)));
}

template <class I>
bool ReadInteger(const nlohmann::json& j, I& out) {
  if (j.is_number_unsigned()) {
    const auto v = j.get<nlohmann::json::number_unsigned_t>();
    if (v > static_cast<std::make_unsigned_t<I>>(std::numeric_limits<I>::max())) return false;
    out = static_cast<I>(v);
    return true;
  }
  if (j.is_number_integer()) {
    const auto v = j.get<nlohmann::json::number_integer_t>();
    if constexpr (std::is_unsigned_v<I>) {
      if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<I>::max()) return false;
    } else {
      if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) return false;
    }
    out = static_cast<I>(v);
    return true;
  }
  return false;
}

template <class T>
void Read(const nlohmann::json& j, T& out, const std::string& path, std::vector<std::string>& wrong) {
  bool fits = true;
  if constexpr (std::is_same_v<T, bool>) {
    fits = j.is_boolean();
    if (fits) out = j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> v{};
    fits = ReadInteger(j, v);
    if (fits) out = static_cast<T>(v);
  } else if constexpr (std::is_integral_v<T>) {
    fits = ReadInteger(j, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    fits = j.is_number();
    if (fits) out = static_cast<T>(j.get<double>());
  } else if constexpr (std::is_same_v<T, std::string>) {
    fits = j.is_string();
    if (fits) out = j.get_ref<const std::string&>();
  } else if constexpr (IsVector<T>::value) {
    fits = j.is_array();
    if (fits) {
      // A list is taken whole; an element of the wrong type keeps the
      // element type's default.
      T list(j.size());
      for (size_t i = 0; i < j.size(); ++i) {
        Read(j[i], list[i], path + "[" + std::to_string(i) + "]", wrong);
      }
      out = std::move(list);
    }
  } else if constexpr (HasFields<T>::value) {
    fits = j.is_object();
    if (fits) ReadRecord(j, out, path + ".", wrong);
  } else {
    static_assert(HasFields<T>::value, "field type has no JSON mapping (add JSON_FIELDS to it)");
  }
  if (!fits) wrong.push_back(path);
}

template <class T>
nlohmann::ordered_json Write(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (IsVector<T>::value) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& e : value) list.push_back(Write(e));
    return list;
  } else {
    static_assert(HasFields<T>::value, "field type has no JSON mapping (add JSON_FIELDS to it)");
    nlohmann::ordered_json obj = nlohmann::ordered_json::object();
    std::apply([&](const auto&... field) { ((obj[field.key] = Write(value.*(field.member))), ...); },
               JsonFieldsOf(static_cast<const T*>(nullptr)));
    return obj;
  }
}

// Compact text; invalid UTF-8 in strings is replaced rather than thrown on.
std::string Dump(const nlohmann::ordered_json& value);

}  // namespace json_detail

// Fills `record` from a JSON object: keys that are missing keep the
// record's values, keys of the wrong type keep them too and are reported.
// Text that is not JSON, or JSON that is not an object, leaves the record
// as it was and gives an error.
template <class Record>
JsonReadResult FromJson(const nlohmann::json& value, Record& record) {
  JsonReadResult result;
  if (!value.is_object()) {
    result.error = JsonError{"expected a JSON object", 0};
    return result;
  }
  json_detail::ReadRecord(value, record, "", result.wrongTypes);
  return result;
}

template <class Record>
JsonReadResult FromJson(std::string_view text, Record& record) {
  JsonParseResult parsed = ParseJson(text);
  if (!parsed) {
    JsonReadResult result;
    result.error = parsed.error;
    return result;
  }
  return FromJson(*parsed.value, record);
}

template <class Record>
nlohmann::ordered_json ToJsonValue(const Record& record) {
  return json_detail::Write(record);
}

template <class Record>
std::string ToJson(const Record& record) {
  return json_detail::Dump(ToJsonValue(record));
}

}  // namespace engine

// JSON_FIELDS(Type, field, field, ...): declares which members of Type map
// to JSON keys of the same names. Use at namespace scope, in Type's
// namespace (a type nested in a class: in the enclosing namespace).
#define ENGINE_JSON_PARENS ()
#define ENGINE_JSON_EXPAND(...) ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3(...) ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2(...) ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1(...) __VA_ARGS__
#define ENGINE_JSON_EACH(Type, ...) __VA_OPT__(ENGINE_JSON_EXPAND(ENGINE_JSON_EACH_STEP(Type, __VA_ARGS__)))
#define ENGINE_JSON_EACH_STEP(Type, field, ...) \
  , ::engine::JsonField<Type, decltype(Type::field)>{#field, &Type::field} \
  __VA_OPT__(ENGINE_JSON_EACH_AGAIN ENGINE_JSON_PARENS(Type, __VA_ARGS__))
#define ENGINE_JSON_EACH_AGAIN() ENGINE_JSON_EACH_STEP

#define JSON_FIELDS(Type, ...)                                                              \
  [[maybe_unused]] inline auto JsonFieldsOf(const Type*) {                                  \
    return ::engine::json_detail::MakeFields(nullptr ENGINE_JSON_EACH(Type, __VA_ARGS__)); \
  }
