#pragma once
// Plain records that scenes set as JSON objects (one entry of a text list,
// one sound of a table, one row of an animation table). A record type
// lists its fields once:
//
//   struct Entry {
//     int index = 0;
//     engine::Ref<engine::TextMesh> target;
//     static constexpr auto kFields =
//         std::make_tuple(ENGINE_FIELD(Entry, index), ENGINE_FIELD(Entry, target));
//   };
//
// and lists of it become scene fields. Keys the record does not have are
// errors, so a misspelt key in a scene file is reported, not ignored; keys
// left out keep the member's default.
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/core/FieldCodec.h"
#include "engine/core/MemberField.h"

namespace engine {

template <class T>
concept SceneRecord = requires { std::tuple_size<std::remove_cvref_t<decltype(T::kFields)>>::value; };

template <SceneRecord T>
struct FieldCodec<T, void> {
  static bool Read(JsonIn v, T& out, LoadContext& ctx, std::string& err) {
    if (!v.IsObject()) {
      err = "expected an object";
      return false;
    }
    for (const std::string& key : v.Keys()) {
      bool known = false;
      std::apply([&](const auto&... f) { ((known = known || key == f.name), ...); }, T::kFields);
      if (!known) {
        err = "unknown field " + key;
        return false;
      }
    }
    bool ok = true;
    std::apply(
        [&](const auto&... f) {
          auto one = [&](const auto& field) {
            JsonIn value(nullptr);
            if (!ok || !v.Find(field.name, value)) return;
            using F = std::remove_cvref_t<decltype(out.*(field.member))>;
            if (!FieldCodec<F>::Read(value, out.*(field.member), ctx, err)) {
              err = std::string(field.name) + ": " + err;
              ok = false;
            }
          };
          (one(f), ...);
        },
        T::kFields);
    return ok;
  }
  static void Write(const T& r, JsonOut out) {
    out.SetObject();
    std::apply(
        [&](const auto&... f) {
          (FieldCodec<std::remove_cvref_t<decltype(r.*(f.member))>>::Write(r.*(f.member), out.Member(f.name)),
           ...);
        },
        T::kFields);
  }
  static void Copy(const T& s, T& d, const RefMap& map) {
    std::apply(
        [&](const auto&... f) {
          (FieldCodec<std::remove_cvref_t<decltype(s.*(f.member))>>::Copy(s.*(f.member), d.*(f.member), map), ...);
        },
        T::kFields);
  }
  // "Entry {index: int, target: Ref<TextMesh>}"
  static std::string TypeName() {
    std::string fields;
    std::apply(
        [&](const auto&... f) {
          ((fields += (fields.empty() ? "" : ", ") + std::string(f.name) + ": " +
                      FieldTypeName<std::remove_cvref_t<decltype(std::declval<T>().*(f.member))>>()),
           ...);
        },
        T::kFields);
    return codec::TypeName(typeid(T)) + " {" + fields + "}";
  }
};

}  // namespace engine
