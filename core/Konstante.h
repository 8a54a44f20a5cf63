#pragma once
// The game's shared state: flags and numbers that scenes, rooms and screens
// leave for each other, a few fixed tables and the remote switches. Nothing
// here is stored; every field takes its default once per process and keeps
// its last value across scene loads. Values that outlive the process live in
// the preferences and are copied in by their owners.
#include <memory>
#include <string>
#include <vector>

#include "care/NativeButtonSpavaca.h"
#include "engine/base/Math.h"
#include "engine/core/Event.h"

class Konstante {
 public:
  enum class TipStora { GooglePlay = 0, Amazon = 1, Samsung = 2, iOS = 3, Windows = 4, GooglePlayPro = 5, iOSPRO = 6 };
  // What unlocks an item.
  enum class DayType {
    Default = 0, Day5 = 1, Day10 = 2, Day15 = 3, Day20 = 4, Day25 = 5, Day30 = 6,
    Chest1 = 7, Chest2 = 8, Chest3 = 9, ColecctStones = 10, InstallGame1 = 11, InstallGame2 = 12,
    StickerCollection1 = 13, StickerCollection2 = 14, StickerCollection3 = 15, StickerCollection4 = 16,
    StickerCollection5 = 17, WatchVideo = 18, Diamonds = 19
  };
  enum class micPermissionState { Allowed = 0, Denied = 1, Undeterment = 2 };

  // A dialog registers its fixed name when shown and removes it when hidden;
  // rooms ignore taps while any name is registered (dialogActive).
  static void ActivateDialog(const std::string& dialog);
  // Removes every entry equal to `dialog` ignoring case.
  static void DeactivateDialog(const std::string& dialog);

  // Every field back to its start value (process start, and the engine's
  // process reset for tests).
  static void ResetToDefaults();

  // The fields, with their start values, are listed in KonstanteFields.inc.
#define KONSTANTA(T, name, ...) static inline T name;
#include "core/KonstanteFields.inc"
};
