#pragma once
// How a field's type is read from a scene file, written for inspection and
// copied into an instantiated copy. Modules add their own types (textures,
// clips, ...) by specialising FieldCodec; a codec whose type's own name
// does not tell its scene form gives a TypeName() (see FieldTypeName).
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"

namespace engine {

using Json = nlohmann::json;
class GameObject;
class Component;

// Original object -> its copy, while instantiating.
using RefMap = std::map<const void*, void*>;

// What a scene load knows while it sets fields: reference lookups are
// deferred until every object of the file exists.
struct LoadContext {
  std::string file;
  std::function<GameObject*(const std::string& path)> findObject;
  std::vector<std::function<void()>> fixups;
  std::vector<std::string> errors;
};

template <class T, class Enable = void>
struct FieldCodec;

namespace codec {
bool ReadFloats(const Json& v, float* out, int n, int minN, std::string& err);
GameObject* ResolveObject(const std::string& path, LoadContext& ctx, std::string& err);
Component* FindComponent(GameObject* o, const std::function<bool(Component*)>& match);
std::string PathOf(const GameObject* o);
std::string PathOf(const Component* c);
// The type's name as written in code, without namespaces ("Ref<Text>").
std::string TypeName(const std::type_info& type);
}  // namespace codec

// The name a field's type is listed under (the driver's `fields`).
template <class T>
std::string FieldTypeName() {
  if constexpr (requires { FieldCodec<T>::TypeName(); }) return FieldCodec<T>::TypeName();
  else return codec::TypeName(typeid(T));
}

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static bool Read(const Json& v, T& out, LoadContext&, std::string& err) {
    if (!v.is_number()) { err = "expected a number"; return false; }
    if constexpr (std::is_integral_v<T>) {
      if (!v.is_number_integer() && !v.is_number_unsigned()) { err = "expected a whole number"; return false; }
    }
    out = v.get<T>();
    return true;
  }
  static Json Write(const T& v) { return v; }
  static void Copy(const T& s, T& d, const RefMap&) { d = s; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static bool Read(const Json& v, T& out, LoadContext&, std::string& err) {
    if (!v.is_number_integer()) { err = "expected a whole number"; return false; }
    out = static_cast<T>(v.get<int>());
    return true;
  }
  static Json Write(const T& v) { return static_cast<int>(v); }
  static void Copy(const T& s, T& d, const RefMap&) { d = s; }
};

template <>
struct FieldCodec<bool> {
  static bool Read(const Json& v, bool& out, LoadContext&, std::string& err) {
    if (v.is_boolean()) { out = v.get<bool>(); return true; }
    if (v.is_number_integer()) { out = v.get<int>() != 0; return true; }
    err = "expected true or false";
    return false;
  }
  static Json Write(const bool& v) { return v; }
  static void Copy(const bool& s, bool& d, const RefMap&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const Json& v, std::string& out, LoadContext&, std::string& err) {
    if (!v.is_string()) { err = "expected a text"; return false; }
    out = v.get<std::string>();
    return true;
  }
  static Json Write(const std::string& v) { return v; }
  static void Copy(const std::string& s, std::string& d, const RefMap&) { d = s; }
  static std::string TypeName() { return "string"; }
};

// Small value types made of N consecutive floats, written as a list; a
// colour may leave out its alpha and a vector its z.
template <class T, int N, int MinN>
struct FloatsCodec {
  static_assert(sizeof(T) == N * sizeof(float) && std::is_standard_layout_v<T>);
  static bool Read(const Json& v, T& out, LoadContext&, std::string& err) {
    return codec::ReadFloats(v, reinterpret_cast<float*>(&out), N, MinN, err);
  }
  static Json Write(const T& o) {
    Json a = Json::array();
    for (int i = 0; i < N; ++i) a.push_back(reinterpret_cast<const float*>(&o)[i]);
    return a;
  }
  static void Copy(const T& s, T& d, const RefMap&) { d = s; }
};
template <> struct FieldCodec<Vector2> : FloatsCodec<Vector2, 2, 2> {};
template <> struct FieldCodec<Vector3> : FloatsCodec<Vector3, 3, 2> {};
template <> struct FieldCodec<Vector4> : FloatsCodec<Vector4, 4, 4> {};
template <> struct FieldCodec<Color> : FloatsCodec<Color, 4, 3> {};
template <> struct FieldCodec<Rect> : FloatsCodec<Rect, 4, 4> {};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
  static bool Read(const Json& v, Quaternion& out, LoadContext& ctx, std::string& err) {
    Vector3 e;
    if (!FieldCodec<Vector3>::Read(v, e, ctx, err)) return false;
    out = Quaternion::Euler(e);
    return true;
  }
  static Json Write(const Quaternion& q) { return FieldCodec<Vector3>::Write(q.eulerAngles()); }
  static void Copy(const Quaternion& s, Quaternion& d, const RefMap&) { d = s; }
  static std::string TypeName() { return "Quaternion (Euler degrees)"; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static bool Read(const Json& v, std::vector<T>& out, LoadContext& ctx, std::string& err) {
    if (!v.is_array()) { err = "expected a list"; return false; }
    out.clear();
    out.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      if (!FieldCodec<T>::Read(v[i], out[i], ctx, err)) {
        err = "item " + std::to_string(i) + ": " + err;
        return false;
      }
    }
    return true;
  }
  // A list reads ahead what its items would.
  static void ReadAhead(const Json& v)
    requires requires(const Json& x) { FieldCodec<T>::ReadAhead(x); }
  {
    if (v.is_array())
      for (const Json& x : v) FieldCodec<T>::ReadAhead(x);
  }
  static Json Write(const std::vector<T>& v) {
    Json a = Json::array();
    for (const auto& x : v) a.push_back(FieldCodec<T>::Write(x));
    return a;
  }
  static void Copy(const std::vector<T>& s, std::vector<T>& d, const RefMap& map) {
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) FieldCodec<T>::Copy(s[i], d[i], map);
  }
  static std::string TypeName() { return "vector<" + FieldTypeName<T>() + ">"; }
};

