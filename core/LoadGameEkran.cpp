/*
 * Prepares the rows of the load screen and splits a load into two stages. A press on a row only
 * stores its slot number in pommmm and opens the confirmation dialog; UcitajProgress later loads
 * whatever pommmm holds at that moment.
 */
#include "core/LoadGameEkran.h"

#include "core/SaveLoadControll.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"

void LoadGameEkran::PodesiSlotove(int brojSlotova) {
  // Rows count from 0: with brojSlotova 2, rows 0 and 1 are shown and the others hidden.
  for (int i = 0; i < static_cast<int>(Slotovi.size()); ++i)
    if (Slotovi[i]) Slotovi[i]->SetActive(i < brojSlotova);
  if (prazno) prazno->SetActive(brojSlotova == 0);
  if (brojSlotova > 0) PopuniRed(brojSlotova);
}

void LoadGameEkran::UcitajProgress() {
  if (auto* c = SaveLoadControll::control.get()) c->LoadGame(pommmm);
}

void LoadGameEkran::Klik(const std::string& ime) {
  if (ime == "xDugmeSaveLoad" || ime == "CloseDuggme") {
    NazadNaOblak();
    return;
  }
  // A result of 0 counts as no slot, so such a press does nothing.
  if (int n = BrojSlota(ime, "Dugme")) {
    ZvukGlavneScene::Interfejs(0);
    pommmm = n;
    if (auto* nav = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get())
      nav->AreYouSureDijalog();
  }
}

ENGINE_CLASS(LoadGameEkran, SlotEkran)
    .Field(ENGINE_FIELD(LoadGameEkran, pommmm))
    .Field(ENGINE_FIELD(LoadGameEkran, prazno))
    .Method(ENGINE_METHOD(LoadGameEkran, UcitajProgress));
