/*
 * Drives the level-up dialog from activation to closing. Enabling it covers the cameras with
 * colliders, asks itemsControll for the level's drop and starts a timed coroutine that swaps the
 * flying star for the dialog body and brings up the buttons last. Clicks arrive as object names
 * and lead either to a rewarded video or to UgasiLevelUp. Both closing methods end by deactivating
 * the object, so the common cleanup, the mission credit and the release of further levels sit in
 * OnDisable.
 */
#include "progression/NoviLevelUp.h"

#include "core/ItemsControllScript.h"
#include "core/Konstante.h"
#include "core/LevelKontroler.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/TextMesh.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"
#include "progression/MisijeGlavnaKontrola.h"
#include "services/analytics/EventLogManager.h"

using K = Konstante;

namespace {
void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void NoviLevelUp::OnEnable() {
  instance = this;
  DijalogSkelet::OnEnable();
  // The x buttons stay hidden until the last step of LevelUpAnimation.
  AktivirajXDugme(false);
  DodajKolajdereNaKamere();
  if (brojLevela) brojLevela->text = std::to_string(K::level);
  if (auto* items = itemsControll.get()) items->SetNewLevelUpDrop();
  // An earlier run is stopped by name first, so two runs never switch the same objects against
  // each other.
  StopCoroutine("LevelUpAnimation");
  StartCoroutine("LevelUpAnimation", LevelUpAnimation());
}

void NoviLevelUp::OnDisable() {
  DijalogSkelet::OnDisable();
  instance.Clear(this);
  K::levelUpAktivan = false;
  // LevelUpAnimation hides the resting star for its first 3.1 seconds; a dialog closed before that
  // would leave it hidden.
  Prikazi(originalStar, true);
  SkloniKolajdereSaKamera();
  if (auto* m = MisijeGlavnaKontrola::kontrolaMisija.get()) {
    m->IspunjenZadatak(MisijeGlavnaKontrola::Mission3_Level_up_3_times, 1, 0);
    m->IspunjenZadatak(MisijeGlavnaKontrola::Mission0_Go_through_the_tutorial, 1, 0);
    m->IspunjenZadatak(MisijeGlavnaKontrola::Mission13_Level_up_5_times, 1, 0);
  }
  // The level logic holds further levels back until the dialog is gone.
  if (auto* level = levelKontrola.get()) level->OmoguciPovecanjeLevela();
}

void NoviLevelUp::Update() {
  // A camera switched on meanwhile gets its collider too.
  if (engine::Camera::allCamerasCount() != duzinaKamera) {
    // The whole set is rebuilt, and DodajKolajdereNaKamere stores the new count, so this runs once
    // per change and not every frame.
    SkloniKolajdereSaKamera();
    DodajKolajdereNaKamere();
  }
  DijalogSkelet::Update();
}

// Appends one new collider per camera to kolajderi, so SkloniKolajdereSaKamera has to empty the
// list before a second call.
void NoviLevelUp::DodajKolajdereNaKamere() {
  const std::vector<engine::Camera*> kamere = engine::Camera::allCameras();
  duzinaKamera = static_cast<int>(kamere.size());
  for (engine::Camera* kamera : kamere) {
    auto* k = kamera->gameObject().AddComponent<engine::BoxCollider>();
    // Centre 0.2 with depth 0.2 puts the box between 0.1 and 0.3 on the camera's local z axis.
    k->center = {0, 0, 0.2f};
    k->size = {20, 20, 0.2f};
    k->setEnabled(true);
    kolajderi.emplace_back(k);
  }
}

void NoviLevelUp::SkloniKolajdereSaKamera() {
  for (auto& k : kolajderi)
    if (k) k->setEnabled(false);
  kolajderi.clear();
}

void NoviLevelUp::AktivirajXDugme(bool upali) {
  for (auto& x : xButtons) Prikazi(x, upali);
}

// Shows exactly one of the two buttons. With a video ready OK stays hidden, and the x button is
// the way to refuse the doubling.
void NoviLevelUp::PodesiKrajnjiDijalogZaKorisnika() {
  const bool video = K::imaVideoReklame;
  Prikazi(doubleRewardButton, video);
  Prikazi(okButton, !video);
}

// Timeline in seconds from the start: 0 the flying star alone, 1.5 the dialog body, 3.1 the
// resting star, 3.6 the double-reward or OK button, 4.6 the x buttons.
engine::Routine NoviLevelUp::LevelUpAnimation() {
  Prikazi(LevelUpDijalogAnim, false);
  Prikazi(originalStar, false);
  Prikazi(doubleRewardButton, false);
  Prikazi(okButton, false);
  if (star && originalStar) {
    star->transform().setPosition(originalStar->transform().position());
    star->transform().setRotation(originalStar->transform().rotation());
  }
  Prikazi(star, true);
  co_await engine::WaitForSeconds{1.5f};
  Prikazi(star, false);
  Prikazi(originalStar, false);
  Prikazi(LevelUpDijalogAnim, true);
  co_await engine::WaitForSeconds{1.6f};
  Prikazi(originalStar, true);
  co_await engine::WaitForSeconds{0.5f};
  PodesiKrajnjiDijalogZaKorisnika();
  co_await engine::WaitForSeconds{1};
  AktivirajXDugme(true);
}

void NoviLevelUp::KlikNa2DObjekat(const std::string& ime) {
  const bool video = ime == "DoubleCoinsAndDiamondsVideoDugme";
  // Names of other objects leave here, before the event is logged or the click sound plays.
  if (!video && ime != "xDugmeNoviDialogLevelUp" && ime != "OKButtonLevelUpDugme") return;
  if (K::FirstTimeUser && K::level == 2 && EventLogManager::instance)
    EventLogManager::instance->LogujFirebase(video ? "ftu1_level_up_screen_click_double_rw"
                                                   : "ftu1_level_up_screen_click_empty");
  ZvukGlavneScene::Interfejs(0);
  auto* hub = Komunikacija::instance.get();
  if (video) {
    if (hub) hub->PustiVideoReklame("reward");
    // The dialog stays open behind the video; OdgledaoVideoReward closes it.
    return;
  }
  if (hub) hub->Reklame("level_up");
  UgasiLevelUp();
}

// Only reads the saved keys. The dialog comes up once only if the code that shows it also writes
// prikazanDijalogPosleOutroa.
bool NoviLevelUp::TrebaDijalogPosleOutra() {
  return K::level >= K::maksimalniLevel + 1 && Kljuc::odgledaoOutro.Has() &&
         !Kljuc::prikazanDijalogPosleOutroa.Has();
}

void NoviLevelUp::UgasiLevelUp() {
  // The navigator set on the object is preferred to the global instance; with neither, the dialog
  // just closes.
  if (TrebaDijalogPosleOutra())
    if (auto* nav = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get())
      nav->UpaliDijalogDaCePonovoDaZatrudni();
  gameObject().SetActive(false);
}

// Closes without the after-outro check that UgasiLevelUp makes, because the doubled-reward dialog
// makes that check itself.
void NoviLevelUp::OdgledaoVideoReward() {
  odgledaoVideo = true;
  gameObject().SetActive(false);
}

ENGINE_CLASS(NoviLevelUp, DijalogSkelet)
    .Field(ENGINE_FIELD(NoviLevelUp, originalStar))
    .Field(ENGINE_FIELD(NoviLevelUp, star))
    .Field(ENGINE_FIELD(NoviLevelUp, levelKontrola))
    .Field(ENGINE_FIELD(NoviLevelUp, itemsControll))
    .Field(ENGINE_FIELD(NoviLevelUp, watchVideoButtons))
    .Field(ENGINE_FIELD(NoviLevelUp, xButtons))
    .Field(ENGINE_FIELD(NoviLevelUp, rewardVideoText))
    .Field(ENGINE_FIELD(NoviLevelUp, brojLevela))
    .Field(ENGINE_FIELD(NoviLevelUp, doubleRewardButton))
    .Field(ENGINE_FIELD(NoviLevelUp, okButton))
    .Field(ENGINE_FIELD(NoviLevelUp, rewardsParent))
    .Field(ENGINE_FIELD(NoviLevelUp, LevelUpDijalogAnim))
    .Field(ENGINE_FIELD(NoviLevelUp, tempTransform))
    .Method(ENGINE_METHOD(NoviLevelUp, UgasiLevelUp))
    .Method(ENGINE_METHOD(NoviLevelUp, OdgledaoVideoReward))
    .Method(ENGINE_METHOD(NoviLevelUp, DodajKolajdereNaKamere))
    .Method(ENGINE_METHOD(NoviLevelUp, SkloniKolajdereSaKamera))
    .Method(ENGINE_METHOD(NoviLevelUp, PodesiKrajnjiDijalogZaKorisnika));
