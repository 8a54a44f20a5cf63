#pragma once
// A data member named as scene files know it, the name written by the
// macro from the member itself so that the two cannot drift apart:
//
//   ENGINE_FIELD(Kitchen, plates)             "plates", &Kitchen::plates
//   ENGINE_UNDERSCORE_FIELD(Kitchen, plates)  "plates", &Kitchen::plates_
//
// (the second for a member kept as `name_` behind its accessors). Class
// registrations and scene records take their fields in this form.

namespace engine {

template <class T, class F>
struct MemberField {
  const char* name;
  F T::*member;
};
// Spelt out for compilers that do not deduce an aggregate's arguments (clang before 17).
template <class T, class F>
MemberField(const char*, F T::*) -> MemberField<T, F>;

}  // namespace engine

#define ENGINE_FIELD(T, member) ::engine::MemberField{#member, &T::member}
#define ENGINE_UNDERSCORE_FIELD(T, member) ::engine::MemberField{#member, &T::member##_}
// A method registered under its own name (messages and invocations find it by that name).
#define ENGINE_METHOD(T, method) #method, &T::method
