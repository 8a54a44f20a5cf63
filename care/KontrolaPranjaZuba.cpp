/*
 * Runs the cleaning of the teeth in two phases: suction clears six mouth zones, then the brush
 * fades the stain colour. Update turns a press into a picked-up tool, steers it each frame and
 * casts a ray from its tip; every few hits count as one step, through PogodjeniZubi for suction
 * and through NapraviPenu and IzbeliZube for the brush. Both phases report to PosleKoraka, which
 * moves the meter, pays coins and closes the job. A release puts the tool back and checks for the
 * finish. OnEnable has to run first, since it stores the tools' resting rotations and the stain's
 * colour.
 */
#include "care/KontrolaPranjaZuba.h"

#include <cmath>

#include "care/ZalepiDesnoCasa.h"
#include "care/zalepiLevoCasa.h"
#include "core/CoinsKontroler.h"
#include "core/Konstante.h"
#include "core/KontrolaZvuka.h"
#include "core/Physics.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/KontrolaEnergija.h"
#include "progression/AchievementsNew.h"

using K = Konstante;
using engine::Quaternion;
using engine::Vector3;

namespace {
// Ties a mouth collider's name to its blend shape, the neighbours that are cleaned along with it,
// the size range of a foam piece and the foam's offset in depth and height. 0 can mean no
// neighbour because the shapes used start at 2.
struct ZonaUsta {
  const char* ime;
  int oblik;
  int susedi[2];  // 0: none
  float min, max;
  float dubina, visina;
};
// Upper zones 2 to 4 and lower zones 5 to 7 form separate rows: a hit on 3 spreads to 2 and 4,
// never to the lower row.
constexpr ZonaUsta kZone[] = {
    {"UstaKolGoreLevo", 2, {3, 0}, 0.15f, 0.2f, 0, 0},
    {"UstaKolGoreSredina", 3, {2, 4}, 0.25f, 0.35f, -0.15f, 0},
    {"UstaKolGoreDesno", 4, {3, 0}, 0.15f, 0.2f, 0, 0},
    {"UstaKolDoleLevo", 5, {6, 0}, 0.2f, 0.3f, 0.2f, 0.1f},
    {"UstaKolDoleSredina", 6, {5, 7}, 0.25f, 0.35f, -0.05f, 0},
    {"UstaKolDoleDesno", 7, {6, 0}, 0.2f, 0.3f, 0.2f, 0},
};
const ZonaUsta* ZonaOblika(int k) {
  for (const auto& z : kZone)
    if (z.oblik == k) return &z;
  return nullptr;
}
// Dirt left on every zone once suction has got this far: (lowest, highest
// progress, weight).
struct Prag { int od, doo; float tezina; };
// The weight is a floor: zones below it are lifted to it and cleaner ones are left alone. Each
// band holds at least two consecutive numbers, so progress that grows by 2 cannot jump over one.
// At 14, for example, every zone gets at least 10.
constexpr Prag kPragovi[] = {{13, 15, 10}, {19, 21, 15}, {25, 27, 20}, {29, 30, 25}, {32, 34, 30}};
constexpr float kDubinaAlata = -8;
}  // namespace

// Needs the exact collider name and gives -1 for anything else. The callers' own test only looks
// for "UstaKol" inside the name, so they must cope with -1.
int KontrolaPranjaZuba::ZonaKolajdera(const std::string& ime) {
  for (const auto& z : kZone)
    if (ime == z.ime) return z.oblik;
  return -1;
}

// True while the suction phase lasts: both the progress and all six zones have to be complete
// before it ends. PogodjeniZubi works only while this is true and IzbeliZube only once it is
// false, so the phases cannot overlap.
bool KontrolaPranjaZuba::DaLiSisaljka() const {
  if (cistoca < kGotovo) return true;
  for (int k = 2; k <= 7; ++k)
    if (zone_[k] < 100) return true;
  return false;
}

// Keeps the weight in zone_ as well, because the progress logic reads it from there and works even
// without a renderer. A weight of 0 is dirty and 100 is clean.
void KontrolaPranjaZuba::PostaviZonu(int k, float w) {
  zone_[k] = w;
  if (avatarBlendShape) avatarBlendShape->SetBlendShapeWeight(k, w);
}

