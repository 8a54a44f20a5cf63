#pragma once
// Registers a scene field that goes through a class's accessors instead of
// a data member, for state whose setter does more than store (clamping,
// lookups, sizing). Value types only: a Ref field needs a member, since
// its lookup finishes after the load.
#include <type_traits>

#include "engine/core/ClassRegistry.h"

namespace engine {

template <class T, class F, class Get, class Set>
void PropertyField(ClassInfo& info, const char* name, Get get, Set set) {
  static_assert(!std::is_same_v<F, Ref<GameObject>>, "references need a data member");
  FieldInfo f;
  f.name = name;
  f.type = &FieldTypeName<F>;
  f.set = [set](void* o, JsonIn v, LoadContext& ctx, std::string& err) {
    F value{};
    if (!FieldCodec<F>::Read(v, value, ctx, err)) return false;
    set(*static_cast<T*>(o), std::move(value));
    return true;
  };
  f.get = [get](const void* o, JsonOut out) { FieldCodec<F>::Write(get(*static_cast<const T*>(o)), out); };
  f.copy = [get, set](const void* s, void* d, const RefMap&) { set(*static_cast<T*>(d), get(*static_cast<const T*>(s))); };
  f.readAhead = ReadAheadOf<F>();
  info.fields.push_back(std::move(f));
}

}  // namespace engine
