/*
 * Turns points into levels and runs the level-up sequence. PovecajPoene adds and stores points;
 * Update eases the bar towards them and, once it passes full, asks ProveriUslove whether anything
 * stands in the way. If not, SekvencaLevelUp plays the animations and calls PovecajLevel midway,
 * which raises and stores Konstante::level and opens the reward screen. Belly size follows the
 * level: SetujBlendShapeOveNaModelu sets the target and Update grows it. The saved level and
 * points have to be loaded by UcitajNaAwakeIzEnergijaKontrolera before they are used.
 */
#include "core/LevelKontroler.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/ChargeControll.h"
#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Camera.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "progression/AchievementsNew.h"
#include "services/analytics/EventLogManager.h"
#include "stickers/UkljuciRukuPregled.h"

using K = Konstante;
using engine::Log;

namespace {
constexpr int kGlavnaScena = 2;

// A stored level is outside input (a save slot, an old build): the tables
// are read at a clamped index, so a level below 1 reads the first entry.
float Tabela(int level) {
  // Levels from 30 up read the entry at index 29, so MaxPoeniLevel needs at least 30 entries.
  return LevelKontroler::MaxPoeniLevel[static_cast<size_t>(std::clamp(level - 1, 0, 29))];
}

// Receivers are reached by method name, so renaming a method on their side breaks the call without
// a compile error. A target that is not set is skipped.
void Poruka(const engine::Ref<engine::GameObject>& o, const std::string& metod, const engine::Value& arg = {}) {
  if (o) o->SendMessage(metod, arg);
}
}  // namespace

// Points needed to fill the bar at this level: the table's value below maksimalniLevel, a flat
// 1500 from there on.
float LevelKontroler::Prag(int level) { return level < K::maksimalniLevel ? Tabela(level) : 1500.0f; }

float LevelKontroler::StomakZaUcitavanje(int level) {
  return level <= 4 ? 60.0f : level <= 9 ? 70.0f : level <= 14 ? 80.0f : level <= 19 ? 90.0f : 100.0f;
}

// Asked before the level is raised, so it looks one level ahead: at level 4 it gives the size for
// level 5, which is 70. From level 19 on it gives 100.
float LevelKontroler::StomakZaRast(int level) { return StomakZaUcitavanje(level + 1); }

std::optional<std::string> LevelKontroler::DogadjajZavrsenogLevela(int L) {
  if (L < 1) return std::nullopt;
  // Every level to 20, then every 2nd to 40, 3rd to 60, 4th to 80, 5th to 99 and 10th from 100 on.
  const int svaki = L <= 20 ? 1 : L <= 40 ? 2 : L <= 60 ? 3 : L <= 80 ? 4 : L <= 99 ? 5 : 10;
  // Level 45 is logged because it divides by 3; level 41 is not.
  if (L % svaki != 0) return std::nullopt;
  // Numbers are padded to three digits so the names sort in order: 7 gives "Level_007_completed".
  // From 200 on, each logged level shares the name "Level_200+_completed".
  const std::string x = L >= 200 ? std::string("200+") : (L < 10 ? "00" : L < 100 ? "0" : "") + std::to_string(L);
  return "Level_" + x + "_completed";
}

// The first obstacle found is the answer, so the order is a priority: a general ban or sleep hides
// a missing tutorial, and the outro comes before the missing check-up.
LevelKontroler::Prepreka LevelKontroler::ProveriUslove() const {
  if (!dozvoljenoPovecanjeLevela) return Prepreka::Zabranjeno;
  if (K::spavaAvatar) return Prepreka::Spava;
  int l = K::level;
  if ((l == 5 && !Kljuc::TutorialPregledTrudnica1.Has()) ||
      (l == 9 && !Kljuc::TutorialPregledTrudnica2.Has()))
    return Prepreka::Tutorijal;
  if (!Kljuc::odgledaoOutro.Has() && Kljuc::trebaDaGledaOutro.Has() && l >= K::maksimalniLevel)
    return Prepreka::Outro;
  // Level 1 needs no check-up; each later level needs the flag stored for that very level.
  if (l != 1 && !Kljuc::TrudnicaBilaUPregleduNaLvl(l).Has()) return Prepreka::Pregled;
  return Prepreka::Nista;
}

