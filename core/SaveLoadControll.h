#pragma once
// Save slots and the cloud snapshot, built from the preferences' key
// registry. It rides on the persistent hub object: the first instance lives
// for the whole run, a later copy removes its own object. It also keeps the
// registry: loaded once by the surviving instance, stored whole on pause
// and on quit.
//
// A restore reads and checks the whole record before it touches the store;
// a record that cannot be read changes nothing and shows the error dialog.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/PlayerPrefsData.h"
#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Routine.h"
#include "engine/values/DateTime.h"

class SaveLoadControll : public engine::Component {
 public:
  using PlayerPrefsData = ::PlayerPrefsData;
  static constexpr int kSlotova = 10;

  static inline engine::InstanceSlot<SaveLoadControll> control;
  // The slot last saved or summarised.
  static inline int brojZaUcitavanjeVremenaFajla = 0;

  static const std::array<const char*, 12> meseci;
  PlayerPrefsData loadovani_podaci;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Writes slot `brojka` (1 to 10) and refreshes the summaries; false (with
  // the error dialog) when the slot could not be written.
  bool SaveGame(int brojka);
  // Restores slot `brojka` and starts the game again in the main scene.
  void LoadGame(int brojka);
  // The cloud snapshot: every saved key, no header.
  std::vector<std::uint8_t> GetPlayerData();
  void SetPlayerData(std::span<const std::uint8_t> bytes);
  // Counts the slot files from slot 1 and stores the summaries of the slot
  // files among 1 to `arg`.
  void PodesiLoadSaveEkranNaPocetku(int arg);
  void CallBackSnimljenFajlOsvezi(const std::string&) { PodesiLoadSaveEkranNaPocetku(brojZaUcitavanjeVremenaFajla); }
  // Called by the hub after the first arrival in the main scene; the player
  // chooses the slots.
  void AutoSave() {}

  // True while a restore runs; another one is ignored meanwhile.
  static bool UcitavanjeTraje();

  // The record of every registered key the store holds (skip list aside),
  // header empty.
  static PlayerPrefsData NapraviZapis();
  static bool Preskoci(const std::string& key);
  // "March 3rd, 2024 @ 9:05:00 PM".
  static std::string VremeCuvanja(const engine::DateTime& lokalno);
  static std::string PutanjaSlota(int n) { return "playerInfo" + std::to_string(n) + ".dat"; }
  // Slot file N's record, or nothing (with the reason logged).
  static std::optional<PlayerPrefsData> ProcitajSlot(int n);
  // Empties the store and writes the record back through the preferences.
  static void UpisiZapis(const PlayerPrefsData& d);

 private:
  void Vrati(PlayerPrefsData d, const std::string& odakle);
  engine::Routine PromeniScenu(int scena);
  engine::Routine Ucitavanje();
  static void PrikaziGresku();
};
