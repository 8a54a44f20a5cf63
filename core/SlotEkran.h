#pragma once
// What the save and load screens share: rows of save slots, row i for slot
// i + 1, each with the slot's summary (device, level, coins, diamonds, save
// time) as the save-slot controller stores it. Opening probes the slot files
// beyond those already found; the counters stay between openings, since the
// game never deletes a slot file. A tap counts only when the finger lifts
// within 0.15 s of the press.
#include <string>
#include <vector>

#include "mainscene/DijalogSkelet.h"

namespace engine {
class TextMesh;
}

class SlotEkran : public DijalogSkelet {
 public:
  static constexpr float kNajduziKlik = 0.15f;

  float vremeKlika = 0;  // scene clock at the press
  std::vector<engine::Ref<engine::GameObject>> Slotovi;
  std::vector<engine::Ref<engine::TextMesh>> imenaUredjaja;
  std::vector<engine::Ref<engine::TextMesh>> level;
  std::vector<engine::Ref<engine::TextMesh>> brojKoina;
  std::vector<engine::Ref<engine::TextMesh>> brojDijamanata;
  std::vector<engine::Ref<engine::TextMesh>> vreme;
  int brojFajlova = 1;   // the next slot number to probe
  int brojNadjenih = 0;  // slot files found so far

  void OnEnable() override;
  void Update() override;
  void KlikNa2DObjekat(const std::string& ime) final;

  // Writes `vrednost` into row `redBroj` (from 1) of the list named
  // "ime", "leveli", "koini", "dijamanti" or "vreme".
  void PodesiImenaUredjaja(const std::string& staPodesavam, int redBroj, const std::string& vrednost);
  virtual void PodesiSlotove(int brojSlotova) = 0;

 protected:
  // Row n (from 1) from the summary keys of slot n.
  void PopuniRed(int n);
  // Back to the cloud dialog.
  void NazadNaOblak();
  virtual void Klik(const std::string& ime) = 0;
  // "Dugme7" -> 7 for a `prefiks` of "Dugme"; 0 when the rest is no slot number.
  static int BrojSlota(const std::string& ime, const std::string& prefiks);
};
