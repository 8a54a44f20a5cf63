#pragma once
// Code attached to an animator state by class name in the controller
// file. Each animator makes its own instance per state that lists the
// class; the instance lives as long as the animator keeps its controller.
//
//   class ReturnToIdle : public engine::StateMachineBehaviour {
//     void OnStateEnter(engine::Animator& a, const engine::AnimatorStateInfo& s, int) override { ... }
//   };
//   ENGINE_STATE_BEHAVIOUR(ReturnToIdle);     // once, in the .cpp
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ClassRegistry.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  // After the animator has entered the state (the state's time is where
  // it starts).
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
  // Every evaluation while the state is current, the entering one too.
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
  // When the animator leaves the state (a transition, Play, a rebind).
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}

  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
  static bool Register(const std::string& className, Factory factory);
  // Null for a class nobody registered.
  static std::unique_ptr<StateMachineBehaviour> Create(const std::string& className);
};

#define ENGINE_STATE_BEHAVIOUR(T)                                                                \
  static const bool ENGINE_CONCAT(engineStateBehaviour_, __LINE__) =                             \
      ::engine::StateMachineBehaviour::Register(#T, [] {                                          \
        return std::unique_ptr<::engine::StateMachineBehaviour>(std::make_unique<T>());           \
      })

}  // namespace engine
