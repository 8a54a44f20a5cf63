/*
 * Runs the dialog for cloud saves and leads to the local slot screens. Button names arrive in
 * KlikNa2DObjekat, which sends messages to the "GooglePlay" object or asks the navigator for
 * another screen. K::imaSaveGame outlives the dialog and decides which of the two load buttons is
 * shown.
 */
#include "core/SaveLoadDijalog.h"

#include "core/Konstante.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"

using K = Konstante;

KontrolaProtokaKrozEkrane* SaveLoadDijalog::Navigator() const {
  // The reference set on the dialog wins over the global instance; the result can be null, so
  // callers test it.
  return kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get();
}

void SaveLoadDijalog::OnEnable() {
  DijalogSkelet::OnEnable();
  if (auto* gp = engine::GameObject::Find("GooglePlay")) gp->SendMessage("SettingsProvera");
  // Read after the message above, so a change made while that message is handled already shows in
  // the buttons.
  ImaSaveove(K::imaSaveGame);
  if (auto* n = Navigator()) n->ZabraniKlikNaInputField(true);
}

void SaveLoadDijalog::OnDisable() {
  DijalogSkelet::OnDisable();
  // Undoes the block set in OnEnable; the two calls must stay paired or the input field remains
  // blocked.
  if (auto* n = Navigator()) n->ZabraniKlikNaInputField(false);
}

// Back from the game services' own screens.
void SaveLoadDijalog::OnApplicationPause(bool paused) {
  if (!paused) SkloniLoader();
}

void SaveLoadDijalog::ImaSaveove(bool ima) {
  // Stored as well as shown, so the next opening starts from the last known answer.
  K::imaSaveGame = ima;
  if (loadDugme) loadDugme->SetActive(ima);
  if (loadDugmeNeAktivno) loadDugmeNeAktivno->SetActive(!ima);
}

void SaveLoadDijalog::OsveziPosleSnimanja() { ImaSaveove(K::imaSaveGame); }

void SaveLoadDijalog::SkloniLoader() {
  if (loaderCekanje) loaderCekanje->SetActive(false);
}

void SaveLoadDijalog::Nazad() {
  if (auto* n = Navigator()) n->UgasiSveDijalogeBezPustanjeAnimcije();
}

void SaveLoadDijalog::KlikNa2DObjekat(const std::string& ime) {
  auto* n = Navigator();
  if (ime == "xDugme") {
    ZvukGlavneScene::Interfejs(0);
    if (n) n->UgasiSveDijaloge();
  } else if (ime == "SaveDugme") {
    // Stays visible until SkloniLoader runs, which also happens when the application resumes.
    if (loaderCekanje) loaderCekanje->SetActive(true);
    ZvukGlavneScene::Interfejs(0);
    if (auto* gp = engine::GameObject::Find("GooglePlay")) {
      // Without a sign-in the tap asks for one, passing true, instead of sending the save message.
      if (K::prijavljenNaGoogle) gp->SendMessage("_SaveToCloud");
      else gp->SendMessage("LogujSe", true);
    }
  } else if (ime == "LoadDugme") {
    ZvukGlavneScene::Interfejs(0);
    if (auto* gp = engine::GameObject::Find("GooglePlay")) gp->SendMessage("_LoadFromCloud");
  } else if (ime == "SlotoviSaveDugme") {
    // This phone's save slots.
    ZvukGlavneScene::Interfejs(0);
    if (n) n->UpaliSaveGameEkran();
  } else if (ime == "SlotoviLoadDugme") {
    ZvukGlavneScene::Interfejs(0);
    if (n) n->UpaliLoadGameEkran();
  }
}

ENGINE_CLASS(SaveLoadDijalog, DijalogSkelet)
    .Field(ENGINE_FIELD(SaveLoadDijalog, loadDugme))
    .Field(ENGINE_FIELD(SaveLoadDijalog, loadDugmeNeAktivno))
    .Field(ENGINE_FIELD(SaveLoadDijalog, loaderCekanje))
    .Method(ENGINE_METHOD(SaveLoadDijalog, ImaSaveove))
    .Method(ENGINE_METHOD(SaveLoadDijalog, OsveziPosleSnimanja))
    .Method(ENGINE_METHOD(SaveLoadDijalog, SkloniLoader));