float KontrolaPranjaZuba::Nijansa() const { return strokaMaterijal ? strokaMaterijal->GetColor("_TintColor").a : 0; }

// Replaces just the alpha of the colour stored in pomocnaBoja, so PodesiPrljavostZubaNaPocetku
// must have read that colour first.
void KontrolaPranjaZuba::PostaviNijansu(float a) {
  if (!strokaMaterijal) return;
  engine::Color c = pomocnaBoja;
  c.a = a;
  strokaMaterijal->SetColor("_TintColor", c);
}

void KontrolaPranjaZuba::PodesiPrljavostZubaNaPocetku() {
  prljaviSuMuZubi = false;
  K::prljaviZubi = false;
  int v = Kljuc::trenutnaVrednostCistoceZuba.Get();
  if (strokaMaterijal) pomocnaBoja = strokaMaterijal->GetColor("_TintColor");
  // A stored value of 19 starts a dirty visit and 20 a clean one.
  if (v < 20) {
    K::prljaviZubi = true;
    prljaviSuMuZubi = true;
    engine::Log::Debug("prljaviSuMuZubi=true;");
    for (int k = 2; k <= 7; ++k) PostaviZonu(k, 0);
    PostaviNijansu(1);
  } else {
    // Clean teeth start with both phases complete, so neither tool makes progress, and clearing
    // prviPutSisaljka keeps ProveriKomadice from paying.
    cistoca = kGotovo;
    cistocaA = kGotovo;
    prviPutSisaljka = false;
    for (int k = 2; k <= 7; ++k) PostaviZonu(k, 100);
    PostaviNijansu(0);
  }
}

// The meter gets the mean of the two phases, so finished suction with no brushing yet reports half
// of kGotovo.
void KontrolaPranjaZuba::PosaljiMeru() {
  if (auto* o = engine::GameObject::Find("KontrolaEnergija"))
    if (auto* e = o->GetComponent<KontrolaEnergija>()) e->PodesiVrednostCistoceZuba((cistoca + cistocaA) / 2);
}

// After a step of either phase: the meter follows, and the phase's coins are
// paid once a visit when it completes.
void KontrolaPranjaZuba::PosleKoraka(int faza, bool& placeno) {
  PosaljiMeru();
  // faza is the phase's progress after the step. placeno refers to that phase's own flag, which
  // OnEnable clears, so further steps at kGotovo do not pay again.
  if (faza != kGotovo) return;
  if (!placeno) {
    placeno = true;
    DodajNovcice();
  }
  ZavrsiAkoJeCisto();
}

// Clearing prljaviSuMuZubi makes this run once per dirty visit and also stops Pusten from
// scheduling the wiggle again.
void KontrolaPranjaZuba::ZavrsiAkoJeCisto() {
  if (!DaLiJeZavrsioPranjeZuba() || !prljaviSuMuZubi) return;
  prljaviSuMuZubi = false;
  if (rukaBack) rukaBack->SetActive(true);
  K::prljaviZubi = false;
}

// One suction step. The zone that was hit gains 15 and its neighbours 6, and anything above 40
// jumps to 100: a zone at 0 goes 15, 30 and then 45, which becomes 100, so three direct hits clean
// it.
void KontrolaPranjaZuba::PogodjeniZubi(int k) {
  if (!DaLiSisaljka() || !ZonaOblika(k)) return;
  auto dodaj = [&](int z, float d) {
    float w = zone_[z] + d;
    PostaviZonu(z, w > 40 ? 100 : w);
  };
  dodaj(k, 15);
  for (int s : ZonaOblika(k)->susedi)
    if (s) dodaj(s, 6);
  cistoca += 2;
  // Reaching kGotovo exactly leaves the zones as they are, and suction goes on if one is still
  // below 100. The next hit passes the limit, is capped and completes all of them.
  if (cistoca > kGotovo) {
    cistoca = kGotovo;
    for (int z = 2; z <= 7; ++z) PostaviZonu(z, 100);
  }
  for (const auto& p : kPragovi)
    if (cistoca >= p.od && cistoca <= p.doo)
      for (int z = 2; z <= 7; ++z)
        if (zone_[z] < p.tezina) PostaviZonu(z, p.tezina);
  PosleKoraka(cistoca, dodajNovcicPoslePranjaSisaljka);
}