void LevelKontroler::UcitajNaAwakeIzEnergijaKontrolera() {
  Poeni = Kljuc::TrenutniPoeni.Get();
  int sacuvan = Kljuc::TrenutniLevel.Get();
  // The clamp keeps a damaged save from reaching the tables and the belly size. The corrected
  // level is kept in memory and not written back here.
  K::level = std::clamp(sacuvan, 1, kNajveciLevel);
  if (K::level != sacuvan)
    Log::Warning("Sacuvan level " + std::to_string(sacuvan) + " nije moguc, uzimam " + std::to_string(K::level));
  SetujBlendShapeOveNaModelu(StomakZaUcitavanje(K::level));
}

void LevelKontroler::PovecajPoene(int broj) {
  // Added in 64 bits and then clamped, so a huge amount stops at the limit instead of overflowing.
  Poeni = static_cast<int>(std::clamp<int64_t>(int64_t{Poeni} + broj, INT_MIN, INT_MAX));
  // Raised at once, while the sequence itself waits until the bar in Update has caught up.
  if (ProveriUslove() == Prepreka::Nista && static_cast<float>(Poeni) / Prag(K::level) > 1) K::levelUpAktivan = true;
  Kljuc::TrenutniPoeni.Set(Poeni);
  if (chargeFill) chargeFill->PointsAdded(broj);
}

// Skips the points and ProveriUslove altogether. Stopping the running sequence first keeps two of
// them from each raising the level.
void LevelKontroler::PovecavaLevelPosleTutoriala() {
  StopCoroutine(sekvenca_);
  sekvenca_ = StartCoroutine(SekvencaLevelUp());
}

// Makes the first growth after enabling jump straight to its final size, without an animation.
void LevelKontroler::OnEnable() { startBool = true; }

void LevelKontroler::Start() {
  PrikaziBar(0);
  dozvoljenoPovecanjeLevela = true;
  OsveziTekstove();
}

void LevelKontroler::PrikaziBar(float prog) {
  if (chargeFill) chargeFill->SetProgress(prog);
}

void LevelKontroler::Update() {
  float prag = Prag(K::level);
  // The cap lies above 1 on purpose: easing approaches its target without passing it, so a target
  // of exactly 1 would not let OdnosTemp exceed 1. From an empty bar with the target at 1.03, it
  // takes about 69 frames.
  pomlevel = std::clamp(static_cast<float>(Poeni) / prag, 0.0f, 1.03f);
  OdnosTemp += (pomlevel - OdnosTemp) * 0.05f;
  if (OdnosTemp > 1) {
    switch (ProveriUslove()) {
      case Prepreka::Zabranjeno:
      // Nothing is changed here, so the question is asked again next frame and the level-up
      // follows once the obstacle is gone.
      case Prepreka::Spava:
        break;
      case Prepreka::Tutorijal:
      case Prepreka::Pregled:
        AktivirajRukuSobaZaPregled();
        break;
      case Prepreka::Outro:
        // Makes ProveriUslove answer Zabranjeno from the next frame, so this case is not entered
        // over and over.
        dozvoljenoPovecanjeLevela = false;
        if (Outro && !Outro->activeSelf()) Outro->SetActive(true);
        break;
      case Prepreka::Nista: {
        // Keeps the following frames from restarting the sequence while it runs.
        dozvoljenoPovecanjeLevela = false;
        float potrebno = K::level <= 30 ? Tabela(K::level) : 850.0f;
        if (static_cast<float>(Poeni) >= potrebno) {
          StopCoroutine(sekvenca_);
          sekvenca_ = StartCoroutine(SekvencaLevelUp());
        }
        PrikaziBar(0);
        break;
      }
    }
  }
  // Redraws only while the bar is still visibly behind; once the gap is tiny the last drawn value
  // stays.
  if (pomlevel - OdnosTemp > 0.001f) PrikaziBar(OdnosTemp);

  if (rasteStomak) {
    if (startBool) {
      K::BellyBlendShapeWeight = krajnjaVelicinaStomaka;
      PodesiModel();
      startBool = false;
      rasteStomak = false;
      Log::Debug("!!!!!!!!! raste stomak start !!!!!!!!!");
    } else {
      // Linear growth over one second: from 60 to 70, half a second in, the weight is 65.
      K::BellyBlendShapeWeight =
          prethodnaVelicinaStomaka + (krajnjaVelicinaStomaka - prethodnaVelicinaStomaka) * std::clamp(tt, 0.0f, 1.0f);
      tt += engine::Time::deltaTime();
      if (tt > 1) {
        K::BellyBlendShapeWeight = krajnjaVelicinaStomaka;
        rasteStomak = false;
      }
      // The weight keeps advancing in other scenes, but the model is told only in the main scene.
      if (engine::SceneManager::activeBuildIndex() == kGlavnaScena) PodesiModel();
    }
  }
}

