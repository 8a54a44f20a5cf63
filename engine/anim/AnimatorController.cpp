/*
 * Turns the JSON of an animator controller into the tables that Animator plays from, refusing the
 * whole document at the first fault with a message in the error string. FromJson drives the
 * reading in dependency order: parameters, then states, then transitions, because the later parts
 * name the earlier ones and are stored as indexes into them. The readers fill an object handed in
 * by the caller, who appends it only on success. A state's clip may stay unread until ReadClip is
 * called, which then merges the clip's events into the state's own.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/anim/AnimSupport.h"
#include "engine/base/Log.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"

namespace engine {


namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
  for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}


// A key holding something other than a string reads the same as a missing key: the result is false
// and `out` keeps what it had. Optional keys read this way therefore raise no error for a wrong
// kind.
bool Text(const Json& o, const char* key, std::string& out) {
  if (!o.contains(key) || !o[key].is_string()) return false;
  out = o[key].get<std::string>();
  return true;
}

bool ReadParameter(const Json& p, AnimatorParameter& out, std::string& error) {
  std::string type;
  if (!p.is_object() || !Text(p, "name", out.name) || out.name.empty() || !Text(p, "type", type)) {
    error = "a parameter needs a \"name\" and a \"type\"";
    return false;
  }
  // Type names match in any letter case, while parameter names stay exactly as written.
  type = Lower(type);
  const Json* def = p.contains("default") ? &p["default"] : nullptr;
  if (type == "int") {
    out.type = AnimatorParameterType::Int;
    // The kind of number matters: for an int, 2 passes but 2.0 is refused, whereas a float takes
    // either.
    if (def && !def->is_number_integer()) { error = "parameter " + out.name + ": default is a whole number"; return false; }
    if (def) out.defaultInt = def->get<int>();
  } else if (type == "float") {
    out.type = AnimatorParameterType::Float;
    if (def && !def->is_number()) { error = "parameter " + out.name + ": default is a number"; return false; }
    if (def) out.defaultFloat = def->get<float>();
  } else if (type == "bool") {
    out.type = AnimatorParameterType::Bool;
    if (def && !def->is_boolean()) { error = "parameter " + out.name + ": default is true or false"; return false; }
    if (def) out.defaultBool = def->get<bool>();
  } else if (type == "trigger") {
    // A "default" given for a trigger is neither checked nor stored.
    out.type = AnimatorParameterType::Trigger;
  } else {
    error = "parameter " + out.name + ": type is int, float, bool or trigger";
    return false;
  }
  return true;
}

// Resolves the parameter to its index, then lets that parameter's type decide which modes are
// allowed and whether a "value" is required. `ctl` must already hold all its parameters.
bool ReadCondition(const Json& c, const AnimatorController& ctl, AnimatorCondition& out, std::string& error) {
  using M = AnimatorCondition::Mode;
  std::string name, mode;
  if (!c.is_object() || !Text(c, "parameter", name)) { error = "a condition needs a \"parameter\""; return false; }
  out.parameter = ctl.FindParameter(name);
  if (out.parameter < 0) { error = "condition on an undeclared parameter \"" + name + "\""; return false; }
  auto type = ctl.parameters[out.parameter].type;
  bool hasMode = Text(c, "mode", mode);
  mode = Lower(mode);
  // Shared by the int and float cases. The threshold is kept as a float even for an int parameter,
  // and a fractional one is accepted there.
  auto needValue = [&]() {
    if (!c.contains("value") || !c["value"].is_number()) {
      error = "condition on " + name + ": \"value\" is a number";
      return false;
    }
    out.value = c["value"].get<float>();
    return true;
  };
  // Always returns false, so a case can set the message and fail in one statement.
  auto bad = [&](const char* allowed) {
    error = "condition on " + name + ": mode is " + allowed;
    return false;
  };
  switch (type) {
    case AnimatorParameterType::Int:
      if (mode == "equals") out.mode = M::Equals;
      else if (mode == "notequals" || mode == "notequal") out.mode = M::NotEquals;
      else if (mode == "greater") out.mode = M::Greater;
      else if (mode == "less") out.mode = M::Less;
      else return bad("Equals, NotEquals, Greater or Less");
      return needValue();
    case AnimatorParameterType::Float:
      if (mode == "greater") out.mode = M::Greater;
      else if (mode == "less") out.mode = M::Less;
      else return bad("Greater or Less");
      return needValue();
    case AnimatorParameterType::Bool:
      // A bool condition without a mode means True, so {"parameter": "Grounded"} holds while
      // Grounded is true.
      if (!hasMode || mode == "true") out.mode = M::True;
      else if (mode == "false") out.mode = M::False;
      else return bad("True or False");
      return true;
    case AnimatorParameterType::Trigger:
      // The mode may be left out for a trigger, as Set is the only one it has.
      if (hasMode && mode != "set") return bad("Set");
      out.mode = M::Set;
      return true;
  }
  return true;
}

}  // namespace

// Loads a clip that ReadState put off. It is const yet changes the state, so the clip and the
// event list can differ before and after the first call. If loading fails, clip_ stays null and
// the state keeps just its own events.
void AnimatorStateData::ReadClip() const {
  if (clipPath_.empty()) return;
  std::string path = std::move(clipPath_);
  // Emptying the path before loading makes this a single attempt: later calls return at the top,
  // even after a failure. The explicit clear is needed because a moved-from string has unspecified
  // contents.
  clipPath_.clear();
  std::string why;
  clip_ = AnimationClip::Load(path, &why);  // logs its fault
  if (clip_) JoinClipEvents();
}

// Needs clip_ set and must run once per clip, since a second run would add the clip's events
// again. Clip events go in first and the sort is stable, so at equal times they precede the
// state's own: clip 0.2, 0.5 with state 0.1, 0.5 gives 0.1, 0.2, 0.5 (clip), 0.5 (state).
void AnimatorStateData::JoinClipEvents() const {
  std::vector<AnimationEvent> all = clip_->events();
  all.insert(all.end(), events_.begin(), events_.end());
  std::stable_sort(all.begin(), all.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  events_ = std::move(all);
}

// Reads one state; `ctl` is needed for its parameters, which the pose refers to. On failure `out`
// may be partly filled and has to be dropped.
bool AnimatorController::ReadState(JsonIn in, const AnimatorController& ctl, AnimatorStateData& out,
                                   std::string& error) {
  const Json& s = AsJson(in);
  if (!s.is_object() || !Text(s, "name", out.name) || out.name.empty()) {
    error = "a state needs a \"name\"";
    return false;
  }
  std::string where = "state " + out.name + ": ";
  std::string clipPath;
  if (Text(s, "clip", clipPath)) {
    // With its length given and its file there, the clip waits for its first use.
    if (s.contains("length") && !Resources::Resolve(clipPath, {".json"}).empty()) {
      out.clipPath_ = clipPath;
    } else {
      std::string clipError;
      out.clip_ = AnimationClip::Load(clipPath, &clipError);
      if (!out.clip_) { error = where + clipError; return false; }
      // A clip without a length of its own counts as one second. An explicit "length" replaces
      // this value below.
      out.length = out.clip_->length() > 0 ? out.clip_->length() : 1;
    }
  }
  if (s.contains("length")) {
    // Written as a negated comparison so that NaN is refused along with zero and negative numbers.
    if (!s["length"].is_number() || !(s["length"].get<double>() > 0)) {
      error = where + "length is a number of seconds above 0";
      return false;
    }
    out.length = s["length"].get<float>();
  }
  if (s.contains("loop")) {
    if (!s["loop"].is_boolean()) { error = where + "loop is true or false"; return false; }
    out.loop = s["loop"].get<bool>();
  }
  if (s.contains("speed")) {
    // Only non-finite speeds are refused; zero and negative ones pass.
    if (!s["speed"].is_number() || !std::isfinite(s["speed"].get<double>())) {
      error = where + "speed is a number";
      return false;
    }
    out.speed = s["speed"].get<float>();
  }
  if (s.contains("events")) {
    if (!timeline::ParseEvents(s["events"], out.events_, error)) { error = where + error; return false; }
    // Stable, so events at the same time keep the order ParseEvents left them in.
    std::stable_sort(out.events_.begin(), out.events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  // Comes after the state's own events are read, since the join merges with them. For a clip that
  // was put off, clip_ is still null here and ReadClip does the join.
  if (out.clip_) out.JoinClipEvents();
  if (s.contains("behaviours")) {
    if (!s["behaviours"].is_array()) { error = where + "behaviours is a list of class names"; return false; }
    for (const auto& b : s["behaviours"]) {
      if (!b.is_string()) { error = where + "behaviours is a list of class names"; return false; }
      // Only the names are kept; whether such a class exists is not checked here.
      out.behaviours.push_back(b.get<std::string>());
    }
  }
  if (s.contains("pose")) {
    const Json& pose = s["pose"];
    std::string posePath, parameter;
    if (!pose.is_object() || !Text(pose, "clip", posePath) || !Text(pose, "parameter", parameter)) {
      error = where + "pose needs a \"clip\" and a \"parameter\"";
      return false;
    }
    // Works only because FromJson has read every parameter before the first state. Unlike the
    // state's main clip, the pose clip is always loaded right away.
    out.poseParameter = ctl.FindParameter(parameter);
    if (out.poseParameter < 0 || ctl.parameters[static_cast<size_t>(out.poseParameter)].type != AnimatorParameterType::Float) {
      error = where + "pose parameter " + parameter + " is no float parameter";
      return false;
    }
    std::string clipError;
    out.poseClip = AnimationClip::Load(posePath, &clipError);
    if (!out.poseClip) { error = where + clipError; return false; }
  }
  return true;
}

namespace {

// Both ends become state indexes, so all states must be in `ctl` already. Keys that are left out
// keep the defaults of AnimatorTransition.
bool ReadTransition(const Json& t, const AnimatorController& ctl, AnimatorTransition& out, std::string& error) {
  std::string from, to;
  if (!t.is_object() || !Text(t, "from", from) || !Text(t, "to", to)) {
    error = "a transition needs \"from\" and \"to\"";
    return false;
  }
  std::string where = "transition " + from + " -> " + to + ": ";
  // Tested before the state lookup, so as a source this name always means any state, even if a
  // state is called the same. As a target it is looked up like other names.
  if (from == "Any State") {
    out.from = AnimatorTransition::kAnyState;
  } else if ((out.from = ctl.FindState(from)) < 0) {
    error = where + "no state \"" + from + "\"";
    return false;
  }
  if ((out.to = ctl.FindState(to)) < 0) { error = where + "no state \"" + to + "\""; return false; }
  if (t.contains("conditions")) {
    if (!t["conditions"].is_array()) { error = where + "conditions is a list"; return false; }
    for (const auto& c : t["conditions"]) {
      AnimatorCondition cond;
      // ReadCondition's message gets the transition put in front, so the log tells which one holds
      // the bad condition.
      if (!ReadCondition(c, ctl, cond, error)) { error = where + error; return false; }
      out.conditions.push_back(cond);
    }
  }
  // A missing key is a success that leaves `v` alone; only a value of the wrong kind fails.
  auto readBool = [&](const char* key, bool& v) {
    if (!t.contains(key)) return true;
    if (!t[key].is_boolean()) { error = where + key + " is true or false"; return false; }
    v = t[key].get<bool>();
    return true;
  };
  auto readSeconds = [&](const char* key, float& v) {
    if (!t.contains(key)) return true;
    if (!t[key].is_number() || !(t[key].get<double>() >= 0)) {
      error = where + key + " is a number, 0 or more";
      return false;
    }
    v = t[key].get<float>();
    return true;
  };
  if (!readBool("hasExitTime", out.hasExitTime) || !readBool("canTransitionToSelf", out.canTransitionToSelf) ||
      !readSeconds("exitTime", out.exitTime) || !readSeconds("duration", out.duration))
    return false;
  // Must follow the reads above, as it depends on the conditions and hasExitTime. Idle -> Idle
  // with neither is refused because it would leave Idle ready to fire again; Idle -> Run with
  // neither is accepted, since taking it leaves Idle.
  if ((out.from == AnimatorTransition::kAnyState || out.from == out.to) && out.conditions.empty() &&
      !out.hasExitTime) {
    error = where + "it would fire in every frame: give it a condition or an exit time";
    return false;
  }
  return true;
}

}  // namespace

// Exact, case-sensitive match, with -1 for none. The index stays valid because states are only
// appended while the controller is built.
int AnimatorController::FindState(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

// Same contract as FindState; the readers treat a negative result as an undeclared name.
int AnimatorController::FindParameter(const std::string& name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

// Returns null with `error` set on any fault, and the half-built controller is released with its
// shared_ptr.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(JsonIn in, const std::string& path,
                                                                       std::string& error) {
  const Json& doc = AsJson(in);
  if (!doc.is_object()) { error = "a controller is a JSON object"; return nullptr; }
  auto ctl = std::make_shared<AnimatorController>();
  ctl->path = path;
  auto list = [&](const char* key) -> const Json* {
    if (!doc.contains(key)) return nullptr;
    return &doc[key];
  };
  if (const Json* ps = list("parameters")) {
    if (!ps->is_array()) { error = "parameters is a list"; return nullptr; }
    for (const auto& p : *ps) {
      AnimatorParameter param;
      if (!ReadParameter(p, param, error)) return nullptr;
      // Lookups return the first match, so a second parameter of the same name could never be
      // reached by name.
      if (ctl->FindParameter(param.name) >= 0) { error = "parameter " + param.name + " declared twice"; return nullptr; }
      ctl->parameters.push_back(std::move(param));
    }
  }
  const Json* ss = list("states");
  if (!ss || !ss->is_array() || ss->empty()) { error = "states is a list of at least one state"; return nullptr; }
  for (const auto& s : *ss) {
    AnimatorStateData state;
    if (!ReadState(s, *ctl, state, error)) return nullptr;
    if (ctl->FindState(state.name) >= 0) { error = "state " + state.name + " declared twice"; return nullptr; }
    ctl->states.push_back(std::move(state));
  }
  std::string def;
  // Looked up only once all states are in, so it may name any of them. Without the key,
  // defaultState keeps the value it was constructed with.
  if (Text(doc, "defaultState", def)) {
    ctl->defaultState = ctl->FindState(def);
    if (ctl->defaultState < 0) { error = "no default state \"" + def + "\""; return nullptr; }
  }
  if (const Json* ts = list("transitions")) {
    if (!ts->is_array()) { error = "transitions is a list"; return nullptr; }
    for (const auto& t : *ts) {
      AnimatorTransition tr;
      if (!ReadTransition(t, *ctl, tr, error)) return nullptr;
      // File order is kept, and it matters: Animator takes the first transition that holds.
      ctl->transitions.push_back(std::move(tr));
    }
  }
  return ctl;
}

// Supplies LoadCached with the parse step; the path is passed on to FromJson so that the
// controller records where it came from.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path, std::string* error) {
  return animsupport::LoadCached<AnimatorController>(
      path, "Animator controller", [&path](const Json& doc, std::string& why) { return FromJson(doc, path, why); },
      error);
}

}  // namespace engine