// References to objects and components: a path from a root of the scene
// ("Room/Buttons/Close"), or null. A component reference takes the first
// component of the field's class on that object.
template <class T>
struct FieldCodec<Ref<T>> {
  static bool Read(const Json& v, Ref<T>& out, LoadContext& ctx, std::string& err) {
    if (v.is_null()) { out = nullptr; return true; }
    if (!v.is_string()) { err = "expected an object path or null"; return false; }
    std::string path = v.get<std::string>();
    Ref<T>* target = &out;
    ctx.fixups.push_back([path, target, &ctx] {
      std::string e;
      GameObject* o = codec::ResolveObject(path, ctx, e);
      if (!o) { ctx.errors.push_back(e); return; }
      if constexpr (std::is_same_v<T, GameObject>) {
        *target = Ref<GameObject>(o);
      } else {
        Component* c = codec::FindComponent(o, [](Component* x) { return dynamic_cast<T*>(x) != nullptr; });
        T* t = c ? dynamic_cast<T*>(c) : nullptr;
        if (!t) { ctx.errors.push_back("no " + codec::TypeName(typeid(T)) + " on " + path); return; }
        *target = Ref<T>(t);
      }
    });
    return true;
  }
  static Json Write(const Ref<T>& r) {
    if (!r) return nullptr;
    return codec::PathOf(r.get());
  }
  static void Copy(const Ref<T>& s, Ref<T>& d, const RefMap& map) {
    if constexpr (std::is_base_of_v<Component, T>) {
      // Copies are known by their Component base, which need not be at
      // the start of T.
      const Component* src = s.get();
      auto it = src ? map.find(src) : map.end();
      d = it == map.end() ? s : Ref<T>(static_cast<T*>(static_cast<Component*>(it->second)));
    } else {
      auto it = map.find(static_cast<const void*>(s.get()));
      d = it == map.end() ? s : Ref<T>(static_cast<T*>(it->second));
    }
  }
};

// Types a scene file can set and the driver can read: those with a codec
// (visible where this is asked).
template <class T>
concept HasFieldCodec = requires(const T& v) { FieldCodec<T>::Write(v); };

}  // namespace engine
