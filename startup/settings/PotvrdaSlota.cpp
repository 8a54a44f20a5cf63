/*
 * Both dialogs get the clicked object's name, ignore all but three button names, act on "YesDugme"
 * and then ask the navigator for the slot screen. A failed action returns early, because that last
 * call would replace its error dialog.
 */
#include "startup/settings/PotvrdaSlota.h"

#include "core/LoadGameEkran.h"
#include "core/SaveGameEkran.h"
#include "core/SaveLoadControll.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"

namespace {
bool Dugme(const std::string& ime) { return ime == "YesDugme" || ime == "NoDugme" || ime == "xDugme"; }
}  // namespace

void OverWriteDijalog::KlikNa2DObjekat(const std::string& ime) {
  if (!Dugme(ime)) return;
  // A failed write leaves its error dialog up.
  if (ime == "YesDugme" && SaveGameSkripta && !SaveGameSkripta->OverWrajtuj()) return;
  if (auto* n = Navigator()) n->UpaliSaveGameEkran();
}

void OverWriteDijalog::Nazad() {
  if (auto* n = Navigator()) n->UgasiSveDijaloge();
}

void AreYouSureToLoad::KlikNa2DObjekat(const std::string& ime) {
  if (!Dugme(ime)) return;
  if (ime == "YesDugme" && LoadGameSkripta) {
    LoadGameSkripta->UcitajProgress();
    // An unreadable slot leaves its error dialog up.
    if (SaveLoadControll::control && !SaveLoadControll::UcitavanjeTraje()) return;
  }
  if (auto* n = Navigator()) n->UpaliLoadGameEkran();
}

ENGINE_CLASS(OverWriteDijalog, DijalogSkelet).Field(ENGINE_FIELD(OverWriteDijalog, SaveGameSkripta));
ENGINE_CLASS(AreYouSureToLoad, DijalogSkelet).Field(ENGINE_FIELD(AreYouSureToLoad, LoadGameSkripta));
