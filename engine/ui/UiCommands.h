#pragma once
// Driver commands of the interface:
//   text PATH      the text an object shows (an interface Text or a 3D
//                  TextMesh): {"text", "font", "size"}
//   type TEXT      types into the focused text field (as the on-screen
//                  keyboard would); "type --submit [TEXT]" also ends the edit
//   keyboard       whether the on-screen keyboard is asked for, and by which field
// Register() adds them (the headless driver calls it at start).
namespace engine {

class UiCommands {
 public:
  static void Register();
};

}  // namespace engine