// Lasts 4.5 seconds, or 8.5 at the levels where the belly grows. The colliders added at the start
// and animacijaLevelUpUToku both last until the end.
engine::Routine LevelKontroler::SekvencaLevelUp() {
  Poruka(dnevnaScript, "PrekiniMazenjeZbogLevelUp");
  if (auto* n = KontrolaProtokaKrozEkrane::instance.get()) n->UpaliPrethodnuSobu();
  if (EventLogManager::instance && K::FirstTimeUser && K::level <= 1)
    EventLogManager::instance->LogujFirebase("ftu1_level_up_screen_imp");
  DodajKolajdere();
  K::animacijaLevelUpUToku = true;
  K::levelUpAktivan = true;
  K::posleLevelUp = true;
  co_await engine::WaitForSeconds{0.1f};

  // Still the old level; PovecajLevel raises it further down.
  int l = K::level;
  // The last levels before a new belly size, with 24 as one more growth animation at full size.
  if (l == 4 || l == 9 || l == 14 || l == 19 || l == 24) {
    SetujBlendShapeOveNaModelu(StomakZaRast(l));
    Poruka(animacije, "RasteStomak");
    co_await engine::WaitForSeconds{4};
    if (AchievementsNew::instance) AchievementsNew::instance->BigBelly();
  }
  Poruka(animacije, "LevelUpAnimacija");
  co_await engine::WaitForSeconds{0.5f};

  PovecajLevel();
  co_await engine::WaitForSeconds{3.9f};

  Poruka(animacije, "PustiIdle", engine::Value(std::string("nerastestomak")));
  K::animacijaLevelUpUToku = false;
  SkloniKolajdere();
}

// Points restart from zero, so any surplus over the threshold is not carried into the next level.
void LevelKontroler::PovecajLevel() {
  Poeni = 0;
  if (K::level < INT_MAX) K::level += 1;
  OsveziTekstove();
  LogujLevel(K::level);
  Kljuc::TrenutniLevel.Set(K::level);
  Kljuc::TrenutniPoeni.Set(0);
  // Without this reset Update would still find the bar full on the next frame.
  OdnosTemp = 0;
  PrikaziBar(0);
  if (auto* n = KontrolaProtokaKrozEkrane::instance.get()) {
    // Compared after the raise, so reaching maksimalniLevel itself still opens the usual screen.
    if (K::level > K::maksimalniLevel) n->UpaliLevelUpMaxNivoi();
    else n->UpaliLevelUp();
  }
  if (auto* dugme = engine::GameObject::Find("PregledSobaDugme")) dugme->SendMessage("SetujBojuDugmetaZaPregled");
}

void LevelKontroler::LogujLevel(int level) {
  auto* a = EventLogManager::instance.get();
  if (!a) return;
  // Thinned-out levels give no event name and drop just this one event; the Flurry event below is
  // sent for each level.
  if (auto ime = DogadjajZavrsenogLevela(level)) a->LogujFirebase(*ime);
  a->LogujFlurryDogadjaj("Level_Up");
  if (level <= 10)
    a->LogujFirebaseLevel(std::to_string(level), std::to_string(Kljuc::brojKoina.GetIli(K::brojKoina)),
                          std::to_string(Kljuc::brojDijamanata.GetIli(K::brojDijamanata)));
}

