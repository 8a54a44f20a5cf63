#pragma once
// Classes known by name: the scene loader makes components from their
// class names and sets the fields they declare; messages, invocations and
// host calls find methods by name; the driver reads static fields.
//
// Next to each class, once, in its source file:
//   ENGINE_CLASS(Kitchen, Component)
//       .Field(ENGINE_FIELD(Kitchen, plates))
//       .Method(ENGINE_METHOD(Kitchen, OpenFridge))
//       .Static("count", &Kitchen::count);
// A field takes its scene name from its member (see MemberField.h); only a
// scene name that must differ from the member's is spelt out, with FieldAs.
// The driver's `fields CLASS` lists what a class registers.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/MemberField.h"
#include "engine/core/Value.h"

namespace engine {

class Component;

// Fields and methods take a component as its Component* (passed as void*;
// a holder of statics as itself) and cast it to their own class, which
// need not sit at the start of a class derived from it.
struct FieldInfo {
  std::string name;
  std::string (*type)() = nullptr;  // FieldTypeName of the member, worked out when listed
  // Scene value to field; false (with `error`) when the value does not fit.
  std::function<bool(void* obj, JsonIn value, LoadContext& ctx, std::string& error)> set;
  // The field's value, written into `out`.
  std::function<void(const void* obj, JsonOut out)> get;
  // Copies the field for an instantiated copy, remapping references.
  std::function<void(const void* src, void* dst, const RefMap& map)> copy;
  // Reads ahead, on any thread, what setting the value will load (a
  // picture's header) or its component will read (a document), for fields
  // whose codec can or whose registration says so; null for the rest.
  void (*readAhead)(JsonIn value) = nullptr;
};

// A field type's read-ahead: its codec's ReadAhead where it has one.
template <class F>
constexpr void (*ReadAheadOf())(JsonIn) {
  if constexpr (requires(JsonIn v) { FieldCodec<F>::ReadAhead(v); }) return &FieldCodec<F>::ReadAhead;
  else return nullptr;
}

struct MethodInfo {
  std::string name;
  std::function<void(void* obj, const Value& arg)> call;
};

struct StaticInfo {
  std::string name;
  std::function<void(JsonOut out)> get;
  std::function<bool(JsonIn)> set;
};

struct ClassInfo {
  std::string name;
  const ClassInfo* base = nullptr;
  std::function<std::shared_ptr<Component>()> factory;  // components only
  // Casts a Component* of this class to the class's own pointer (for
  // classes whose Component base is not at offset zero).
  std::function<void*(Component*)> self;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::vector<StaticInfo> statics;