void KontrolaPranjaZuba::IzbeliZube() {
  if (DaLiSisaljka()) return;
  cistocaA = std::min(cistocaA + 2, kGotovo);
  // The stain fades in step with brushing: alpha is 1 at the start, 0.5 halfway and 0 at kGotovo.
  PostaviNijansu(1.0f - static_cast<float>(cistocaA) / kGotovo);
  PosleKoraka(cistocaA, dodajNovcicPoslePranjaCetkica);
}

void KontrolaPranjaZuba::DodajNovcice() {
  if (novcicEfekat) {
    // Switching off and on restarts an effect that is still showing. The hide timer is restarted
    // too, so a second payment within 1.5 s gets its full time on screen.
    novcicEfekat->SetActive(false);
    novcicEfekat->SetActive(true);
    StopCoroutine("SakrijNovcic");
    StartCoroutine("SakrijNovcic", SakrijNovcic());
  }
  if (kontrolaNovcica) kontrolaNovcica->PovecajBrojKoina(10);
}

engine::Routine KontrolaPranjaZuba::SakrijNovcic() {
  co_await engine::WaitForSeconds{1.5f};
  if (novcicEfekat) novcicEfekat->SetActive(false);
}

// Checks at once and again after 0.3 s, so suction that completes just after the call still
// counts. prviPutSisaljka lets only one of the two checks pay.
void KontrolaPranjaZuba::ProveriKomadice() {
  engine::Log::Debug("ProveriKomadice");
  if (!DaLiSisaljka() && prviPutSisaljka) {
    prviPutSisaljka = false;
    DodajNovcice();
  }
  StartCoroutine(ProveriKomadiceKasnije());
}

engine::Routine KontrolaPranjaZuba::ProveriKomadiceKasnije() {
  co_await engine::WaitForSeconds{0.3f};
  if (!DaLiSisaljka() && prviPutSisaljka) {
    prviPutSisaljka = false;
    DodajNovcice();
  }
}

// The effect is switched off before it is switched on so that it plays again on repeated calls.
void KontrolaPranjaZuba::PrikaziDaSuCistiZubiIPustiZvuk() {
  if (efekatKadOpereZube) efekatKadOpereZube->SetActive(false);
  if (animacijePranjeZuba) animacijePranjeZuba->OpraoZube();
  if (efekatKadOpereZube) efekatKadOpereZube->SetActive(true);
}

// --- The visit ---------------------------------------------------------------

void KontrolaPranjaZuba::OnEnable() {
  PodesiOci(true);
  DeactivateHand();
  StartCoroutine("Pomoc", Pomoc());
  if (efekatKadOpereZube) efekatKadOpereZube->SetActive(false);
  if (rukaBack) rukaBack->SetActive(false);
  dodajNovcicPoslePranjaSisaljka = dodajNovcicPoslePranjaCetkica = false;
  // The resting rotations are read before a tool can be picked up; VratiAlat later restores
  // exactly these.
  if (CetkicaCelaTransform) pocetRot = CetkicaCelaTransform->transform().localRotation();
  if (SisaljkaCelaTransform) pocetRotSisaljka = SisaljkaCelaTransform->transform().localRotation();
  PodesiPrljavostZubaNaPocetku();
  if (animacijePranjeZuba) animacijePranjeZuba->PustiIdle("pranje");
  if (prljaviSuMuZubi) {
    StopCoroutine("AnimirajCetkicuEnum");
    StartCoroutine("AnimirajCetkicuEnum", AnimirajCetkicuEnum(3.0f));
  }
}

// Leaving in the middle of a drag must not keep a tool in the hand. Returning both tools here also
// means that the next OnEnable reads their resting rotations and not a dragged one.
void KontrolaPranjaZuba::OnDisable() {
  if (auto* hub = engine::GameObject::Find("Komunikacija")) hub->SendMessage("Reklame", std::string("teeth_brushing"));
  UnistiPenu();
  UzeoCetkicu = UzeoSisaljku = false;
  VratiAlat(CetkicaCelaTransform, zalepiLevoCasa::pocPozCetkice, pocetRot);
  VratiAlat(SisaljkaCelaTransform, ZalepiDesnoCasa::pocPozCetkice, pocetRotSisaljka);
}

