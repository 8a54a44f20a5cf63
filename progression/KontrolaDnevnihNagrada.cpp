/*
 * Decides from the hours since the last taken reward whether the calendar waits, opens a day or
 * starts over, and pays out a day's cards. Day, time and taken marks live in the saved keys;
 * kojiDanUsao is a working copy read again from them before use. A check that finds a day due
 * moves to it, paints the strip and chest and raises the flag for the screen. PokupiNagradu then
 * marks, pays and restarts the clock, and that restart is what the next check measures from.
 */
#include "progression/KontrolaDnevnihNagrada.h"

#include <algorithm>

#include "beauty/wardrobe/DressCharacter.h"
#include "core/CoinsKontroler.h"
#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "core/StoredTime.h"
#include "decor/DecorDnevna.h"
#include "decor/DecorKuhinja.h"
#include "decor/DecorKupatilo.h"
#include "decor/DecorSpavaca.h"
#include "engine/base/Log.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "progression/DialyRewardEkran.h"
#include "progression/DugmeZadatak.h"

namespace {

// The wardrobe sets the item cards of day indexes 4, 9, ..., 29 unlock.
int IzvorZaDan(int dan) {
  // Any other day gives -1, on which the caller unlocks nothing.
  if (dan < 4 || dan > 29 || (dan + 1) % 5 != 0) return -1;
  // Day 4 gives Day5 itself, day 9 gives Day5 + 1 and day 29 gives Day5 + 5, so those six DayType
  // values must stay consecutive and in day order.
  return static_cast<int>(Konstante::DayType::Day5) + (dan + 1) / 5 - 1;
}
}  // namespace

// A list already filled in wins over the table, and the table is read only when a path is set. On
// a failed read the list is emptied, so that a half-read table never pays; Dan then returns null
// for each day.
void KontrolaDnevnihNagrada::Awake() {
  if (!spisakNagrada.empty() || tabela.empty()) return;
  std::optional<std::string> text = engine::Resources::LoadText(tabela);
  std::string err = "missing";
  if (text) {
    engine::Json j = engine::Json::parse(*text, nullptr, false);
    engine::LoadContext ctx;
    ctx.file = tabela;
    err = j.is_object() && j.contains("spisakNagrada") ? "" : "no spisakNagrada";
    if (err.empty() && engine::FieldCodec<std::vector<Nagrade>>::Read(j["spisakNagrada"], spisakNagrada, ctx, err))
      return;
  }
  spisakNagrada.clear();
  engine::Log::Error("daily rewards " + tabela + ": " + err);
}

void KontrolaDnevnihNagrada::OnEnable() { instance = this; }
void KontrolaDnevnihNagrada::OnDisable() { instance.Clear(this); }
void KontrolaDnevnihNagrada::Start() { pauza = true; }

void KontrolaDnevnihNagrada::OnApplicationPause(bool paused) {
  // Acts on the return from a pause, and only after Start has run.
  if (paused || !pauza || Zavrseno()) return;
  ProveriDnevniZadatak();
}

int KontrolaDnevnihNagrada::SacuvaniDan() {
  return std::clamp(Kljuc::kojiDanUsao.Get(), -1, kBrojDana);
}

bool KontrolaDnevnihNagrada::Zavrseno() {
  return Kljuc::ZavrsioSaNagradama.Has() || Kljuc::kojiDanUsao.Get() >= kBrojDana;
}

void KontrolaDnevnihNagrada::PodesiDnevneNagrade() {
  if (!Zavrseno()) ProveriDnevniZadatak();
}

int KontrolaDnevnihNagrada::ProsloSati() const {
  // A missing time counts as now; a time ahead of the clock (set back) too.
  const std::string sacuvano = Kljuc::StaroVremeDnevniZadatak.GetIli(StoredTime::Now());
  // The cast drops the fraction: 23.9 hours count as 23 and are too early, 48.9 count as 48 and
  // are still due.
  return static_cast<int>(StoredTime::Since(sacuvano).TotalHours());
}

// Tests the time alone: neither the first-run mark nor the day's taken mark is looked at, and
// nothing is changed.
bool KontrolaDnevnihNagrada::ProveriDaliTrebaDaIzadjeDnevnaNagrda() const {
  const int h = ProsloSati();
  return h >= 24 && h <= 48;
}

