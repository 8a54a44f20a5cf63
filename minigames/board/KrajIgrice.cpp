/*
 * Lays out a mini-game's end screen on its first showing, books the run, and then turns presses
 * into button names. Update feeds Pritisak, which hands the tapped object's name to the virtual
 * KlikNa2DObjekat, so a derived screen can act before or instead of this one. Ads and the
 * leaderboard go through the Komunikacija hub and are skipped when there is none. The pressed
 * object is the only state carried from frame to frame.
 */
#include "minigames/board/KrajIgrice.h"

#include "core/ButtonAnimationHelper.h"
#include "core/Konstante.h"
#include "core/Physics.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "mainscene/Komunikacija.h"
#include "minigames/arcade/MiniIgreScene.h"
#include "services/analytics/EventLogManager.h"

using K = Konstante;

namespace {
void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
// Changes only the local height; x and z stay as the scene set them.
void Visina(const engine::Ref<engine::GameObject>& o, float y) {
  if (!o) return;
  engine::Vector3 p = o->transform().localPosition();
  p.y = y;
  o->transform().setLocalPosition(p);
}
void Sirina(const engine::Ref<engine::GameObject>& o, float x) {
  if (!o) return;
  engine::Vector3 p = o->transform().localPosition();
  p.x = x;
  o->transform().setLocalPosition(p);
}
}  // namespace

void KrajIgrice::OnEnable() {
  // Enabling the screen again must not count the run twice.
  if (prikazan_) return;
  prikazan_ = true;
  // The ad layout sets heights and the store layout then sets sideways positions, so both can
  // apply to the restart button.
  ProveriNative();
  ProveriStore();
  if (pozadinskiZvuk) pozadinskiZvuk->Stop();
  Knjizi();
  K::pustenVideoIzMiniIgrica = false;
}

void KrajIgrice::Knjizi() {
  K::odigraoMiniIgricu = true;
  // The run is counted even when there is no event log to write to.
  ++K::brojacPartijaMiniGames;
  if (EventLogManager::instance)
    EventLogManager::instance->LogujFlurryDogadjaj(MiniIgreScene::KrajnjiDogadjaj(engine::SceneManager::activeBuildIndex()));
}

void KrajIgrice::ProveriNative() {
  if (!K::imaNativeBubble) return;
  // The impression is logged by the hub's native half (skipped by a hub without it).
  if (Komunikacija* hub = Komunikacija::instance.get()) hub->gameObject().SendMessage("PrikazanNativeBubbleAd");
  // The ad dialog replaces the regular one, and the texts and buttons move to heights that belong
  // to it.
  Prikazi(dialogRegular, false);
  Prikazi(dialogNative, true);
  Visina(tekstovi, 1.06f);
  Visina(wonObjekat, 1.36f);
  Visina(closeDugme, 3.16f);
  Visina(isprekidanaObjekat, 0.2f);
  Visina(leaderBoardDugme, -4.068f);
  Visina(restartDugme, -4.068f);
}

void KrajIgrice::ProveriStore() {
  // On Amazon and Windows the leaderboard button and its frames are hidden, and the restart button
  // moves sideways. Build index 6 has its own offset.
  if (K::tipStora != Konstante::TipStora::Amazon && K::tipStora != Konstante::TipStora::Windows) return;
  Prikazi(leaderBoardDugme, false);
  Prikazi(leaderBoardOkvir, false);
  Prikazi(leaderBoardOkvirNative, false);
  Sirina(restartDugme, engine::SceneManager::activeBuildIndex() == 6 ? 0.205f : 0);
  Sirina(restartOkvir, 1.61f);
  Sirina(restartOkvirNative, 1.61f);
}

engine::GameObject* KrajIgrice::RaycastFunct(engine::Vector3 p, engine::Camera* kamera) {
  if (!kamera) kamera = engine::Camera::main();
  return Physics::Tap(kamera, p);
}

void KrajIgrice::Update() {
  using engine::Input;
  // Back is ignored while a native interstitial is up. Otherwise it ends the frame here, so no tap
  // is handled along with it.
  if (Input::GetBackUp() && !K::prikazanNativeInterstitial && !K::NativeInterstitialDialogOn) {
    Prikazi(loader, true);
    return;
  }
  // rez2dKamera holds the pressed object between frames. The lambda calls the virtual handler, so
  // a derived screen's version receives the tap.
  Pritisak(rez2dKamera, [this](const std::string& ime) { KlikNa2DObjekat(ime); });
}