// The place is in world space, while the rotation is relative to the parent.
void KontrolaPranjaZuba::VratiAlat(engine::GameObject* alat, const Vector3& mesto, const Quaternion& rot) {
  if (!alat) return;
  alat->transform().setPosition(mesto);
  alat->transform().setLocalRotation(rot);
}

// Press and release are handled before steering, so a tool picked up in this frame already follows
// the pointer and one just released is no longer moved.
void KontrolaPranjaZuba::Update() {
  if (engine::Input::GetMouseButtonDown(0)) Pritisnut();
  else if (engine::Input::GetMouseButtonUp(0)) Pusten();
  if (UzeoCetkicu) VodiCetkicu();
  else if (UzeoSisaljku) VodiSisaljku();
}

void KontrolaPranjaZuba::Pritisnut() {
  StopCoroutine("AnimirajCetkicuEnum");
  // Must come before the pick-up: an animator still running on the tool would compete with the
  // drag for its position.
  ZavrsiAnimacijuCetkice();
  DeactivateHand();
  StopCoroutine("Pomoc");
  if (efekatKadOpereZube) efekatKadOpereZube->SetActive(false);
  // Cleared first so that a tap that hits nothing leaves no earlier object behind.
  rez2dKamera_ = nullptr;
  rez2dKamera_ = Physics::Tap(HudCamera.get(), engine::Input::mousePosition());
  if (!rez2dKamera_) return;
  const std::string& ime = rez2dKamera_->name();
  if (ime == "Cetkica" && CetkicaCelaTransform) {
    PodesiOci(false);
    CetkicaCelaTransform->transform().setLocalPosition(pocPozCetkice);
    UzeoCetkicu = true;
    if (animacijePranjeZuba) animacijePranjeZuba->PoceoPranjeZuba();
  } else if (ime == "Sisaljka" && SisaljkaCelaTransform) {
    PodesiOci(false);
    SisaljkaCelaTransform->transform().setLocalPosition(pocPozSisaljke);
    UzeoSisaljku = true;
    if (efekatSisaljke) efekatSisaljke->SetActive(true);
    if (animacijePranjeZuba) animacijePranjeZuba->PoceoPranjeZuba();
    if (kojiZvuk) kojiZvuk->PustiLoop(9);
  }
}

void KontrolaPranjaZuba::Pusten() {
  // The wiggle and the hint timers restart on any release, even when no tool was held, because
  // every press stops them.
  if (prljaviSuMuZubi) {
    StopCoroutine("AnimirajCetkicuEnum");
    StartCoroutine("AnimirajCetkicuEnum", AnimirajCetkicuEnum(3.0f));
  }
  StopCoroutine("Pomoc");
  StartCoroutine("Pomoc", Pomoc());
  if (UzeoCetkicu) {
    if (kojiZvuk) kojiZvuk->ZaustaviJedanZvuk(3);
    PodesiOci(true);
    UnistiPenu();
    UzeoCetkicu = false;
    VratiAlat(CetkicaCelaTransform, zalepiLevoCasa::pocPozCetkice, pocetRot);
  } else if (UzeoSisaljku) {
    if (kojiZvuk) kojiZvuk->ZaustaviJedanZvuk(9);
    PodesiOci(true);
    UnistiPenu();
    UzeoSisaljku = false;
    if (efekatSisaljke) efekatSisaljke->SetActive(false);
    VratiAlat(SisaljkaCelaTransform, ZalepiDesnoCasa::pocPozCetkice, pocetRotSisaljka);
  } else {
    // A tap without a tool ends here, so it neither triggers the finish check nor restarts the
    // idle animation.
    return;
  }
  ProveraPustanja();
  if (animacijePranjeZuba) animacijePranjeZuba->PustiIdle("pranje3");
}

void KontrolaPranjaZuba::ProveraPustanja() {
  if (DaLiJeZavrsioPranjeZuba()) {
    if (rukaBack) rukaBack->SetActive(true);
    if (animacijePranjeZuba) animacijePranjeZuba->OpraoZube();
    if (efekatKadOpereZube) efekatKadOpereZube->SetActive(true);
    if (AchievementsNew::instance) AchievementsNew::instance->TeethBrushed();
  } else if (efekatKadOpereZube) {
    efekatKadOpereZube->SetActive(false);
  }
  if (animacijePranjeZuba) animacijePranjeZuba->ResetujZubiBrojac();
}

