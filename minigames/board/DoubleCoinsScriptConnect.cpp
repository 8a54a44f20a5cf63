/*
 * Routes the player from the video offer to either the second offer or the end screen, depending
 * on the coins won. The static video request and coin count are also used by the second screen, so
 * a change here affects both. Accepting leaves this object active; refusing switches it off.
 */
#include "minigames/board/DoubleCoinsScriptConnect.h"

#include "core/Konstante.h"
#include "core/MiscellaneousHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "mainscene/Komunikacija.h"
#include "minigames/board/KrajIgrice.h"
#include "minigames/board/LevelManager.h"

using K = Konstante;

// Reads as 0 when no level controller exists, which leads a refusal straight to the end screen.
int DoubleCoinsScriptConnect::Novci() { return LevelManager::THIS ? LevelManager::THIS->CoinsWon : 0; }

void DoubleCoinsScriptConnect::PustiVideo() {
  // A ready video is requested under "minigames" plus the build index, as in "minigames7" for
  // scene 7. With no video ready the message appears only when the network is down; when it is up,
  // nothing happens.
  if (K::imaVideoReklame) {
    if (Komunikacija* hub = Komunikacija::instance.get())
      hub->PustiVideoReklame("minigames" + std::to_string(engine::SceneManager::activeBuildIndex()));
  } else if (!K::ImaNet) {
    if (auto* m = MiscellaneousHelper::_instance.get()) m->ShowToastMessage("No Internet");
  }
}

void DoubleCoinsScriptConnect::Update() {
  using engine::Input;
  if (Input::GetBackUp() && !K::prikazanNativeInterstitial && !K::NativeInterstitialDialogOn) {
    // Back has its own, higher threshold: with 50 coins it goes to the end screen, whereas the
    // refuse button would show the second offer.
    bool drugi = Novci() >= kPragNazad;
    if (drugiEkranZaVideo) drugiEkranZaVideo->SetActive(drugi);
    if (!drugi && krajEkran) krajEkran->SetActive(true);
    gameObject().SetActive(false);
    return;
  }
  KrajIgrice::Pritisak(rez2dKamera, [this](const std::string& ime) { KlikNa2DObjekat(ime); });
}

void DoubleCoinsScriptConnect::KlikNa2DObjekat(const std::string& ime) {
  if (KlikZvuk && K::MasterSoundSwitch) KlikZvuk->Play();
  if (ime == "YesDugme") {
    PustiVideo();
  } else if (ime == "NoDugme") {
    bool drugi = Novci() >= kPragDugme;
    if (drugi && drugiEkranZaVideo) drugiEkranZaVideo->SetActive(true);
    // The two screens exclude each other: 1 coin opens the end screen, 2 coins the second offer.
    if (!drugi && krajEkran) krajEkran->SetActive(true);
    gameObject().SetActive(false);
  }
}

ENGINE_CLASS(DoubleCoinsScriptConnect, engine::Component)
    .Field(ENGINE_FIELD(DoubleCoinsScriptConnect, KlikZvuk))
    .Field(ENGINE_FIELD(DoubleCoinsScriptConnect, drugiEkranZaVideo))
    .Field(ENGINE_FIELD(DoubleCoinsScriptConnect, krajEkran))
    .Method(ENGINE_METHOD(DoubleCoinsScriptConnect, KlikNa2DObjekat));
