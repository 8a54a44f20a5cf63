#include "engine/anim/StateMachineBehaviour.h"

#include <map>

#include "engine/base/Log.h"

namespace engine {
namespace {
// Filled at load time by the classes themselves, so a process reset
// leaves it alone.
std::map<std::string, StateMachineBehaviour::Factory>& Factories() {
  static std::map<std::string, StateMachineBehaviour::Factory> f;
  return f;
}
}  // namespace

bool StateMachineBehaviour::Register(const std::string& className, Factory factory) {
  if (!Factories().emplace(className, std::move(factory)).second)
    Log::Warning("State behaviour " + className + " registered twice; the first stays");
  return true;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const std::string& className) {
  auto it = Factories().find(className);
  if (it == Factories().end()) return nullptr;
  return it->second();
}

}  // namespace engine