// --- Tools -------------------------------------------------------------------

Vector3 KontrolaPranjaZuba::TackaPokazivaca() const {
  // Only x and y of the result are used for steering; the tools get their depth from kDubinaAlata.
  Vector3 p = engine::Input::mousePosition();
  p.z = 17;
  return HudCamera ? HudCamera->ScreenToWorldPoint(p) : Vector3{};
}

// The ray runs along the forward axis from the tip, so the tip has to be in front of the mouth
// colliders. Gives null without a tip or a hit.
engine::GameObject* KontrolaPranjaZuba::ZrakIzVrha(engine::GameObject* vrh) const {
  if (!vrh) return nullptr;
  engine::RaycastHit hit;
  if (!Physics::Raycast(vrh->transform().position(), Vector3::forward(), hit)) return nullptr;
  return hit.gameObject();
}

// Speed is distance times 0.05 over the frame time: 0.1 units in 0.02 s gives 0.25. The sound
// belongs to the moment the speed rises above granica, not to the time spent above it, and needs
// more than 0.2 s since the last one. A speed equal to granica changes nothing.
void KontrolaPranjaZuba::Brzina(Vector3 pre, Vector3 sad, bool zvuk) {
  float dt = engine::Time::deltaTime();
  brzinaKretanja = dt > 0 ? Vector3::Distance(sad, pre) * 0.05f / dt : 0;
  if (prekoGranice && brzinaKretanja < granica) {
    prekoGranice = false;
  } else if (!prekoGranice && brzinaKretanja > granica) {
    prekoGranice = true;
    float sada = static_cast<float>(engine::Time::time());
    if (zvuk && sada - vremePoslednjegZvukaCetkice > 0.2f) {
      if (kojiZvuk) kojiZvuk->PustiZvuk(3);
      vremePoslednjegZvukaCetkice = sada;
    }
  }
}

void KontrolaPranjaZuba::VodiCetkicu() {
  auto& t = CetkicaCelaTransform->transform();
  Vector3 pre = t.position();
  Vector3 p = TackaPokazivaca();
  // Outside this window the brush stays where it was, but the speed, the ray and the mouth are
  // still updated below.
  if (p.x > 99 && p.x < 102 && p.y > -2.6f && p.y < -0.5f) {
    t.setPosition({p.x, p.y, kDubinaAlata});
    Vector3 c = t.position();
    Pogledaj({c.x, c.y - 5, c.z - blizinaLookAt});
  }
  Brzina(pre, t.position(), true);
  float x = t.position().x, y = t.localPosition().y;
  // The bands meet without overlapping: x = 101 counts as right and local y = 0.083 as lower. x is
  // read in world space, y relative to the parent.
  bool gore = y > 0.083f && y < 0.115f, dole = y > 0.055f && y <= 0.083f;
  bool levo = x > 99 && x < 101, desno = x >= 101 && x <= 102.4f;
  if (levo && gore) cilj_ = {-0.6f, -0.7f, 0.4f, 0.1f};
  else if (desno && gore) cilj_ = {-0.7f, -0.7f, 0, -0.2f};
  else if (levo && dole) cilj_ = {-0.4f, -0.8f, 0.4f, 0};
  else if (desno && dole) cilj_ = {-0.7f, -0.5f, 0.3f, -0.4f};
  else cilj_ = {-0.6f, -0.7f, 0.2f, -0.2f};
  // Every fifth frame with a hit makes foam. The counter is shared with the suction tool and moves
  // only on hits.
  if (auto* pogodak = ZrakIzVrha(vrhCetkice); pogodak && pogodak->name().find("UstaKol") != std::string::npos) {
    // The brush and its foam are flat pictures: the tilt toward cilj_ would
    // turn them edge-on, so both stay facing the player.
    if (++brojac % 5 == 0) NapraviPenu(ZonaKolajdera(pogodak->name()), Quaternion::identity());
  }
  UstaPrate(vrhCetkice);
}