void LevelKontroler::AktivirajRukuSobaZaPregled() {
  // Looked up by name once and then kept, as Update may come here every frame while the bar is
  // full.
  if (!pregledSobaDugme) pregledSobaDugme = engine::GameObject::Find("PregledSobaDugme");
  if (!pregledSobaDugme) return;
  if (auto* ruka = pregledSobaDugme->GetComponent<UkljuciRukuPregled>()) ruka->AktivirajRukuSobeZaPregled();
}

void LevelKontroler::OsveziTekstove() {
  if (levelNumberText) levelNumberText->text = std::to_string(K::level);
}

void LevelKontroler::SetujBlendShapeOveNaModelu(float tezina) {
  // The old weight has to be read before it is overwritten, since it is where the growth starts.
  prethodnaVelicinaStomaka = K::BellyBlendShapeWeight;
  K::BellyBlendShapeWeight = tezina;
  krajnjaVelicinaStomaka = tezina;
  // Only an increase is animated, by Update; an equal or smaller weight is applied to the model
  // right away.
  if (prethodnaVelicinaStomaka < tezina) {
    tt = 0;
    rasteStomak = true;
  } else if (engine::SceneManager::activeBuildIndex() == kGlavnaScena) {
    PodesiModel();
  }
}

void LevelKontroler::PodesiModel() { Poruka(podesavanjeModela, "PodesiNivoTrudnoce"); }

// Puts a thin, wide plate in front of each camera, so it comes before the scene's own colliders.
// Its distance depends on the near plane: 0.1 when that is below 0.3, otherwise 1.
void LevelKontroler::DodajKolajdere() {
  for (engine::Camera* kamera : engine::Camera::allCameras()) {
    auto* k = kamera->gameObject().AddComponent<engine::BoxCollider>();
    k->center = {0, 0, kamera->nearClipPlane < 0.3f ? 0.1f : 1.0f};
    k->size = {20, 20, 0.02f};
    k->setEnabled(true);
    kolajderi.emplace_back(k);
  }
}

void LevelKontroler::SkloniKolajdere() {
  while (!kolajderi.empty()) {
    // A collider can be gone together with its camera, so each is tested before it is switched
    // off; the list ends up empty either way.
    if (auto& k = kolajderi.back()) k->setEnabled(false);
    kolajderi.pop_back();
  }
}

ENGINE_CLASS(LevelKontroler, engine::Component)
    .Field(ENGINE_FIELD(LevelKontroler, levelNumberText))
    .Field(ENGINE_FIELD(LevelKontroler, animacije))
    .Field(ENGINE_FIELD(LevelKontroler, chargeFill))
    .Field(ENGINE_FIELD(LevelKontroler, Poeni))
    .Field(ENGINE_FIELD(LevelKontroler, dozvoljenoPovecanjeLevela))
    .Field(ENGINE_FIELD(LevelKontroler, pregledSobaDugme))
    .Field(ENGINE_FIELD(LevelKontroler, Outro))
    .Field(ENGINE_FIELD(LevelKontroler, dnevnaScript))
    .Field(ENGINE_FIELD(LevelKontroler, startBool))
    .FieldAs("PodesavanjeModela", &LevelKontroler::podesavanjeModela)  // the main scene's spelling
    .Method(ENGINE_METHOD(LevelKontroler, UcitajNaAwakeIzEnergijaKontrolera))
    .Method(ENGINE_METHOD(LevelKontroler, PovecajPoene))
    .Method(ENGINE_METHOD(LevelKontroler, PovecavaLevelPosleTutoriala))
    .Method(ENGINE_METHOD(LevelKontroler, OmoguciPovecanjeLevela))
    .Method(ENGINE_METHOD(LevelKontroler, OnemoguciPovecanjeLevela))
    .Method(ENGINE_METHOD(LevelKontroler, PovecajLevel))
    .Method(ENGINE_METHOD(LevelKontroler, AktivirajRukuSobaZaPregled))
    .Method(ENGINE_METHOD(LevelKontroler, OsveziTekstove));
