/*
 * Turns clip data into curves and sorted events, poses objects from the curves and works out which
 * events a moving play head meets. Loaded documents go through FromJson, which fills the clip by
 * way of SetCurve and AddEvent, so loaded clips and clips built in code follow the same rules.
 * Sampling expects a time already brought into the clip, which is what Wrap does, while Crossed
 * takes unwrapped times so that it can count whole cycles. Fire then sends the events that Crossed
 * collected.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/anim/AnimSupport.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"

namespace engine {


bool ParseWrapMode(const std::string& text, ClipWrapMode& out) {
  static const std::pair<const char*, ClipWrapMode> kNames[] = {
      {"Default", ClipWrapMode::Default}, {"Once", ClipWrapMode::Once}, {"Loop", ClipWrapMode::Loop},
      {"PingPong", ClipWrapMode::PingPong}, {"ClampForever", ClipWrapMode::ClampForever}};
  for (auto& [n, m] : kNames)
    if (text == n) { out = m; return true; }
  return false;
}

namespace {

bool ParseProperty(const std::string& text, AnimationClip::Property& out) {
  using P = AnimationClip::Property;
  static const std::pair<const char*, P> kNames[] = {
      {"localPosition.x", P::PositionX}, {"localPosition.y", P::PositionY}, {"localPosition.z", P::PositionZ},
      {"localScale.x", P::ScaleX},       {"localScale.y", P::ScaleY},       {"localScale.z", P::ScaleZ},
      {"localEulerAngles.x", P::EulerX}, {"localEulerAngles.y", P::EulerY}, {"localEulerAngles.z", P::EulerZ}};
  for (auto& [n, p] : kNames)
    if (text == n) { out = p; return true; }
  return false;
}

bool ValueFromJson(const Json& j, Value& out) {
  // A null gives an empty Value; 3 becomes an int and 3.0 a float. Lists and objects are refused.
  if (j.is_null()) out = Value{};
  else if (j.is_boolean()) out = Value(j.get<bool>());
  else if (j.is_number_integer() || j.is_number_unsigned()) out = Value(j.get<int>());
  else if (j.is_number_float()) out = Value(j.get<float>());
  else if (j.is_string()) out = Value(j.get<std::string>());
  else return false;
  return true;
}


}  // namespace

bool AnimationClip::SetCurve(const std::string& path, const std::string& property, AnimationCurve curve) {
  Property p;
  if (!ParseProperty(property, p)) {
    Log::Warning("Clip " + name + ": no animated property \"" + property + "\"");
    return false;
  }
  for (auto& b : bindings_)
    if (b.path == path && b.property == p) { b.curve = std::move(curve); return true; }
  bindings_.push_back({path, p, std::move(curve)});
  return true;
}

void AnimationClip::AddEvent(float time, const std::string& method, Value arg) {
  if (!std::isfinite(time) || method.empty()) {
    Log::Warning("Clip " + name + ": event without a method or a time ignored");
    return;
  }
  AnimationEvent e{time, method, std::move(arg)};
  // Inserting after events of equal time keeps them in the order they were added, and the stable
  // sort in Crossed preserves that order for the calls.
  auto it = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const AnimationEvent& ev) { return t < ev.time; });
  events_.insert(it, std::move(e));
}

float AnimationClip::length() const {
  // A set length wins even when keys or events lie beyond it. Without one, a last key at 0.8 and
  // an event at 1.0 give 1.0.
  if (length_ >= 0) return length_;
  float end = 0;
  for (const auto& b : bindings_) end = std::max(end, b.curve.endTime());
  for (const auto& e : events_) end = std::max(end, e.time);
  return end;
}

void AnimationClip::setLength(float seconds) {
  length_ = std::isfinite(seconds) && seconds >= 0 ? seconds : -1;
}

void AnimationClip::SampleAnimation(GameObject& root, float clipTime) const {
  // One read and one write per object, so that several Euler axes on one
  // object do not fight through the rotation's own decomposition.
  struct Target {
    Transform* t;
    Vector3 pos, scale, euler;
    bool hasPos = false, hasScale = false, hasEuler = false;
  };
  std::vector<Target> targets;
  for (const auto& b : bindings_) {
    Transform* t = b.path.empty() ? &root.transform() : root.transform().Find(b.path);
    if (!t) continue;
    auto it = std::find_if(targets.begin(), targets.end(), [t](const Target& x) { return x.t == t; });
    if (it == targets.end()) {
      // Starts from the object's current values, so a curve on localPosition.x leaves y and z as
      // they are.
      targets.push_back({t, t->localPosition(), t->localScale(), t->localEulerAngles()});
      it = targets.end() - 1;
    }
    float v = b.curve.Evaluate(clipTime);
    // Relies on the order of Property, in threes by kind and then axis: EulerY is 7, so 7 / 3 = 2
    // picks Euler and 7 % 3 = 1 picks y. A new property must keep that layout.
    int kind = static_cast<int>(b.property) / 3, axis = static_cast<int>(b.property) % 3;
    if (kind == 0) { it->pos[axis] = v; it->hasPos = true; }
    else if (kind == 1) { it->scale[axis] = v; it->hasScale = true; }
    else { it->euler[axis] = v; it->hasEuler = true; }
  }
  for (auto& x : targets) {
    // Parts without a curve are not written, so other code can move them.
    if (x.hasPos) x.t->setLocalPosition(x.pos);
    if (x.hasScale) x.t->setLocalScale(x.scale);
    if (x.hasEuler) x.t->setLocalEulerAngles(x.euler);
  }
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(JsonIn in, const std::string& name,
                                                      std::string& error) {
  const Json& doc = AsJson(in);
  if (!doc.is_object()) { error = "a clip is a JSON object"; return nullptr; }
  auto clip = std::make_shared<AnimationClip>();
  clip->name = doc.contains("name") && doc["name"].is_string() ? doc["name"].get<std::string>() : name;
  if (doc.contains("wrapMode")) {
    if (!doc["wrapMode"].is_string() || !ParseWrapMode(doc["wrapMode"].get<std::string>(), clip->wrapMode)) {
      error = "wrapMode is one of Once, Loop, PingPong, ClampForever";
      return nullptr;
    }
  }
  if (doc.contains("length")) {
    // Written as a negated test so that NaN fails too.
    if (!doc["length"].is_number() || !(doc["length"].get<double>() >= 0)) {
      error = "length is a number of seconds, 0 or more";
      return nullptr;
    }
    clip->setLength(doc["length"].get<float>());
  }
  if (doc.contains("curves")) {
    if (!doc["curves"].is_array()) { error = "curves is a list"; return nullptr; }
    for (const auto& c : doc["curves"]) {
      if (!c.is_object() || !c.contains("property") || !c["property"].is_string()) {
        error = "a curve needs a \"property\"";
        return nullptr;
      }
      std::string prop = c["property"].get<std::string>();
      Property p;
      // Checked here because SetCurve would just log and skip the curve, whereas a document with a
      // wrong property fails as a whole.
      if (!ParseProperty(prop, p)) { error = "no animated property \"" + prop + "\""; return nullptr; }
      std::string path = c.contains("path") && c["path"].is_string() ? c["path"].get<std::string>() : "";
      AnimationCurve curve;
      const Json* keys = c.contains("keys") ? &c["keys"] : nullptr;
      if (!keys || !keys->is_array() || keys->empty()) {
        error = "curve " + prop + ": keys is a list of [time, value] pairs";
        return nullptr;
      }
      for (const auto& k : *keys) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) {
          error = "curve " + prop + ": a key is a [time, value] pair";
          return nullptr;
        }
        curve.AddKey(k[0].get<float>(), k[1].get<float>());
      }
      clip->SetCurve(path, prop, std::move(curve));
    }
  }
  if (doc.contains("events")) {
    std::vector<AnimationEvent> events;
    if (!timeline::ParseEvents(doc["events"], events, error)) return nullptr;
    for (auto& e : events) clip->AddEvent(e.time, e.method, e.arg);
  }
  return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& path, std::string* error) {
  // "Animations/Board/Appear" gives "Appear"; a path without a slash is taken whole.
  std::string leaf = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  return animsupport::LoadCached<AnimationClip>(
      path, "Clip",
      [&leaf](const Json& doc, std::string& why) -> std::shared_ptr<const AnimationClip> {
        return FromJson(doc, leaf, why);
      },
      error);
}

namespace timeline {

double Wrap(double t, float length, ClipWrapMode mode) {
  // A clip without length is posed at 0; the negated test also catches a NaN length.
  if (!(length > 0) || !std::isfinite(t)) return 0;
  double L = length;
  switch (mode) {
    case ClipWrapMode::Loop: {
      // fmod keeps the sign of t: with L = 2, -0.5 stays -0.5 and becomes 1.5. Exactly L gives 0,
      // the start of the next cycle.
      double r = std::fmod(t, L);
      return r < 0 ? r + L : r;
    }
    case ClipWrapMode::PingPong: {
      // One period is there and back. With L = 1, 1.25 gives 0.75 on the way back, and -0.25
      // becomes 1.75 and gives 0.25.
      double r = std::fmod(t, 2 * L);
      if (r < 0) r += 2 * L;
      return r > L ? 2 * L - r : r;
    }
    default:
      return std::clamp(t, 0.0, L);
  }
}

void Crossed(const std::vector<AnimationEvent>& events, float length, ClipWrapMode mode, double from, double to,
             bool includeStart, std::vector<AnimationEvent>& out) {
  if (events.empty() || !std::isfinite(from) || !std::isfinite(to)) return;
  if (from == to && !includeStart) return;
  const bool fwd = to >= from;
  // The inclusive start applies to an event's place in the first cycle
  // only: a loop started at 0 does not also fire its end-of-clip event.
  auto hit = [&](double a, bool firstCycle) {
    if (a == from) return includeStart && firstCycle;
    return fwd ? (a > from && a <= to) : (a < from && a >= to);
  };
  std::vector<std::pair<double, const AnimationEvent*>> hits;
  const double lo = std::min(from, to), hi = std::max(from, to);
  constexpr size_t kMaxHits = 100000;  // a runaway frame must not stall the game
  for (const auto& e : events) {
    bool cyclic = (mode == ClipWrapMode::Loop || mode == ClipWrapMode::PingPong) && length > 0;
    if (!cyclic) {
      if (hit(e.time, true)) hits.push_back({e.time, &e});
      continue;
    }
    double period = mode == ClipWrapMode::Loop ? length : 2.0 * length;
    // k numbers the cycles. In a loop of length 1, an event at 0.25 and a step from 0.9 to 2.3
    // give k from -1 to 4, of which 1.25 and 2.25 are hits. The margin of one on each side covers
    // rounding and the second place of a PingPong event, which lies later than the first.
    double kmin = std::floor((lo - e.time) / period) - 1, kmax = std::ceil((hi - e.time) / period) + 1;
    for (double k = kmin; k <= kmax && hits.size() < kMaxHits; ++k) {
      double a = k * period + e.time;
      if (hit(a, k == 0)) hits.push_back({a, &e});
      // Events at 0 or at the length sit on a turning point and are met once per period; a second
      // entry would call them twice. With length 1, an event at 0.25 is met at 0.25 and 1.75.
      if (mode == ClipWrapMode::PingPong && e.time > 0 && e.time < length) {
        double b = k * period + 2.0 * length - e.time;  // met again on the way back
        if (hit(b, false)) hits.push_back({b, &e});
      }
    }
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [fwd](const auto& x, const auto& y) { return fwd ? x.first < y.first : x.first > y.first; });
  // Copies, so a handler that replaces the clip does not pull the events from under Fire.
  for (auto& h : hits) out.push_back(*h.second);
}

void Fire(GameObject& target, const std::vector<AnimationEvent>& events, const std::function<bool()>& stillValid) {
  for (const auto& e : events) {
    // An earlier handler may have destroyed the target or switched it off, so this is tested
    // before each call.
    if (target.destroyed() || !target.activeInHierarchy()) return;
    target.SendMessage(e.method, e.arg);
    if (stillValid && !stillValid()) return;
  }
}

// On failure out keeps the records read before the bad one, so a caller should drop it, as
// FromJson does with its local list.
bool ParseEvents(JsonIn in, std::vector<AnimationEvent>& out, std::string& error) {
  const Json& list = AsJson(in);
  if (!list.is_array()) { error = "events is a list"; return false; }
  for (const auto& e : list) {
    if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("method") ||
        !e["method"].is_string() || e["method"].get<std::string>().empty()) {
      error = "an event needs a \"time\" (seconds) and a \"method\"";
      return false;
    }
    AnimationEvent ev;
    ev.time = e["time"].get<float>();
    ev.method = e["method"].get<std::string>();
    if (e.contains("arg") && !ValueFromJson(e["arg"], ev.arg)) {
      error = "event " + ev.method + ": arg is a number, text or bool";
      return false;
    }
    out.push_back(std::move(ev));
  }
  return true;
}

}  // namespace timeline

}  // namespace engine
