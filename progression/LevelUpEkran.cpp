/*
 * Runs a full-screen level-up view from its showing to the tap that leaves it. Showing it silences
 * the rest of the scene, has the unlocked items filled in and holds taps back for four seconds. A
 * release then passes through the gate in Otpusten to the click handler, which either forwards to
 * an element's button or returns to the previous room. Mission reports and the save request wait
 * until the view is hidden.
 */
#include "progression/LevelUpEkran.h"

#include "core/ElementsToUnlockInterface.h"
#include "core/ItemsControllScript.h"
#include "core/Konstante.h"
#include "core/KontrolaZvuka.h"
#include "core/LevelKontroler.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"
#include "progression/MisijeGlavnaKontrola.h"

void LevelUpEkran::OnEnable() {
  DijalogSkelet::OnEnable();
  if (auto* a = animacije.get()) {
    a->UgasiSlushanje();
    a->ZaustaviCekanje(true);
    a->PaliGasiDeloveLevelUp(false);
  }
  if (auto* nav = kontrolaProtoka.get()) nav->UgasiSveDijalogeBezPustanjeAnimcije();
  if (auto* items = itemsControll.get()) {
    // One class serves several views, told apart by the object's name. Renaming an object in the
    // scene sends it to the last branch.
    const std::string& ime = gameObject().name();
    if (ime == "2LevelUpEkran") items->SetLevelUp();
    else if (ime == "17LevelUpEkranRaste") items->SetLevelUpRaste();
    else items->SetLevelUpMax();
  }
  mozeKlik = false;
  // The string has to match the method registered at the end of the file.
  Invoke("OmoguciKlik", 4);
  ZvukGlavneScene::Pusti(198);
}

void LevelUpEkran::OnDisable() {
  DijalogSkelet::OnDisable();
  // Without this, a view hidden after 1 s and shown again at 2 s would accept taps at 4 s, only
  // two seconds into its second showing.
  CancelInvoke("OmoguciKlik");
  mozeKlik = false;
  // Each hiding reports one level for both level missions and one step for the tutorial mission.
  // The reports come before AutoSave, so their progress is already written when the save is
  // requested.
  if (auto* m = MisijeGlavnaKontrola::kontrolaMisija.get()) {
    m->IspunjenZadatak(MisijeGlavnaKontrola::Mission3_Level_up_3_times, 1, 0);
    m->IspunjenZadatak(MisijeGlavnaKontrola::Mission0_Go_through_the_tutorial, 1, 0);
    m->IspunjenZadatak(MisijeGlavnaKontrola::Mission13_Level_up_5_times, 1, 0);
  }
  ZvukGlavneScene::ZaustaviSve();
  if (engine::GameObject* gp = engine::GameObject::Find("GooglePlay")) gp->SendMessage("AutoSave");
}

// The gate sits on the release, so a tap made too early is dropped and not kept for later.
void LevelUpEkran::Otpusten(engine::GameObject* pritisnut, engine::GameObject* pusten) {
  if (mozeKlik) DijalogSkelet::Otpusten(pritisnut, pusten);
}

void LevelUpEkran::KlikNa2DObjekat(const std::string& ime) {
  if (auto* level = levelKontrola.get()) level->OmoguciPovecanjeLevela();
  ZvukGlavneScene::Interfejs(0);
  if (ime.find("Unlocked") != std::string::npos) {
    // "Unlocked" and the element's number from 1: the ninth character on.
    int n = 0;
    // "Unlocked12" gives 1, then 12, and so the button at index 11. The n < 1000 test stops after
    // four digits, which keeps a long number from overflowing; a name without digits leaves 0 and
    // matches no button.
    for (size_t i = 8; i < ime.size() && ime[i] >= '0' && ime[i] <= '9' && n < 1000; ++i) n = n * 10 + (ime[i] - '0');
    if (n >= 1 && static_cast<size_t>(n) <= dugmiciElementi.size())
      if (auto* e = dugmiciElementi[static_cast<size_t>(n - 1)].get()) e->KliknutoNaTebe();
    // A tap on an unlocked element keeps the view open, even when its number has no button.
    return;
  }
  // Set before the navigation call, so it already holds when the previous room comes up.
  Konstante::posleLevelUp = true;
  if (auto* nav = kontrolaProtoka.get()) nav->UpaliPrethodnuSobu();
}

ENGINE_CLASS(LevelUpEkran, DijalogSkelet)
    .Field(ENGINE_FIELD(LevelUpEkran, animacije))
    .Field(ENGINE_FIELD(LevelUpEkran, itemsControll))
    .Field(ENGINE_FIELD(LevelUpEkran, levelKontrola))
    .Field(ENGINE_FIELD(LevelUpEkran, kojiZvuk))
    .Field(ENGINE_FIELD(LevelUpEkran, mozeKlik))
    .Field(ENGINE_FIELD(LevelUpEkran, dugmiciElementi))
    .Method(ENGINE_METHOD(LevelUpEkran, OmoguciKlik));
