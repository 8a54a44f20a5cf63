/*
 * Registers the test component and its two named methods with the engine, plus a state behaviour
 * whose enter and exit callbacks share one formatter that appends a line to the shared trace.
 */
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "tests/engine/anim/AnimFixture.h"

namespace animtest {

ENGINE_CLASS(Listener, engine::Component).Method(ENGINE_METHOD(Listener, Ping)).Method(ENGINE_METHOD(Listener, Hit));

// Writes "enter Jump 0.50" and the like.
class TraceState : public engine::StateMachineBehaviour {
  static void Put(const char* what, const engine::AnimatorStateInfo& s) {
    // Two fixed decimals make the text predictable: a length of 0.5 is traced as 0.50.
    char len[32];
    std::snprintf(len, sizeof len, "%.2f", s.length);
    Trace().push_back(std::string(what) + " " + s.name + " " + len);
  }
  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& s, int) override { Put("enter", s); }
  void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& s, int) override { Put("exit", s); }
};
ENGINE_STATE_BEHAVIOUR(TraceState);

}  // namespace animtest
