/*
 * Registers a command that reports an object's animator as JSON. The handler finds the object,
 * then its animator, then checks that the animator is initialised, and throws a CommandError
 * naming the path at the first of these that fails. Only after that does it read the state and
 * parameters.
 */
#include "engine/anim/AnimCommands.h"

#include "engine/anim/Animator.h"
#include "engine/base/Commands.h"
#include "engine/core/CoreCommands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"

namespace engine {

void RegisterAnimCommands() {
  Commands::Add(
      "animator PATH", "an object's animator: its state, how far into it, and its parameters",
      [](const CommandArgs& a) {
        Commands::NeedArgs(a, 1, "animator PATH");
        GameObject* o = FindAnyObject(a[0]);
        if (!o) throw CommandError("no object " + a[0]);
        Animator* anim = o->GetComponent<Animator>();
        if (!anim) throw CommandError(a[0] + " has no animator");
        if (!anim->isInitialized()) throw CommandError(a[0] + "'s animator is not running");
        AnimatorStateInfo s = anim->GetCurrentAnimatorStateInfo();
        Json params = Json::object();
        for (const AnimatorParameter& p : anim->parameters()) {
          // Each value is read with the getter for its type, so whole numbers, fractions and
          // booleans stay distinct in the JSON.
          switch (p.type) {
            case AnimatorParameterType::Int: params[p.name] = anim->GetInteger(p.name); break;
            case AnimatorParameterType::Float: params[p.name] = anim->GetFloat(p.name); break;
            // Any type other than Int or Float is reported as true or false.
            default: params[p.name] = anim->GetBool(p.name);
          }
        }
        return Json{{"state", s.name}, {"normalizedTime", s.normalizedTime}, {"parameters", params}};
      },
      CommandForm::RestOfLine);
}

}  // namespace engine
