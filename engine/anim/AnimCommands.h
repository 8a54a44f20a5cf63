#pragma once
// Driver command that reads an object's state machine: animator PATH.
namespace engine {
void RegisterAnimCommands();
}