void KontrolaPranjaZuba::VodiSisaljku() {
  auto& t = SisaljkaCelaTransform->transform();
  Vector3 pre = t.position();
  Vector3 p = TackaPokazivaca();
  // A wider window than the brush's: it starts at x 98 and reaches down to y -4.6.
  if (p.x > 98 && p.x < 102 && p.y > -4.6f && p.y < -0.5f) {
    t.setPosition({p.x, p.y, kDubinaAlata});
    Vector3 v = vrhSisaljke ? vrhSisaljke->transform().position() : t.position();
    Pogledaj({v.x, v.y - 5, v.z - blizinaLookAt});
  }
  Brzina(pre, t.position(), false);
  // Centred on x = 100, so the window gives values between -2 and 2.
  if (sisaljkaAnimator) sisaljkaAnimator->SetFloat("PozicijaSisaljka", t.position().x - 100);
  if (auto* pogodak = ZrakIzVrha(vrhSisaljke); pogodak && pogodak->name().find("UstaKol") != std::string::npos) {
    int k = ZonaKolajdera(pogodak->name());
    // The counter comes first in the test, so a hit on an unlisted collider still advances it;
    // every eighth hit on a known zone is one suction step.
    if (++brojac % 8 == 0 && k >= 0) PogodjeniZubi(k);
  }
  UstaPrate(vrhSisaljke);
}

// Sends the tip's distance from the mouth in units of 1.5: a tip 0.75 to the right gives 0.5. The
// values are not clamped.
void KontrolaPranjaZuba::UstaPrate(engine::GameObject* vrh) {
  if (!vrh || !pozicijaUsta || !animacijePranjeZuba) return;
  Vector3 v = vrh->transform().position(), u = pozicijaUsta->transform().position();
  animacijePranjeZuba->PodesiPomeranjeUstaVodoravno((v.x - u.x) / 1.5f);
  animacijePranjeZuba->PodesiPomeranjeUstaUspravno((v.y - u.y) / 1.5f);
}

// Makes one foam piece under drzacPene, where UnistiPenu finds it. Whitening happens only at the
// end, so a missing foam template, holder or tip, or an unknown zone, means that the step does not
// count.
void KontrolaPranjaZuba::NapraviPenu(int k, const Quaternion& rot) {
  if (!penaPasta || !drzacPene || !vrhCetkice) return;
  Vector3 vrh = vrhCetkice->transform().position();
  float z = drzacPene->transform().position().z;
  auto* pena = engine::Instantiate(penaPasta, {vrh.x, vrh.y, z}, rot, &drzacPene->transform());
  pena->SetActive(true);
  const ZonaUsta* zona = ZonaOblika(k);
  if (!zona) return;
  float s = engine::Random::Range(zona->min, zona->max);
  pena->transform().setLocalScale({s, s, s});
  // The zone shifts the piece: zone 5 moves it up by 0.1 and back by 0.2 on z, zone 3 leaves the
  // height and takes 0.15 off z.
  pena->transform().setPosition({vrh.x, vrh.y + zona->visina, z + zona->dubina});
  IzbeliZube();
}

void KontrolaPranjaZuba::UnistiPenu() {
  if (!drzacPene) return;
  auto& t = drzacPene->transform();
  // Runs backwards so that the remaining indices stay valid even if a child leaves the list at
  // once.
  for (int i = t.childCount() - 1; i >= 0; --i) engine::Destroy(t.GetChild(i)->gameObject());
}

// Flat eyes: the following pupil moves a little toward the target.
void KontrolaPranjaZuba::PodesiOci(bool original) {
  for (auto* o : {okoLevoOriginal.get(), okoDesnoOriginal.get()})
    if (o) o->SetActive(original);
  for (auto* o : {okoLevo.get(), okoDesno.get()})
    if (o) o->SetActive(!original);
}

// The offset starts from the resting eye, not from where the pupil is now, so it cannot add up
// over frames.
void KontrolaPranjaZuba::Pogledaj(Vector3 meta) {
  for (auto [oko, mirno] : {std::pair{okoLevo.get(), okoLevoOriginal.get()}, std::pair{okoDesno.get(), okoDesnoOriginal.get()}}) {
    if (!oko || !mirno) continue;
    Vector3 c = mirno->transform().position();
    // Callers pass a point 5 below the one to look at, and the 5 is added back here. The z of meta
    // is ignored.
    Vector3 d{meta.x - c.x, meta.y + 5 - c.y, 0};
    float n = d.magnitude();
    // The shift grows with distance up to 1 unit: at 0.5 the pupil moves half of pomerajOka, from
    // 1 on the full amount. The test avoids dividing by zero when the target lies on the eye.
    if (n > 1e-4f) d = d * (pomerajOka * std::min(1.0f, n) / n);
    oko->transform().setPosition({c.x + d.x, c.y + d.y, c.z});
  }
}

