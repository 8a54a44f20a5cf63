/*
 * Moves, scales and turns three separate scene objects to pose the model, with values from a
 * static table of pointers to Konstante. The room posers read the stored size, apply one table row
 * through Primeni and note the room in kojaSoba, so that PodesiModelRucno can apply that room
 * again later. The activity posers leave kojaSoba alone. Update runs the gradual scale change that
 * LerpujVelicinuModela starts, and applies the room's pose again when velModela changes. The
 * stored size must be written before a poser runs, as the posers read it at the call.
 */
#include "mainscene/PodesavanjeModela.h"

#include <algorithm>

#include "beauty/wardrobe/DressCharacter.h"
#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"

using engine::Log;
using engine::Vector3;
using K = Konstante;

namespace {
// One pose family: pointers to its six constants for position, scale and rotation, where slot 0
// belongs to size 1 and slot 5 to size 6.
struct Kolone {
  const char* ime;  // the family's name suffix in the tables
  const Vector3* poz[6];
  const Vector3* vel[6];
  const Vector3* rot[6];
};
// Pastes the digits 1 to 6 onto a name, so the constants in Konstante must keep this numbering.
#define PURR_SIX(p) {&K::p##1, &K::p##2, &K::p##3, &K::p##4, &K::p##5, &K::p##6}
// The suffix serves both as text for the log and as part of the constant names: Kuh gives "Kuh"
// and K::pozModelaKuh1 to K::pozModelaKuh6.
#define PURR_FAMILY(s) {#s, PURR_SIX(pozModela##s), PURR_SIX(velModela##s), PURR_SIX(rotModela##s)}
// Indexed by Porodica, so the rows must stay in the order of that enum. The living room comes
// first and has no suffix.
const Kolone kPorodice[] = {
    {"", PURR_SIX(pozModela), PURR_SIX(velModela), PURR_SIX(rotModela)},
    PURR_FAMILY(Kuh),
    PURR_FAMILY(Kup),
    PURR_FAMILY(Spav),
    PURR_FAMILY(Tusiranje),
    PURR_FAMILY(Pisanje),
    PURR_FAMILY(Sranje),
    PURR_FAMILY(PosleNuzde),
};
#undef PURR_FAMILY
#undef PURR_SIX

// Room codes 0 to 3 equal the first four Porodica values. A pair that passes here is therefore
// also valid for Red, which is why the callers dereference its result without a test.
bool SobaIliVelicinaVan(int soba, int vel) { return soba < 0 || soba > 3 || vel < 1 || vel > 6; }
}  // namespace

// Red(Kuhinja, 3) reads row 1, slot 2, which is K::pozModelaKuh3 and its scale and rotation. The
// values are copied, so the caller may change them.
std::optional<PodesavanjeModela::Poza> PodesavanjeModela::Red(Porodica porodica, int vel) {
  if (porodica < 0 || porodica > PosleNuzde || vel < 1 || vel > 6) return std::nullopt;
  const Kolone& k = kPorodice[porodica];
  return Poza{*k.poz[vel - 1], *k.vel[vel - 1], *k.rot[vel - 1]};
}

int PodesavanjeModela::StoredSize() { return Kljuc::velicinaModela.Get(); }

// Stores the size before Start and the first Update, so later posers find a valid row.
void PodesavanjeModela::Awake() { PodesiVelicinu(); }

// Shows velModela on the slider; SliderPromenjen carries the value the other way.
void PodesavanjeModela::Start() {
  if (slider) slider->setValue(static_cast<float>(velModela));
}