// Has three outcomes by whole hours: 24 to 48 opens a day, more than 48 starts the calendar over,
// fewer only sets the first-run marks. Repeating it inside one window is harmless to the count,
// because the day moves on only when the current one is marked taken.
void KontrolaDnevnihNagrada::ProveriDnevniZadatak() {
  if (!upaliDaily) return;
  const int h = ProsloSati();
  kojiDanUsao = SacuvaniDan();
  const bool prviPut = !Kljuc::PrviPutSetujVremeDaily.Has();
  if (h >= 24 && h <= 48 && !prviPut) {
    if (Kljuc::PokupioDnevnuNagradu(kojiDanUsao).Has()) {
      // The floor of 1 matters for an empty table: from day -1 the test is 0 >= 1, so the start
      // mark does not end the calendar, as 0 >= 0 would.
      if (kojiDanUsao + 1 >= static_cast<int>(std::max<size_t>(spisakNagrada.size(), 1))) {
        // The last day was taken before its end mark was kept.
        Kljuc::ZavrsioSaNagradama.Set("sss");
        return;
      }
      // The new day is saved at once, so a restart before the claim finds it untaken and shows it
      // again. The cards left from the day before are cleared with it.
      ++kojiDanUsao;
      Kljuc::kojiDanUsao.Set(kojiDanUsao);
      OcistiHolderSaKartama();
    }
    PodesiSlajder(kojiDanUsao, false);
    PodesiGlavniKovcegZaDan(kojiDanUsao);
    Konstante::upaliDnevnenagradeEkran = true;
    return;
  }
  if (h > 48) {
    kojiDanUsao = -1;
    Kljuc::kojiDanUsao.Set(-1);
    // Starts at 0, so the start mark under -1 stays; with the time set to now below, the window 24
    // hours later can step from -1 to day 0 again.
    for (int d = 0; d < kBrojDana; ++d) {
      Kljuc::PokupioDnevnuNagradu(d).Delete();
      Kljuc::PodesioNagradu(d).Delete();
    }
    ResetujSlajder();
    SetujSadasnjeVreme();
    return;
  }
  if (prviPut) {
    Kljuc::PrviPutSetujVremeDaily.Set("sss");
    // The start mark lets the next window open day 0.
    Kljuc::PokupioDnevnuNagradu(-1).Set("sss");
  }
}

void KontrolaDnevnihNagrada::PokupiNagradu() {
  kojiDanUsao = SacuvaniDan();
  // Nothing is paid before the first day, for a day outside the table or for a day already marked,
  // so a second call does no harm.
  if (kojiDanUsao < 0 || !Dan(kojiDanUsao) || Kljuc::PokupioDnevnuNagradu(kojiDanUsao).Has()) return;
  // The mark goes in before the payment, so the same day cannot be paid twice.
  Kljuc::PokupioDnevnuNagradu(kojiDanUsao).Set("sss");
  // Kept now, not after the last card shows: leaving mid-reveal must not let
  // the next window open a day past the table.
  if (kojiDanUsao + 1 >= static_cast<int>(spisakNagrada.size())) Kljuc::ZavrsioSaNagradama.Set("sss");
  DodajDnevnuNagradu(kojiDanUsao);
  SetujSadasnjeVreme();
}

// The pointer leads into spisakNagrada and holds only while that list is unchanged.
const Nagrade* KontrolaDnevnihNagrada::Dan(int dan) const {
  if (dan < 0 || dan >= static_cast<int>(spisakNagrada.size())) return nullptr;
  return &spisakNagrada[static_cast<size_t>(dan)];
}

// Pays every card of the day without reading or setting the taken mark or the clock; PokupiNagradu
// does that around it, while DodajNagraduIzShopa calls it bare.
void KontrolaDnevnihNagrada::DodajDnevnuNagradu(int dan) {
  const Nagrade* n = Dan(dan);
  if (!n) return;
  // A reference set on the component comes first, the global instance second; if both are empty,
  // those cards are passed over.
  auto* novac = kontrolaNovcica ? kontrolaNovcica.get() : CoinsKontroler::instance.get();
  auto* nav = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get();
  for (const Karta& k : n->sveKarte) {
    switch (k.tipKarte) {
      case TipKarte::Novcic:
        if (novac) novac->PovecajBrojKoina(k.brojNovcica);
        break;
      case TipKarte::Dijmanat:
        if (novac) novac->PovecajBrojDijamanata(k.brojDijamanta);
        break;
      case TipKarte::Igracka:
        if (nav) nav->DodajKesicuStikera(k.brojIgracaka);
        break;
      case TipKarte::Item:
        if (int izvor = IzvorZaDan(dan); izvor >= 0 && dressKontrola) dressKontrola->SetItemsUnlocked(izvor);
        break;
      case TipKarte::Hrana:
        break;
    }
  }
  ZapamtiSveIteme();
}