// --- Hints and the tools' wiggle --------------------------------------------

void KontrolaPranjaZuba::ActivateHand() {
  // Points at the tool of the current phase, and at none once the teeth are finished.
  if (DaLiJeZavrsioPranjeZuba()) return;
  if (DaLiSisaljka()) {
    if (HandSisaljka) HandSisaljka->SetActive(true);
  } else if (Hand) {
    Hand->SetActive(true);
  }
}

void KontrolaPranjaZuba::DeactivateHand() {
  if (Hand) Hand->SetActive(false);
  if (HandSisaljka) HandSisaljka->SetActive(false);
}

// The hand shows from second 5 to 12, hides until 23 and then repeats every 18 s. The phase is
// looked up at each showing. Stopping this midway leaves the hand visible, which is why Pritisnut
// also calls DeactivateHand.
engine::Routine KontrolaPranjaZuba::Pomoc() {
  co_await engine::WaitForSeconds{5};
  timeStep = 11;
  for (;;) {
    ActivateHand();
    co_await engine::WaitForSeconds{7};
    DeactivateHand();
    co_await engine::WaitForSeconds{11};
  }
}

engine::Routine KontrolaPranjaZuba::AnimirajCetkicuEnum(float t) {
  co_await engine::WaitForSeconds{t};
  // Checked again after the delay, because the teeth may have been finished in the meantime.
  if (prljaviSuMuZubi && !DaLiJeZavrsioPranjeZuba()) AnimirajCetkicu();
}

void KontrolaPranjaZuba::AnimirajCetkicu() {
  engine::GameObject* alat = DaLiSisaljka() ? SisaljkaCelaTransform.get() : CetkicaCelaTransform.get();
  if (!alat) return;
  if (auto* a = alat->GetComponent<engine::Animator>()) {
    a->setEnabled(true);
    a->SetBool("param", false);
  }
}

// Resets both tools, since the phase may have changed after the wiggle began. The animator is
// switched off before the child is moved, so it cannot write its pose over the resting one.
void KontrolaPranjaZuba::ZavrsiAnimacijuCetkice() {
  for (auto* alat : {CetkicaCelaTransform.get(), SisaljkaCelaTransform.get()}) {
    if (!alat) continue;
    if (auto* a = alat->GetComponent<engine::Animator>()) {
      a->SetBool("param", true);
      a->setEnabled(false);
    }
    // A wiggle cut short leaves the child in any pose, so it is put back by hand: no rotation for
    // suction, a fixed tilt for the brush.
    if (alat->transform().childCount() == 0) continue;
    auto& dete = *alat->transform().GetChild(0);
    dete.setLocalPosition({});
    dete.setLocalRotation(alat == SisaljkaCelaTransform.get() ? Quaternion::identity()
                                                               : Quaternion::Euler(350.981f, 25.598f, 8.2115f));
  }
}

// Progress, zone weights and the paid flags are run-time state and are not listed here.
ENGINE_CLASS(KontrolaPranjaZuba, engine::Component)
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, animacijePranjeZuba))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, kontrolaNovcica))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, kojiZvuk))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, HudCamera))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, penaPasta))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, CetkicaCelaTransform))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, SisaljkaCelaTransform))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, pozicijaUsta))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, vrhCetkice))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, vrhSisaljke))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, granica))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, avatarBlendShape))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, efekatKadOpereZube))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, drzacPene))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, pocPozCetkice))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, pocPozSisaljke))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, okoLevoOriginal))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, okoDesnoOriginal))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, okoLevo))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, okoDesno))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, strokaMaterijal))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, rukaBack))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, Hand))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, HandSisaljka))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, sisaljkaAnimator))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, efekatSisaljke))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, blizinaLookAt))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, novcicEfekat))
    .Field(ENGINE_FIELD(KontrolaPranjaZuba, pomerajOka))
    .Method(ENGINE_METHOD(KontrolaPranjaZuba, ProveriKomadice));