// Handles the scale change first, then the developer keys, then a changed velModela.
void PodesavanjeModela::Update() {
  if (podesiVelicinu && velicinaModela) {
    engine::Transform& tr = velicinaModela->transform();
    Vector3 s = tr.localScale();
    // Only x decides when the change is finished, so y and z are taken to arrive together with it.
    if (std::abs(s.x - finalnaSkala.x) > 0.001f) {
      // Covers a share of the remaining distance each frame: with x at 1.0, a target of 1.2 and a
      // frame of 0.05 s, t is 0.5 and x becomes 1.1. The clamp makes a frame longer than 0.1 s
      // land on the target instead of passing it.
      float t = std::clamp(10.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
      tr.setLocalScale(s + (finalnaSkala - s) * t);
    } else {
      podesiVelicinu = false;
    }
  } else if (podesiVelicinu) {
    // Without an object to scale the request is dropped, so it does not start later if one is set.
    podesiVelicinu = false;
  }
  // Developer keys: the current pose as table lines, to copy into Konstante.
  if (engine::Input::GetKeyUp("l") && kojaSoba >= 0 && kojaSoba <= 3) Loguj(static_cast<Porodica>(kojaSoba));
  if (engine::Input::GetKeyUp("p")) Loguj(Pisanje);
  if (engine::Input::GetKeyUp("o")) Loguj(Sranje);
  // Acts once per change. The size must be stored before PodesiModelRucno, because the room poser
  // it calls reads the stored size.
  if (velModela != prethodnaVelicina) {
    prethodnaVelicina = velModela;
    PodesiVelicinu();
    PodesiModelRucno();
  }
}

// Writes lines such as pozModelaKuh6 = (x, y, z); for the objects that are set. The family must be
// a valid table index, so the room key checks kojaSoba first: 4 means the level-up view there, but
// Tusiranje in Porodica.
void PodesavanjeModela::Loguj(Porodica porodica) {
  auto v = [](Vector3 x) {
    return "(" + std::to_string(x.x) + ", " + std::to_string(x.y) + ", " + std::to_string(x.z) + ");";
  };
  // The number in the printed name is the stored size, not velModela.
  std::string n = std::to_string(StoredSize());
  std::string ime = kPorodice[porodica].ime;
  if (pozicijaModela) Log::Debug("pozModela" + ime + n + " = " + v(pozicijaModela->transform().localPosition()));
  if (velicinaModela) Log::Debug("velModela" + ime + n + " = " + v(velicinaModela->transform().localScale()));
  if (rotacijaModela) Log::Debug("rotModela" + ime + n + " = " + v(rotacijaModela->transform().eulerAngles()));
}

// Changes the position alone, for the size given by the caller; neither the stored size nor
// kojaSoba plays a part.
void PodesavanjeModela::PodesiPozicijuModela(int soba, int vel) {
  if (SobaIliVelicinaVan(soba, vel) || !pozicijaModela) return;
  pozicijaModela->transform().setLocalPosition(Red(static_cast<Porodica>(soba), vel)->pozicija);
}

void PodesavanjeModela::PodesiVelicinuModela(int soba, int vel) {
  if (!velicinaModela) return;
  // Must come before the range check, which would reject 99. The size is ignored in this case.
  if (soba == 99) {
    velicinaModela->transform().setLocalScale(K::velModelaDressUp);
    return;
  }
  if (SobaIliVelicinaVan(soba, vel)) return;
  velicinaModela->transform().setLocalScale(Red(static_cast<Porodica>(soba), vel)->skala);
}

void PodesavanjeModela::PodesiRotacijuModela(int soba, int vel) {
  if (SobaIliVelicinaVan(soba, vel) || !rotacijaModela) return;
  rotacijaModela->transform().setEulerAngles(Red(static_cast<Porodica>(soba), vel)->rotacija);
}

// Common path of the table posers. A size outside the table leaves all three objects as they are,
// and an object that is not set is skipped without stopping the others.
void PodesavanjeModela::Primeni(Porodica porodica, int vel) {
  auto red = Red(porodica, vel);
  if (!red) return;
  if (pozicijaModela) pozicijaModela->transform().setLocalPosition(red->pozicija);
  if (velicinaModela) velicinaModela->transform().setLocalScale(red->skala);
  if (rotacijaModela) rotacijaModela->transform().setEulerAngles(red->rotacija);
}

// kojaSoba is set even when the stored size has no row, so the room is remembered although the
// pose did not change.
void PodesavanjeModela::PodesiModel() {
  Primeni(Dnevna, StoredSize());
  kojaSoba = 0;
}
void PodesavanjeModela::PodesiModelKuhinja() {
  Primeni(Kuhinja, StoredSize());
  kojaSoba = 1;
}
void PodesavanjeModela::PodesiModelKupatilo() {
  Primeni(Kupatilo, StoredSize());
  kojaSoba = 2;
}
void PodesavanjeModela::PodesiModelSpavaca() {
  Primeni(Spavaca, StoredSize());
  kojaSoba = 3;
}
// Uses the living room's row but its own code 4, which keeps the room key in Update from logging
// in this view.
void PodesavanjeModela::PodesiModelZaLevelUp() {
  Primeni(Dnevna, StoredSize());
  kojaSoba = 4;
}

// Position and scale are fixed here and only the rotation depends on the size, yet a stored size
// without a row stops all three. kojaSoba is kept, so PodesiModelRucno goes back to the earlier
// room.
void PodesavanjeModela::PodesiModelDressUp() {
  auto red = Red(Dnevna, StoredSize());
  if (!red) return;
  if (pozicijaModela) pozicijaModela->transform().setLocalPosition(K::pozModelaDressUp);
  if (velicinaModela) velicinaModela->transform().setLocalScale(K::velModelaDressUp);
  if (rotacijaModela) rotacijaModela->transform().setEulerAngles(red->rotacija);
}

// The size comes from the caller, not from the stored one.
void PodesavanjeModela::PodesiModelPisanje(int vel) {
  Log::Debug("PodesiModelPisanje");
  Primeni(Pisanje, vel);
}

void PodesavanjeModela::PodesiModelSranje(int vel) {
  Log::Debug("PodesiModelSranje");
  Primeni(Sranje, vel);
}

void PodesavanjeModela::PodesiModelPosleNuzde() {
  Log::Debug("PodesiModelPosleNuzde");
  Primeni(PosleNuzde, StoredSize());
}

void PodesavanjeModela::PodesiModelTusiranje() { Primeni(Tusiranje, StoredSize()); }

// A single pose for all sizes, so neither the table nor the stored size is read.
void PodesavanjeModela::PodesiModelPranjeZuba() {
  if (pozicijaModela) pozicijaModela->transform().setLocalPosition(K::pozModelaPranjeZuba);
  if (velicinaModela) velicinaModela->transform().setLocalScale(K::velModelaPranjeZuba);
  if (rotacijaModela) rotacijaModela->transform().setEulerAngles(K::rotModelaPranjeZuba);
}

// Applies the pose of the last noted room again, with the size stored now; other codes do nothing.
void PodesavanjeModela::PodesiModelRucno() {
  switch (kojaSoba) {
    case 0: PodesiModel(); break;
    case 1: PodesiModelKuhinja(); break;
    case 2: PodesiModelKupatilo(); break;
    case 3: PodesiModelSpavaca(); break;
    case 4: PodesiModelZaLevelUp(); break;
    default: break;
  }
}

// The new size must already be stored: with 2 passed in and 6 stored, the target is
// K::velModelaKuh6. The position jumps to its new place at once, while Update eases the scale.
void PodesavanjeModela::LerpujVelicinuModela(int pocetna) {
  int s = StoredSize();
  // Only recorded; Update starts from the object's current scale, not from this one.
  if (auto red = Red(Kuhinja, pocetna)) pocSkala = red->skala;
  if (auto red = Red(Kuhinja, s)) {
    finalnaSkala = red->skala;
    if (pozicijaModela) pozicijaModela->transform().setLocalPosition(red->pozicija);
  }
  podesiVelicinu = true;
}

// The body and the worn parts are set in one call so that the clothes follow the belly.
void PodesavanjeModela::PodesiNivoTrudnoce() {
  if (teloSaBlendshapeom) {
    auto* telo = teloSaBlendshapeom->GetComponent<engine::SkinnedMeshRenderer>();
    // The count was tested first because index 0 exists only on a mesh with at least one blend
    // shape. The weight is one constant, whatever the stored size.
    if (telo && telo->blendShapeCount() > 0) telo->SetBlendShapeWeight(0, K::BellyBlendShapeWeight);
  }
  if (DressUp)
    if (auto* dress = DressUp->GetComponent<DressCharacter>()) dress->PodesiBlendShapeove();
}

// Replaces any stored size, so from then on StoredSize gives 6 and the posers use slot 5 of their
// rows, until the key is written again.
void PodesavanjeModela::PodesiVelicinu() { Kljuc::velicinaModela.Set(6); }

// The cast cuts off the fraction, so 3.9 gives 3. The next Update notices the new velModela and
// acts on it.
void PodesavanjeModela::SliderPromenjen() {
  if (slider) velModela = static_cast<int>(slider->value());
}

// prethodnaVelicina is not registered and starts at 1, so a velModela set to 3 counts as a change
// in the first Update, while 1 does not.
ENGINE_CLASS(PodesavanjeModela, engine::Component)
    .Field(ENGINE_FIELD(PodesavanjeModela, pozicijaModela))
    .Field(ENGINE_FIELD(PodesavanjeModela, rotacijaModela))
    .Field(ENGINE_FIELD(PodesavanjeModela, velicinaModela))
    .Field(ENGINE_FIELD(PodesavanjeModela, velModela))
    .Field(ENGINE_FIELD(PodesavanjeModela, kojaSoba))
    .Field(ENGINE_FIELD(PodesavanjeModela, slider))
    .Field(ENGINE_FIELD(PodesavanjeModela, teloSaBlendshapeom))
    .Field(ENGINE_FIELD(PodesavanjeModela, DressUp))
    .Method(ENGINE_METHOD(PodesavanjeModela, PodesiModel))
    .Method(ENGINE_METHOD(PodesavanjeModela, PodesiModelKuhinja))
    .Method(ENGINE_METHOD(PodesavanjeModela, PodesiModelKupatilo))
    .Method(ENGINE_METHOD(PodesavanjeModela, PodesiModelSpavaca))
    .Method(ENGINE_METHOD(PodesavanjeModela, PodesiModelZaLevelUp))
    .Method(ENGINE_METHOD(PodesavanjeModela, PodesiModelDressUp))
    .Method(ENGINE_METHOD(PodesavanjeModela, PodesiModelPisanje))
    .Method(ENGINE_METHOD(PodesavanjeModela, PodesiModelSranje))
    .Method(ENGINE_METHOD(PodesavanjeModela, PodesiModelPosleNuzde))
    .Method(ENGINE_METHOD(PodesavanjeModela, PodesiModelTusiranje))
    .Method(ENGINE_METHOD(PodesavanjeModela, PodesiModelPranjeZuba))
    .Method(ENGINE_METHOD(PodesavanjeModela, PodesiModelIznadTushiranje))
    .Method(ENGINE_METHOD(PodesavanjeModela, PodesiModelRucno))
    .Method(ENGINE_METHOD(PodesavanjeModela, LerpujVelicinuModela))
    .Method(ENGINE_METHOD(PodesavanjeModela, PodesiNivoTrudnoce))
    .Method(ENGINE_METHOD(PodesavanjeModela, PodesiVelicinu))
    .Method(ENGINE_METHOD(PodesavanjeModela, SliderPromenjen))
    .Method(ENGINE_METHOD(PodesavanjeModela, PodesiVelicinuStomaka));
