#pragma once
// How a field's type is read from a scene file, written for inspection and
// copied into an instantiated copy. Modules add their own types (textures,
// clips, ...) by specialising FieldCodec; a codec whose type's own name
// does not tell its scene form gives a TypeName() (see FieldTypeName).
// Codecs read a JsonIn and write a JsonOut (engine/core/JsonView.h); one
// that needs the document itself is defined in a source that includes
// engine/core/Json.h.
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/JsonView.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Component;

// Original object or component -> its copy, while instantiating: filled
// first, then looked up.
class RefMap {
 public:
  void Add(const void* original, void* copy);
  void* Find(const void* original) const;  // null: not part of the copy

 private:
  mutable std::vector<std::pair<const void*, void*>> entries_;
  mutable bool sorted_ = true;
};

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
bool ReadFloats(JsonIn v, float* out, int n, int minN, std::string& err);
void WriteFloats(const float* in, int n, JsonOut out);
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
  static bool Read(JsonIn v, T& out, LoadContext&, std::string& err) {
    if (!v.IsNumber()) { err = "expected a number"; return false; }
    if constexpr (std::is_integral_v<T>) {
      if (!v.IsWhole()) { err = "expected a whole number"; return false; }
      out = v.IsUnsigned() ? static_cast<T>(v.AsUnsigned()) : static_cast<T>(v.AsWhole());
    } else {
      out = static_cast<T>(v.AsDouble());
    }
    return true;
  }
  static void Write(const T& v, JsonOut out) {
    if constexpr (std::is_floating_point_v<T>) out.SetDouble(v);
    else if constexpr (std::is_unsigned_v<T>) out.SetUnsigned(v);
    else out.SetWhole(v);
  }
  static void Copy(const T& s, T& d, const RefMap&) { d = s; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static bool Read(JsonIn v, T& out, LoadContext&, std::string& err) {
    if (!v.IsWhole()) { err = "expected a whole number"; return false; }
    out = static_cast<T>(static_cast<int>(v.AsWhole()));
    return true;
  }
  static void Write(const T& v, JsonOut out) { out.SetWhole(static_cast<int>(v)); }
  static void Copy(const T& s, T& d, const RefMap&) { d = s; }
};

template <>
struct FieldCodec<bool> {
  static bool Read(JsonIn v, bool& out, LoadContext&, std::string& err) {
    if (v.IsBool()) { out = v.AsBool(); return true; }
    if (v.IsWhole()) { out = v.AsWhole() != 0; return true; }
    err = "expected true or false";
    return false;
  }
  static void Write(const bool& v, JsonOut out) { out.SetBool(v); }
  static void Copy(const bool& s, bool& d, const RefMap&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(JsonIn v, std::string& out, LoadContext&, std::string& err) {
    if (!v.IsString()) { err = "expected a text"; return false; }
    out = v.AsString();
    return true;
  }
  static void Write(const std::string& v, JsonOut out) { out.SetString(v); }
  static void Copy(const std::string& s, std::string& d, const RefMap&) { d = s; }
  static std::string TypeName() { return "string"; }
};

// Small value types made of N consecutive floats, written as a list; a
// colour may leave out its alpha and a vector its z.
template <class T, int N, int MinN>
struct FloatsCodec {
  static_assert(sizeof(T) == N * sizeof(float) && std::is_standard_layout_v<T>);
  static bool Read(JsonIn v, T& out, LoadContext&, std::string& err) {
    return codec::ReadFloats(v, reinterpret_cast<float*>(&out), N, MinN, err);
  }
  static void Write(const T& o, JsonOut out) { codec::WriteFloats(reinterpret_cast<const float*>(&o), N, out); }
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
  static bool Read(JsonIn v, Quaternion& out, LoadContext& ctx, std::string& err) {
    Vector3 e;
    if (!FieldCodec<Vector3>::Read(v, e, ctx, err)) return false;
    out = Quaternion::Euler(e);
    return true;
  }
  static void Write(const Quaternion& q, JsonOut out) { FieldCodec<Vector3>::Write(q.eulerAngles(), out); }
  static void Copy(const Quaternion& s, Quaternion& d, const RefMap&) { d = s; }
  static std::string TypeName() { return "Quaternion (Euler degrees)"; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static bool Read(JsonIn v, std::vector<T>& out, LoadContext& ctx, std::string& err) {
    if (!v.IsArray()) { err = "expected a list"; return false; }
    const size_t n = v.Size();
    out.clear();
    out.resize(n);
    for (size_t i = 0; i < n; ++i) {
      if (!FieldCodec<T>::Read(v.At(i), out[i], ctx, err)) {
        err = "item " + std::to_string(i) + ": " + err;
        return false;
      }
    }
    return true;
  }
  // A list reads ahead what its items would.
  static void ReadAhead(JsonIn v)
    requires requires(JsonIn x) { FieldCodec<T>::ReadAhead(x); }
  {
    if (!v.IsArray()) return;
    for (size_t i = 0, n = v.Size(); i < n; ++i) FieldCodec<T>::ReadAhead(v.At(i));
  }
  static void Write(const std::vector<T>& v, JsonOut out) {
    out.SetArray();
    for (const auto& x : v) FieldCodec<T>::Write(x, out.Append());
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
  static bool Read(JsonIn v, Ref<T>& out, LoadContext& ctx, std::string& err) {
    if (v.IsNull()) { out = nullptr; return true; }
    if (!v.IsString()) { err = "expected an object path or null"; return false; }
    std::string path = v.AsString();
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
  static void Write(const Ref<T>& r, JsonOut out) {
    if (!r) out.SetNull();
    else out.SetString(codec::PathOf(r.get()));
  }
  static void Copy(const Ref<T>& s, Ref<T>& d, const RefMap& map) {
    if constexpr (std::is_base_of_v<Component, T>) {
      // Copies are known by their Component base, which need not be at
      // the start of T.
      const Component* src = s.get();
      void* copy = src ? map.Find(src) : nullptr;
      d = copy ? Ref<T>(static_cast<T*>(static_cast<Component*>(copy))) : s;
    } else {
      void* copy = map.Find(static_cast<const void*>(s.get()));
      d = copy ? Ref<T>(static_cast<T*>(copy)) : s;
    }
  }
};

// Types a scene file can set and the driver can read: those with a codec
// (visible where this is asked).
template <class T>
concept HasFieldCodec = requires(const T& v, JsonOut out) { FieldCodec<T>::Write(v, out); };

}  // namespace engine
