/*
 * Runs one round of the wheel from the prize side. ResetujSve draws the prizes, shows button set 0
 * and turns the wheel object off and on, which starts the spin in wheeloffortune. When the wheel
 * has stopped, that class calls StaoJeTocak, which turns the wheel's angle into a field index,
 * then shows and pays that field's prize. SakupiNagradu pays nothing: it unlocks the exit and
 * changes the buttons, and IzadjiIzEkrana leaves once the exit is unlocked.
 */
#include "progression/tocakSrece.h"

#include <cmath>
#include <string>

#include "core/CoinsKontroler.h"
#include "core/Konstante.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"
#include "engine/gfx/TextMesh.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"
#include "progression/PodesavanjePoljaNaTocku.h"
#include "progression/wheeloffortune.h"

using Tip = PodesavanjePoljaNaTocku::TipPoljaNagrade;

namespace {
void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void tocakSrece::OnEnable() { ResetujSve(); }

void tocakSrece::OnDisable() {
  // The next showing starts its spin by showing the wheel again.
  Prikazi(pivotTocak, false);
}

void tocakSrece::ZatvoriDijaloge() {
  auto* nav = kotrolaProtoka ? kotrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get();
  if (nav) nav->UgasiSveDijalogeBezPustanjeAnimcije();
}

void tocakSrece::ResetujSve() {
  ZatvoriDijaloge();
  // Locks the exit until SakupiNagradu runs again, so each round has to be collected before the
  // screen can be left.
  mozeDaIzadje = false;
  ZvukGlavneScene::ZaustaviSve();
  Prikazi(pivotTocak, false);
  Prikazi(nagrade, false);
  Prikazi(nagradJackPot, false);
  // The fields and buttons are set while the wheel is hidden, because showing it below begins the
  // next spin at once.
  PodesiPolja();
  PodesiDugmice(0);
  Prikazi(pivotTocak, true);
}

int tocakSrece::VratiKojeDeteUpaliti() const {
  // The table covers fields 0 to 6 and any other index gives 1. With eight fields, 2, 5 and 7 hold
  // diamonds and the other five hold coins.
  static const int tipovi[] = {0, 0, 1, 0, 0, 1, 0};
  return poljePoRedu >= 0 && poljePoRedu < 7 ? tipovi[poljePoRedu] : 1;
}

int tocakSrece::VratiDobitakKoini() { return engine::Random::Range(100, 200); }

int tocakSrece::VratiDobitakDijamanti() {
  int r = engine::Random::Range(0, 100);
  // A second draw picks the range: r from 81 up uses the richer one, which starts at 3 instead of
  // 1.
  return r > 80 ? engine::Random::Range(3, 10) : engine::Random::Range(1, 8);
}

void tocakSrece::PodesiPolja() {
  // VratiKojeDeteUpaliti reads this counter, so it must start at 0 and advance even past an empty
  // reference; otherwise the later fields would get the wrong kind of prize. The two dobitak
  // members keep just the last amounts drawn.
  poljePoRedu = 0;
  for (auto& polje : polja) {
    kojeDeteUpaliti = VratiKojeDeteUpaliti();
    if (kojeDeteUpaliti == 0) {
      dobitakKoini = VratiDobitakKoini();
      if (polje) polje->PodesiStanjePolja(Tip::Koini, dobitakKoini);
    } else {
      dobitakDijamanti = VratiDobitakDijamanti();
      if (polje) polje->PodesiStanjePolja(Tip::Dijamanti, dobitakDijamanti);
    }
    ++poljePoRedu;
  }
}

int tocakSrece::PoljeZaUgao(float stepeni) {
  // An infinite or NaN angle is caught here, since converting it to int below would be undefined.
  if (!std::isfinite(stepeni)) return 0;
  float ugao = std::fmod(stepeni, 360.0f);
  // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here, which is field 6.
  if (ugao < 0) ugao += 360;
  // The wheel keeps its rotation as a quaternion: a stop at 45 degrees can
  // read back a hair under 45 and must still pay field 1.
  int polje = static_cast<int>(ugao + 1e-3f) / static_cast<int>(kStepeniPolja);
  // The small addition can push the index one too far: 359.9995 becomes 360.0005, and 360 / 45 is
  // 8, which is held to 7.
  return polje < 0 ? 0 : polje >= kPolja ? kPolja - 1 : polje;
}

int tocakSrece::OdrediNagradu() const {
  return pivotTocak ? PoljeZaUgao(pivotTocak->transform().localEulerAngles().z) : 0;
}

void tocakSrece::UgasiSveNagrade() {
  for (auto& h : holderNagrada) Prikazi(h, false);
}

void tocakSrece::StaoJeTocak() {
  ZvukGlavneScene::Pusti(kZvukStao);
  PodesiDugmice(2);
  // Both holders are hidden first, so a coin prize does not appear beside the diamonds of an
  // earlier spin.
  UgasiSveNagrade();
  redniBrojDobitneNagrade = OdrediNagradu();
  dobitnoPolje = redniBrojDobitneNagrade;
  engine::Log::Debug("tocakSrece: polje " + std::to_string(dobitnoPolje));
  PodesavanjePoljaNaTocku* polje =
      static_cast<size_t>(redniBrojDobitneNagrade) < polja.size() ? polja[static_cast<size_t>(redniBrojDobitneNagrade)].get()
                                                                  : nullptr;
  // No payment is made when the list is shorter than the index or the reference is empty; the
  // prize panel still opens.
  if (polje) {
    bool dijamanti = polje->VratiTipNagrade() == Tip::Dijamanti;
    int kolicina = polje->VratiKolicinuNagrade();
    size_t h = dijamanti ? 1 : 0;
    if (h < holderNagrada.size() && holderNagrada[h]) {
      engine::Transform& t = holderNagrada[h]->transform();
      if (t.childCount() > 1)
        if (auto* tekst = t.GetChild(1)->gameObject().GetComponent<engine::TextMesh>())
          tekst->text = std::to_string(kolicina);
      holderNagrada[h]->SetActive(true);
    }
    // The payment is made here, at the stop, and not on collecting, so calling SakupiNagradu twice
    // cannot pay twice. The amount is the one stored in the field by PodesiPolja.
    CoinsKontroler* novac = kontrolaNovcica ? kontrolaNovcica.get() : CoinsKontroler::instance.get();
    if (novac && dijamanti) novac->PovecajBrojDijamanata(kolicina);
    if (novac && !dijamanti) novac->PovecajBrojKoina(kolicina);
  }
  Prikazi(nagrade, true);
}

void tocakSrece::StanjePosleSakupljanja() { PodesiDugmice(Konstante::imaVideoReklame ? 3 : 4); }

void tocakSrece::SakupiNagradu() {
  mozeDaIzadje = true;
  ZvukGlavneScene::Pusti(kZvukSakupio);
  StanjePosleSakupljanja();
}

void tocakSrece::Izadji() {
  auto* nav = kotrolaProtoka ? kotrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get();
  if (nav) nav->UpaliPrethodnuSobu();
}

void tocakSrece::IzadjiIzEkrana() {
  if (mozeDaIzadje) Izadji();
}

void tocakSrece::PodesiDugmice(int stanje) {
  // Exactly the entry whose index equals the state is shown; a state outside the list hides them
  // all.
  for (size_t i = 0; i < sviDugmici.size(); ++i) Prikazi(sviDugmici[i], static_cast<int>(i) == stanje);
}

void tocakSrece::PustiZvukOkidanje() { ZvukGlavneScene::Pusti(kZvukPokazivac); }

ENGINE_CLASS(tocakSrece, engine::Component)
    .Field(ENGINE_FIELD(tocakSrece, kotrolaProtoka))
    .Field(ENGINE_FIELD(tocakSrece, kontrolaNovcica))
    .Field(ENGINE_FIELD(tocakSrece, polja))
    .Field(ENGINE_FIELD(tocakSrece, holderNagrada))
    .Field(ENGINE_FIELD(tocakSrece, nagrade))
    .Field(ENGINE_FIELD(tocakSrece, nagradJackPot))
    .Field(ENGINE_FIELD(tocakSrece, tocak))
    .Field(ENGINE_FIELD(tocakSrece, sviDugmici))
    .Field(ENGINE_FIELD(tocakSrece, pivotTocak))
    .Method(ENGINE_METHOD(tocakSrece, ResetujSve))
    .Method(ENGINE_METHOD(tocakSrece, PodesiPolja))
    .Method(ENGINE_METHOD(tocakSrece, StaoJeTocak))
    .Method(ENGINE_METHOD(tocakSrece, SakupiNagradu))
    .Method(ENGINE_METHOD(tocakSrece, IzadjiIzEkrana))
    .Method(ENGINE_METHOD(tocakSrece, PodesiDugmice))
    .Method(ENGINE_METHOD(tocakSrece, OdgledaoJeVideo))
    .Method(ENGINE_METHOD(tocakSrece, KliknuoStop))
    .Method(ENGINE_METHOD(tocakSrece, PustiZvukOkidanje))
    .Method(ENGINE_METHOD(tocakSrece, ZvukZaPokazivac));
