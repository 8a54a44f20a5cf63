/*
 * Runs the callbacks set in a scene and converts them between JSON and UiCall lists. ReadCalls
 * fills a list at load, InvokeUiCall later resolves each entry by method name on the target's
 * components, and WriteCalls and CopyCalls carry the list into a saved scene or a cloned object.
 * Bad scene data makes reading fail with an error text, whereas a call that cannot run only logs a
 * warning.
 */
#include "engine/ui/UiEvent.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"

namespace engine {

void InvokeUiCall(const UiCall& call, const Value& eventValue) {
  GameObject* target = call.target.get();
  if (!target) {
    Log::Warning("callback " + call.method + ": its target object is gone");
    return;
  }
  const Value& arg = call.hasArgument ? call.argument : eventValue;
  bool ran = false;
  if (!call.component.empty()) {
    // A named component that is missing leaves ran false, so it ends in the same warning as a
    // missing method.
    if (Component* c = target->GetComponent(call.component)) ran = c->CallMethod(call.method, arg);
  } else {
    // Copy first: a called method may add or remove components.
    auto comps = target->components();
    // The destroyed() test matters because an earlier call in this loop may have destroyed a later
    // entry of the copy.
    for (auto& c : comps)
      if (!c->destroyed() && c->CallMethod(call.method, arg)) ran = true;
  }
  if (!ran) Log::Warning("callback: no method " + call.method + " on " + target->Path());
}

namespace uicodec {
namespace {

bool ReadValue(const Json& v, Value& out, std::string& err) {
  if (v.is_null()) out = Value();
  else if (v.is_boolean()) out = Value(v.get<bool>());
  else if (v.is_number_integer() || v.is_number_unsigned()) out = Value(v.get<int>());
  else if (v.is_number()) out = Value(v.get<float>());
  else if (v.is_string()) out = Value(v.get<std::string>());
  else if (v.is_array()) {
    Vector3 p;
    // x, y and z are filled through a pointer to x, so Vector3 must keep them adjacent and in that
    // order.
    if (!codec::ReadFloats(v, &p.x, 3, 2, err)) return false;
    out = Value(p);
  } else {
    err = "an argument is a number, a text, true/false or a list of numbers";
    return false;
  }
  return true;
}

Json WriteValue(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Bool: return v.AsBool();
    case Value::Kind::Int: return v.AsInt();
    case Value::Kind::Float: return v.AsFloat();
    case Value::Kind::String: return v.AsString();
    case Value::Kind::Vector3: {
      Vector3 p = v.AsVector3();
      return Json::array({p.x, p.y, p.z});
    }
    // Neither kind has a scene form; both are written as null, which ReadValue turns back into an
    // empty Value.
    case Value::Kind::None:
    case Value::Kind::Object: break;
  }
  return nullptr;
}

}  // namespace

bool ReadCalls(JsonIn in, std::vector<UiCall>& out, LoadContext& ctx, std::string& err) {
  const Json& v = AsJson(in);
  if (!v.is_array()) { err = "expected a list of calls"; return false; }
  // The old list is dropped before any entry is checked, so a failed read leaves a partly filled
  // one.
  out.clear();
  out.resize(v.size());  // references are filled in place later: no resizing after this
  for (size_t i = 0; i < v.size(); ++i) {
    const Json& e = v[i];
    UiCall& c = out[i];
    std::string where = "call " + std::to_string(i) + ": ";
    if (!e.is_object() || !e.contains("method") || !e["method"].is_string()) {
      err = where + "expected {\"target\": path, \"method\": name}";
      return false;
    }
    // Unknown keys are errors, so a misspelled "componnet" is reported instead of silently
    // widening the call to every component.
    for (auto it = e.begin(); it != e.end(); ++it)
      if (it.key() != "target" && it.key() != "component" && it.key() != "method" && it.key() != "arg") {
        err = where + "unknown field " + it.key();
        return false;
      }
    c.method = e["method"].get<std::string>();
    if (e.contains("component")) {
      if (!e["component"].is_string()) { err = where + "component is a class name"; return false; }
      c.component = e["component"].get<std::string>();
    }
    if (e.contains("arg")) {
      if (!ReadValue(e["arg"], c.argument, err)) { err = where + err; return false; }
      // Set even for "arg": null, so such a call passes an empty value and not the event's own.
      c.hasArgument = true;
    }
    if (!FieldCodec<Ref<GameObject>>::Read(e.value("target", Json()), c.target, ctx, err)) {
      err = where + err;
      return false;
    }
  }
  return true;
}

void WriteCalls(const std::vector<UiCall>& calls, JsonOut to) {
  Json& out = AsJson(to);
  out = Json::array();
  for (auto& c : calls) {
    Json e = Json::object();
    FieldCodec<Ref<GameObject>>::Write(c.target, e["target"]);
    e["method"] = c.method;
    if (!c.component.empty()) e["component"] = c.component;
    if (c.hasArgument) e["arg"] = WriteValue(c.argument);
    out.push_back(std::move(e));
  }
}

void CopyCalls(const std::vector<UiCall>& src, std::vector<UiCall>& dst, const RefMap& map) {
  // The plain copy brings over names and arguments; targets are then redone through the map, which
  // decides what each reference points to in the copy.
  dst = src;
  for (size_t i = 0; i < src.size(); ++i) FieldCodec<Ref<GameObject>>::Copy(src[i].target, dst[i].target, map);
}

}  // namespace uicodec
}  // namespace engine