  const FieldInfo* FindField(const std::string& n) const;
  const MethodInfo* FindMethod(const std::string& n) const;
  const StaticInfo* FindStatic(const std::string& n) const;
  bool IsA(const ClassInfo& other) const;
  // Every field of this class and its bases, bases first.
  std::vector<const FieldInfo*> AllFields() const;
};

class Classes {
 public:
  static ClassInfo* Find(const std::string& name);
  static ClassInfo* Find(std::type_index type);
  // The entry for `type`, made on first mention (a base may be mentioned
  // before its own registration runs); a non-empty name names it.
  static ClassInfo& Declare(const std::string& name, std::type_index type);
  static std::vector<const ClassInfo*> All();
};

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(const char* name) : info_(&Classes::Declare(name, typeid(T))) {
    if constexpr (std::is_base_of_v<Component, T>) {
      info_->self = [](Component* c) -> void* { return static_cast<T*>(c); };
      if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info_->factory = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
      }
    }
  }
  template <class B>
  ClassBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_->base = &Classes::Declare("", typeid(B));
    return *this;
  }

  template <class U, class F>
  ClassBuilder& Field(MemberField<U, F> field) {
    static_assert(std::is_base_of_v<U, T>);
    return FieldAs(field.name, static_cast<F T::*>(field.member));
  }
  // A field whose value names what `readAhead` reads ahead while the scene
  // is built (a document its component parses when it wakes up).
  template <class U, class F>
  ClassBuilder& Field(MemberField<U, F> field, void (*readAhead)(JsonIn)) {
    Field(field);
    info_->fields.back().readAhead = readAhead;
    return *this;
  }
  // A field whose scene name is not its member's.
  template <class F>
  ClassBuilder& FieldAs(const char* name, F T::*member) {
    FieldInfo f;
    f.name = name;
    f.type = &FieldTypeName<F>;
    f.set = [member](void* o, JsonIn v, LoadContext& ctx, std::string& err) {
      return FieldCodec<F>::Read(v, Self(o)->*member, ctx, err);
    };
    f.get = [member](const void* o, JsonOut out) { FieldCodec<F>::Write(Self(o)->*member, out); };
    f.copy = [member](const void* s, void* d, const RefMap& map) {
      FieldCodec<F>::Copy(Self(s)->*member, Self(d)->*member, map);
    };
    f.readAhead = ReadAheadOf<F>();
    info_->fields.push_back(std::move(f));
    return *this;
  }

  template <class R>
  ClassBuilder& Method(const char* name, R (T::*fn)()) {
    info_->methods.push_back({name, [fn](void* o, const Value&) { (Self(o)->*fn)(); }});
    return *this;
  }
  template <class R, class A>
  ClassBuilder& Method(const char* name, R (T::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_->methods.push_back({name, [fn](void* o, const Value& v) {
                                (Self(o)->*fn)(ValueAs<Arg>(v));
                              }});
    return *this;
  }

  template <class F>
  ClassBuilder& Static(const char* name, F* ptr) {
    StaticInfo s;
    s.name = name;
    s.get = [ptr](JsonOut out) { FieldCodec<F>::Write(*ptr, out); };
    s.set = [ptr](JsonIn v) {
      LoadContext ctx;
      std::string err;
      return FieldCodec<F>::Read(v, *ptr, ctx, err);
    };
    info_->statics.push_back(std::move(s));
    return *this;
  }

  ClassInfo& info() { return *info_; }

 private:
  static T* Self(void* o) {
    if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(static_cast<Component*>(o));
    else return static_cast<T*>(o);
  }
  static const T* Self(const void* o) {
    if constexpr (std::is_base_of_v<Component, T>) return static_cast<const T*>(static_cast<const Component*>(o));
    else return static_cast<const T*>(o);
  }
  template <class Arg>
  static Arg ValueAs(const Value& v) {
    if constexpr (std::is_same_v<Arg, bool>) return v.AsBool();
    else if constexpr (std::is_enum_v<Arg>) return static_cast<Arg>(v.AsInt());
    else if constexpr (std::is_integral_v<Arg>) return static_cast<Arg>(v.AsInt());
    else if constexpr (std::is_floating_point_v<Arg>) return static_cast<Arg>(v.AsFloat());
    else if constexpr (std::is_same_v<Arg, std::string>) return v.AsString();
    else if constexpr (std::is_same_v<Arg, Vector3>) return v.AsVector3();
    else if constexpr (std::is_same_v<Arg, GameObject*>) return v.AsObject();
    else if constexpr (std::is_same_v<Arg, Value>) return v;
    else static_assert(sizeof(Arg) == 0, "unsupported method argument type");
  }
  ClassInfo* info_;
};

#define ENGINE_CONCAT_(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_(a, b)
#define ENGINE_CLASS(T, B) \
  static ::engine::ClassBuilder<T> ENGINE_CONCAT(engineClass_, __LINE__) = \
      ::engine::ClassBuilder<T>(#T).template Base<B>()
#define ENGINE_STATICS(T) \
  static ::engine::ClassBuilder<T> ENGINE_CONCAT(engineClass_, __LINE__) = ::engine::ClassBuilder<T>(#T)

}  // namespace engine