// Counts the cards whose own key, the day's prefix plus the card's name, is not stored yet; 0 for
// a day outside the table.
int KontrolaDnevnihNagrada::MaxBrojKarata(int dan) const {
  const Nagrade* n = Dan(dan);
  if (!n) return 0;
  return static_cast<int>(std::count_if(n->sveKarte.begin(), n->sveKarte.end(), [&](const Karta& k) {
    return !PlayerPrefs::HasKey(n->kojiDan + k.imeKarte);
  }));
}

// The numbers written to tipKarte are those of TipKarte, and a coin is the default 0. A bad day or
// card index also returns that default, a coin card of 0. An item card shows only its first item's
// icon.
ElementiDnevihZadataka KontrolaDnevnihNagrada::VratiElementeDnevnihZadataka(int dan, int karta) const {
  ElementiDnevihZadataka e;
  const Nagrade* n = Dan(dan);
  if (!n || karta < 0 || karta >= static_cast<int>(n->sveKarte.size())) return e;
  const Karta& k = n->sveKarte[static_cast<size_t>(karta)];
  switch (k.tipKarte) {
    case TipKarte::Novcic: e.dobitak = k.brojNovcica; break;
    case TipKarte::Dijmanat: e.tipKarte = 1; e.dobitak = k.brojDijamanta; break;
    case TipKarte::Item:
      e.tipKarte = 2;
      if (!k.itemi.empty()) e.ikonicaItema = k.itemi.front().ikonicaItemi;
      break;
    case TipKarte::Igracka: e.tipKarte = 4; e.dobitak = k.brojIgracaka; break;
    case TipKarte::Hrana: break;  // shows as a coin card of 0
  }
  return e;
}

// First puts all buttons back to the plain look, then marks the taken days and today. The taken
// mark is tested first, so today's button turns to taken once claimed. A button's place among the
// buttons is its day index, so their order in the scene matters.
void KontrolaDnevnihNagrada::PodesiSlajder(int dan, bool samoReset) {
  if (!slajder) return;
  std::vector<DugmeZadatak*> dugmad;
  engine::Transform& s = slajder->transform();
  for (int i = 0; i < s.childCount(); ++i)
    if (auto* d = s.GetChild(i)->gameObject().GetComponent<DugmeZadatak>()) dugmad.push_back(d);
  for (auto* d : dugmad) d->SetujAktivnoStanje(DugmeZadatak::kDrugiDan);
  if (samoReset || dan < 0) return;
  for (size_t i = 0; i < dugmad.size(); ++i) {
    const int di = static_cast<int>(i);
    if (Kljuc::PokupioDnevnuNagradu(di).Has()) dugmad[i]->SetujAktivnoStanje(DugmeZadatak::kUzeto);
    else if (di == dan) dugmad[i]->SetujAktivnoStanje(DugmeZadatak::kDanas);
  }
}

int KontrolaDnevnihNagrada::KovcegZaDan(int dan, int brojDana) {
  // The last day is tested first, as it can also be a fifth day: of 30 days, index 29 gives 2,
  // index 9 gives 1 and index 10 gives 0.
  if (dan + 1 == brojDana) return 2;
  if (dan >= 4 && dan <= 24 && (dan + 1) % 5 == 0) return 1;
  return 0;
}

void KontrolaDnevnihNagrada::PodesiGlavniKovcegZaDan(int dan) {
  const int prikazan = KovcegZaDan(dan, static_cast<int>(spisakNagrada.size()));
  for (size_t i = 0; i < kovcezi.size(); ++i)
    if (kovcezi[i]) kovcezi[i]->SetActive(static_cast<int>(i) == prikazan);
}

