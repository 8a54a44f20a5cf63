#pragma once
// The JSON library, for sources that read or write documents: the engine's
// name for its value, and the views of engine/core/JsonView.h turned into
// it and back. Headers use JsonView.h (or the library's forward
// declarations) instead.
#include <nlohmann/json.hpp>

#include "engine/core/JsonView.h"

namespace engine {

using Json = nlohmann::json;
template <>
struct IsEngineJson<Json> : std::true_type {};

inline JsonIn In(const Json& value) { return JsonIn(&value); }
inline JsonOut Out(Json& value) { return JsonOut(&value); }
inline const Json& AsJson(JsonIn v) { return *static_cast<const Json*>(v.raw()); }
inline Json& AsJson(JsonOut v) { return *static_cast<Json*>(v.raw()); }

// A registered field's value (engine/core/ClassRegistry.h): of an object,
// or of a class's static.
struct FieldInfo;
struct StaticInfo;
Json ValueOf(const FieldInfo& field, const void* obj);
Json ValueOf(const StaticInfo& field);

}  // namespace engine
