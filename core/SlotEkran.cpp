/*
 * Counts the save slots that have a file, has the subclass set up its rows, and turns quick taps
 * into calls of the subclass's Klik. Enabling probes the files and then calls PodesiSlotove for
 * each number up to the count; PopuniRed can fill a row from there, writing through
 * PodesiImenaUredjaja. Update stamps a press before the base class's Update runs, and
 * KlikNa2DObjekat compares with that stamp.
 */
#include "core/SlotEkran.h"

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "core/SaveLoadControll.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/gfx/TextMesh.h"
#include "engine/input/Input.h"
#include "engine/store/Files.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"

using engine::Log;

void SlotEkran::OnEnable() {
  DijalogSkelet::OnEnable();
  // Stops at the first gap: with files for slots 1, 2 and 4 it ends at brojFajlova 3 and
  // brojNadjenih 2, and slot 4 is not counted.
  while (brojFajlova <= SaveLoadControll::kSlotova &&
         engine::Files::Exists(SaveLoadControll::PutanjaSlota(brojFajlova))) {
    ++brojFajlova;
    ++brojNadjenih;
  }
  Log::Debug("Broj nadjenih fajlova je " + std::to_string(brojNadjenih));
  Kljuc::brojSacuvanihProgresa.Set(brojNadjenih);
  // Starts at 0, so a subclass is called even when no file exists and must accept 0.
  for (int n = 0; n <= brojNadjenih; ++n) PodesiSlotove(n);
}

void SlotEkran::Update() {
  if (engine::Input::GetMouseButtonDown(0)) vremeKlika = static_cast<float>(engine::Time::time());
  DijalogSkelet::Update();
}

void SlotEkran::KlikNa2DObjekat(const std::string& ime) {
  if (engine::Time::time() - vremeKlika > kNajduziKlik) return;
  Klik(ime);
}

void SlotEkran::NazadNaOblak() {
  ZvukGlavneScene::Interfejs(0);
  // The object's own reference comes first, then the shared instance; with neither, only the sound
  // plays.
  if (auto* n = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get())
    n->UpaliSaveLoadDijalog();
}

void SlotEkran::PodesiImenaUredjaja(const std::string& staPodesavam, int redBroj, const std::string& vrednost) {
  std::vector<engine::Ref<engine::TextMesh>>* lista = staPodesavam == "ime"         ? &imenaUredjaja
                                                      : staPodesavam == "leveli"    ? &level
                                                      : staPodesavam == "koini"     ? &brojKoina
                                                      : staPodesavam == "dijamanti" ? &brojDijamanata
                                                      : staPodesavam == "vreme"     ? &vreme
                                                                                    : nullptr;
  // An unknown list name or a row outside the list writes nothing. Rows count from 1, so row 3 is
  // element 2.
  if (!lista || redBroj < 1 || redBroj > static_cast<int>(lista->size())) return;
  if (auto& t = (*lista)[redBroj - 1]) t->text = vrednost;
}

void SlotEkran::PopuniRed(int n) {
  std::string s = std::to_string(n);
  PodesiImenaUredjaja("ime", n, Kljuc::imeUredjaja(s).Get());
  PodesiImenaUredjaja("vreme", n, Kljuc::VremeCuvanja(s).Get());
  PodesiImenaUredjaja("leveli", n, Kljuc::TrenutniLevelZaLoadSave(s).Get());
  PodesiImenaUredjaja("koini", n, Kljuc::brojKoinaZaLoadSave(s).Get());
  PodesiImenaUredjaja("dijamanti", n, Kljuc::brojDijamanataZaLoadSave(s).Get());
}

int SlotEkran::BrojSlota(const std::string& ime, const std::string& prefiks) {
  // At most two characters may follow the prefix: "Dugme123" gives 0.
  if (ime.rfind(prefiks, 0) != 0 || ime.size() == prefiks.size() || ime.size() > prefiks.size() + 2) return 0;
  int n = 0;
  for (size_t i = prefiks.size(); i < ime.size(); ++i) {
    if (ime[i] < '0' || ime[i] > '9') return 0;
    n = n * 10 + (ime[i] - '0');
  }
  return n >= 1 && n <= SaveLoadControll::kSlotova ? n : 0;
}

ENGINE_CLASS(SlotEkran, DijalogSkelet)
    .Field(ENGINE_FIELD(SlotEkran, Slotovi))
    .Field(ENGINE_FIELD(SlotEkran, imenaUredjaja))
    .Field(ENGINE_FIELD(SlotEkran, level))
    .Field(ENGINE_FIELD(SlotEkran, brojKoina))
    .Field(ENGINE_FIELD(SlotEkran, brojDijamanata))
    .Field(ENGINE_FIELD(SlotEkran, vreme))
    .Field(ENGINE_FIELD(SlotEkran, brojFajlova))
    .Field(ENGINE_FIELD(SlotEkran, brojNadjenih))
    .Method(ENGINE_METHOD(SlotEkran, PodesiSlotove));