void KrajIgrice::Pritisak(engine::Ref<engine::GameObject>& drzan, const std::function<void(const std::string&)>& tap) {
  using engine::Input;
  if (Input::GetMouseButtonDown(0)) {
    drzan = RaycastFunct(Input::mousePosition());
    if (drzan) ButtonAnimationHelper::AnimacijaDugmeta(drzan.get(), false);
  } else if (Input::GetMouseButtonUp(0) && drzan) {
    engine::GameObject* pritisnut = drzan.get();
    // Cleared before the tap runs, so the handler starts with no button held. Pressing restart and
    // releasing over quit taps neither; only the press animation is undone.
    drzan = nullptr;
    if (RaycastFunct(Input::mousePosition()) == pritisnut) tap(pritisnut->name());
    ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
  }
}

void KrajIgrice::Klik() const {
  if (KlikZvuk && K::MasterSoundSwitch) KlikZvuk->Play();
}

// Buttons are told apart by their scene object names, so renaming an object silences its button.
// Unknown names do nothing.
void KrajIgrice::KlikNa2DObjekat(const std::string& ime) {
  Komunikacija* hub = Komunikacija::instance.get();
  if (ime == "LeaderboardDugme") {
    Klik();
    if (hub) hub->OtvoriLeaderBoard(KojaIgrica);
  } else if (ime == "RestartDugme") {
    // The ad is requested before the reload is started.
    StartCoroutine(PustiReklame());
    Klik();
    StartCoroutine(LoadScene());
  } else if (ime == "QuitDugme") {
    StartCoroutine(PustiReklame());
    Klik();
    Prikazi(loader, true);
  } else if (ime == "NativeInstallDugme" || ime == "NaslovNativeAd" || ime == "OpisTextNativeAd" ||
             ime == "ImageNativeAd") {
    OtvoriNativeAd();
  } else if (ime == "AdSenceDugme") {
    Klik();
    engine::Log::Debug("AdSenceDugme clicked");
  }
}

void KrajIgrice::OtvoriNativeAd() {
  Klik();
  if (Komunikacija* hub = Komunikacija::instance.get()) hub->gameObject().SendMessage("LogNativeAdClicked");
}

engine::Routine KrajIgrice::PustiReklame() {
  if (Komunikacija* hub = Komunikacija::instance.get()) {
    // A rewarded video already watched spares the player one interstitial. The flag is cleared
    // either way, so the next exit asks again.
    if (!Komunikacija::miniGamesRewardedVideoWatched) hub->Reklame("KrajMiniIgrice" + engine::SceneManager::activeName());
    Komunikacija::miniGamesRewardedVideoWatched = false;
  }
  co_await engine::WaitForSeconds{0.1f};
}

engine::Routine KrajIgrice::LoadScene() {
  K::sceneToLoadIndex = engine::SceneManager::activeBuildIndex();
  K::sceneChangeStart.Raise();
  // Listeners of sceneChangeStart get the rest of the frame before the load. The index is read
  // back from Konstante after the wait.
  co_await engine::WaitForEndOfFrame{};
  engine::SceneManager::LoadScene(K::sceneToLoadIndex);
}

ENGINE_CLASS(KrajIgrice, engine::Component)
    .Field(ENGINE_FIELD(KrajIgrice, KlikZvuk))
    .Field(ENGINE_FIELD(KrajIgrice, pozadinskiZvuk))
    .Field(ENGINE_FIELD(KrajIgrice, KojaIgrica))
    .Field(ENGINE_FIELD(KrajIgrice, loader))
    .Field(ENGINE_FIELD(KrajIgrice, leaderBoardDugme))
    .Field(ENGINE_FIELD(KrajIgrice, leaderBoardOkvir))
    .Field(ENGINE_FIELD(KrajIgrice, restartDugme))
    .Field(ENGINE_FIELD(KrajIgrice, restartOkvir))
    .Field(ENGINE_FIELD(KrajIgrice, dialogRegular))
    .Field(ENGINE_FIELD(KrajIgrice, dialogNative))
    .Field(ENGINE_FIELD(KrajIgrice, tekstovi))
    .Field(ENGINE_FIELD(KrajIgrice, isprekidanaObjekat))
    .Field(ENGINE_FIELD(KrajIgrice, wonObjekat))
    .Field(ENGINE_FIELD(KrajIgrice, closeDugme))
    .Field(ENGINE_FIELD(KrajIgrice, leaderBoardOkvirNative))
    .Field(ENGINE_FIELD(KrajIgrice, restartOkvirNative))
    .Method(ENGINE_METHOD(KrajIgrice, KlikNa2DObjekat));