// Run once the cards have been shown: repaints the strip from the saved marks and stores the keys
// of the day's item cards, which MaxBrojKarata then leaves out. The loop ends at the first item
// card already stored.
void KontrolaDnevnihNagrada::PodesiSlajderKadZavrsisSaKartama() {
  kojiDanUsao = SacuvaniDan();
  PodesiSlajder(kojiDanUsao, false);
  if (const Nagrade* n = Dan(kojiDanUsao)) {
    for (const Karta& k : n->sveKarte) {
      if (k.tipKarte != TipKarte::Item) continue;
      if (PlayerPrefs::HasKey(n->kojiDan + k.imeKarte)) break;
      PlayerPrefs::SetString(n->kojiDan + k.imeKarte, "sss");
    }
  }
  if (kojiDanUsao == kBrojDana - 1) Kljuc::ZavrsioSaNagradama.Set("sss");
}

void KontrolaDnevnihNagrada::SetujSadasnjeVreme() { Kljuc::StaroVremeDnevniZadatak.Set(StoredTime::Now()); }

void KontrolaDnevnihNagrada::OcistiHolderSaKartama() {
  if (holderKarte) {
    engine::Transform& t = holderKarte->transform();
    // Counts down so that the indexes still to come stay right even if a child leaves the list.
    for (int i = t.childCount() - 1; i >= 0; --i) engine::Destroy(t.GetChild(i)->gameObject());
  }
  if (dilayRewardEkran) dilayRewardEkran->ResetujStanja();
}

// Runs after the cards are paid, so that what they unlocked is already in place; rooms not set on
// the component are skipped.
void KontrolaDnevnihNagrada::ZapamtiSveIteme() {
  if (dnevnaKontrola) dnevnaKontrola->SetOnEnd();
  if (kuhinjaKontrola) kuhinjaKontrola->SetOnEnd();
  if (kupatiloKontrola) kupatiloKontrola->SetOnEnd();
  if (spavacaKontrola) spavacaKontrola->SetOnEnd();
  if (dressKontrola) dressKontrola->SetOnEnd();
}

ENGINE_CLASS(KontrolaDnevnihNagrada, engine::Component)
    .Field(ENGINE_FIELD(KontrolaDnevnihNagrada, dnevnaKontrola))
    .Field(ENGINE_FIELD(KontrolaDnevnihNagrada, kuhinjaKontrola))
    .Field(ENGINE_FIELD(KontrolaDnevnihNagrada, kupatiloKontrola))
    .Field(ENGINE_FIELD(KontrolaDnevnihNagrada, spavacaKontrola))
    .Field(ENGINE_FIELD(KontrolaDnevnihNagrada, dressKontrola))
    .Field(ENGINE_FIELD(KontrolaDnevnihNagrada, kontrolaNovcica))
    .Field(ENGINE_FIELD(KontrolaDnevnihNagrada, kontrolaProtoka))
    .Field(ENGINE_FIELD(KontrolaDnevnihNagrada, kovcezi))
    .Field(ENGINE_FIELD(KontrolaDnevnihNagrada, holderKarte))
    .Field(ENGINE_FIELD(KontrolaDnevnihNagrada, slajder))
    .Field(ENGINE_FIELD(KontrolaDnevnihNagrada, kojiDanUsao))
    .Field(ENGINE_FIELD(KontrolaDnevnihNagrada, upaliDaily))
    .Field(ENGINE_FIELD(KontrolaDnevnihNagrada, tabela))
    .Field(ENGINE_FIELD(KontrolaDnevnihNagrada, spisakNagrada))
    .Field(ENGINE_FIELD(KontrolaDnevnihNagrada, dilayRewardEkran))
    .Method(ENGINE_METHOD(KontrolaDnevnihNagrada, PodesiDnevneNagrade))
    .Method(ENGINE_METHOD(KontrolaDnevnihNagrada, PokupiNagradu))
    .Method(ENGINE_METHOD(KontrolaDnevnihNagrada, DodajNagraduIzShopa))
    .Method(ENGINE_METHOD(KontrolaDnevnihNagrada, ResetujSlajder))
    .Method(ENGINE_METHOD(KontrolaDnevnihNagrada, PodesiSlajderKadZavrsisSaKartama));
