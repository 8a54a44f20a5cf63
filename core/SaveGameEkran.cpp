/*
 * Shows the save rows and turns a tap on one into a save. A tap on a filled row only stores its
 * number in kojiSlot and opens the overwrite question, and OverWrajtuj later saves to that number.
 * A tap on an empty row saves directly.
 */
#include "core/SaveGameEkran.h"

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "core/SaveLoadControll.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"

using engine::Log;

void SaveGameEkran::PodesiSlotove(int n) {
  Log::Debug("Broj Slotova je " + std::to_string(n));
  for (int i = 0; i < static_cast<int>(Slotovi.size()); ++i) {
    engine::GameObject* pun = Slotovi[i].get();
    engine::GameObject* prazan = i < static_cast<int>(SlotoviPrazni.size()) ? SlotoviPrazni[i].get() : nullptr;
    engine::Transform* red = pun && pun->transform().parent() ? pun->transform().parent() : nullptr;
    // With n = 2, rows 0 and 1 show their filled variant, row 2 its empty one, and the later rows
    // are hidden.
    if (red) red->gameObject().SetActive(i <= n);
    if (pun) pun->SetActive(i < n);
    if (prazan) prazan->SetActive(i == n);
  }
  blokirajSlajder = n < 5;
  if (n > 0) PopuniRed(n);
}

void SaveGameEkran::OsveziEkran() {
  int broj = Kljuc::brojSacuvanihProgresa.Get();
  // A pass above 0 calls PopuniRed for its own number, and the last pass decides which rows stay
  // visible, so the count must run upwards.
  for (int n = 0; n <= broj; ++n) PodesiSlotove(n);
}

bool SaveGameEkran::OverWrajtuj() {
  auto* c = SaveLoadControll::control.get();
  return !c || c->SaveGame(kojiSlot);
}

void SaveGameEkran::Klik(const std::string& ime) {
  Log::Debug("KlikNa2DObjekat: " + ime);
  if (ime == "xDugmeSaveLoad" || ime == "CloseDuggme") {
    NazadNaOblak();
  } else if (int n = BrojSlota(ime, "Dugme")) {
    ZvukGlavneScene::Interfejs(0);
    // Must be set before the question opens, because OverWrajtuj receives no slot number of its
    // own.
    kojiSlot = n;
    if (auto* nav = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get())
      nav->OverwriteDijalog();
  } else if (int m = BrojSlota(ime, "EmptyDugme")) {
    ZvukGlavneScene::Interfejs(0);
    kojiSlot = m;
    Kljuc::brojSacuvanihProgresa.Set(m);
    if (auto* c = SaveLoadControll::control.get()) c->SaveGame(m);
  }
}

ENGINE_CLASS(SaveGameEkran, SlotEkran)
    .Field(ENGINE_FIELD(SaveGameEkran, SlotoviPrazni))
    .Field(ENGINE_FIELD(SaveGameEkran, blokirajSlajder))
    .Field(ENGINE_FIELD(SaveGameEkran, kojiSlot))
    .Method(ENGINE_METHOD(SaveGameEkran, OsveziEkran))
    .Method(ENGINE_METHOD(SaveGameEkran, OverWrajtuj));
