#pragma once
// Save slots and the cloud snapshot, built from the preferences' key
// registry. It rides on the persistent hub object: the first instance lives
// for the whole run, a later copy removes its own object.
// STAND-IN, until the save slots and the cloud snapshot land: it only keeps
// the registry, loaded once by the surviving instance and stored whole on
// pause and on quit.
#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

class SaveLoadControll : public engine::Component {
 public:
  static inline engine::InstanceSlot<SaveLoadControll> control;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Called by the hub after the first arrival in the main scene.
  // STAND-IN: stores nothing until the save slots land.
  void AutoSave() {}
  // Counts the slot files and caches the summaries of slots 1 to `arg`.
  // STAND-IN: the slot screens that read the summaries are not there yet.
  void PodesiLoadSaveEkranNaPocetku(int arg) { (void)arg; }
};
