/*
 * Keeps the list of mission rows and pays their rewards. Two saved marks per mission drive it,
 * done and reward taken; missions whose reward is not taken are the ones activated and given rows,
 * up to kNajviseRedova. Rows are found again by the mission number in their name. A claim marks
 * and pays at once, then a routine removes the row, adds the next one and refreshes the active
 * missions and the badges.
 */
#include "progression/KontrolaZadataka.h"

#include <algorithm>

#include "core/CoinsKontroler.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "core/xmlParserKojiVracaTekst.h"
#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Resources.h"
#include "progression/MisijeGlavnaKontrola.h"
#include "progression/PodesiDugmeZaMisije.h"

using M = MisijeGlavnaKontrola;

namespace {
// Counts from mission od to the end, not the whole list; 0 without a mission manager or when od is
// past the end.
int BrojNepokupljenih(int od) {
  M* m = M::kontrolaMisija;
  int n = 0;
  for (int i = od; m && i < m->UkupanBrojMisija(); ++i)
    if (!Kljuc::pokupioNagradu(i).Has()) ++n;
  return n;
}
}  // namespace

void KontrolaZadataka::Awake() {
  // The first one to wake stays; a later one destroys its own whole object.
  if (kontrolaMisija && kontrolaMisija != this) {
    engine::Destroy(gameObject());
    return;
  }
  kontrolaMisija = this;
}

void KontrolaZadataka::OnDestroy() { kontrolaMisija.Clear(this); }

void KontrolaZadataka::PodesiMisije() {
  PodesiAktivneMisije();
  ProveriZavrseneMisije();
}

bool KontrolaZadataka::DaLiJeIspunjenaMisija(int red) const {
  return Kljuc::zadatak(red).Has();
}

bool KontrolaZadataka::DaLiJePokupioNagradu(int red) const {
  return Kljuc::pokupioNagradu(red).Has();
}

void KontrolaZadataka::PodesiAktivneMisije() {
  M* m = M::kontrolaMisija;
  if (!m) return;
  // The reset comes first so that missions claimed since the last call do not stay active.
  m->ResetujSveMisije();
  int aktivnih = 0;
  for (int i = 0; i < m->UkupanBrojMisija() && aktivnih < kNajviseRedova; ++i) {
    if (DaLiJePokupioNagradu(i)) continue;
    m->PodesiAktivnuMisiju(i);
    ++aktivnih;
  }
}

// One done but unclaimed mission is enough to light the badges; without a mission manager they go
// dark.
void KontrolaZadataka::ProveriZavrseneMisije() {
  M* m = M::kontrolaMisija;
  bool ima = false;
  for (int i = 0; m && i < m->UkupanBrojMisija() && !ima; ++i)
    ima = DaLiJeIspunjenaMisija(i) && !DaLiJePokupioNagradu(i);
  for (auto& b : brojNeSakupljenihMisija)
    if (b) b->SetActive(ima);
}

engine::GameObject* KontrolaZadataka::Red(const std::string& ime) const {
  if (!sliderHolder) return nullptr;
  engine::Transform& t = sliderHolder->transform();
  for (int i = 0; i < t.childCount(); ++i) {
    // A row already destroyed can still be listed as a child and must not be taken for a live one.
    engine::GameObject& o = t.GetChild(i)->gameObject();
    if (!o.destroyed() && o.name() == ime) return &o;
  }
  return nullptr;
}

void KontrolaZadataka::PodesiSveMisije() {
  NovibrojMisije = 0;
  int n = std::min(BrojNepokupljenih(0), kNajviseRedova);
  for (int i = 0; i < n; ++i) DodajJednoDugme();
  SortirajMisije();
}

// NovibrojMisije is a cursor kept between calls. With 5 missions and mission 1 taken, a cursor at
// 1 moves to 2, adds row 2 and stops at 3; after row 4 it would be 5 and wraps to 0.
void KontrolaZadataka::DodajJednoDugme() {
  M* m = M::kontrolaMisija;
  if (!m) return;
  int ukupno = m->UkupanBrojMisija();
  while (NovibrojMisije < ukupno && DaLiJePokupioNagradu(NovibrojMisije)) ++NovibrojMisije;
  // If the skip above ran off the end, the count is 0 and no row is made; the name test keeps a
  // mission from getting two rows.
  if (BrojNepokupljenih(NovibrojMisije) > 0 && !Red("MisijaDugme" + std::to_string(NovibrojMisije)))
    DodajDugme(NovibrojMisije);
  ++NovibrojMisije;
  if (NovibrojMisije > ukupno - 1) NovibrojMisije = 0;
}

void KontrolaZadataka::DodajDugme(int red) {
  M* m = M::kontrolaMisija;
  engine::GameObject* uzor = engine::Resources::LoadTemplate("Misije/DugmeMisije");
  if (!m || !uzor || !sliderHolder || red < 0 || red >= m->UkupanBrojMisija()) return;
  engine::GameObject* o = engine::Instantiate(uzor, &sliderHolder->transform());
  o->SetActive(true);
  o->setName("MisijaDugme" + std::to_string(red));
  auto* dugme = o->GetComponent<PodesiDugmeZaMisije>();
  if (!dugme) return;
  M::ElementiMisije e = m->VratiElementeMisije3(red);
  xmlParserKojiVracaTekst tekst;
  dugme->ProveriJezikZaFont(Kljuc::jezik.Get());
  dugme->PodesiImeMisije(tekst.VratiMiTekstMisijeBezEntera(e.xmlBroj));
  dugme->LokalizujRewardICollect(tekst.VratiMiTekstInterfejsBezEntera(204), tekst.VratiMiTekstInterfejsBezEntera(196));
  dugme->PodesiNagradu(e.tipNagrade, e.brojNovcica);
  dugme->PodesiCollectDugme("CollectDugme" + std::to_string(red));
  // The claimable look needs the done mark, an untaken reward and a count exactly equal to the
  // target.
  dugme->PodesiGrafiku(DaLiJeIspunjenaMisija(red) && !DaLiJePokupioNagradu(red) &&
                       e.brojZavrsenihMisija == e.brojMisijaKojeTrebaIzvrsiti);
  dugme->PodesiLoaderOdnosTekst(std::to_string(e.brojZavrsenihMisija) + " / " +
                                std::to_string(e.brojMisijaKojeTrebaIzvrsiti));
  // 3 of 4 fills 0.75 of the bar; a target of 0 gives an empty bar instead of a division by zero.
  dugme->PodesiLoaderBar(e.brojMisijaKojeTrebaIzvrsiti > 0
                             ? static_cast<float>(e.brojZavrsenihMisija) / static_cast<float>(e.brojMisijaKojeTrebaIzvrsiti)
                             : 0.0f);
}

void KontrolaZadataka::SortirajMisije() {
  if (!sliderHolder) return;
  engine::Transform& t = sliderHolder->transform();
  // Counts only live rows, so a destroyed one leaves no gap: with the middle of three gone, the
  // others stand at YPoz and one razmakRedova below.
  int mesto = 0;
  for (int i = 0; i < t.childCount(); ++i) {
    engine::Transform* red = t.GetChild(i);
    if (red->gameObject().destroyed()) continue;
    red->setLocalPosition({0, YPoz - razmakRedova * static_cast<float>(mesto++), 0});
    red->setLocalScale({1, 1, 1});
  }
}

bool KontrolaZadataka::PokupiNagraduZaMisiju(int red) {
  M* m = M::kontrolaMisija;
  // Only a done mission pays, and only once.
  if (!m || red < 0 || red >= m->UkupanBrojMisija() || !DaLiJeIspunjenaMisija(red) || DaLiJePokupioNagradu(red))
    return false;
  // Marked before paying, so a second press during the row's exit is refused by the test above.
  Kljuc::pokupioNagradu(red).Set("sss");
  engine::GameObject* o = Red("MisijaDugme" + std::to_string(red));
  if (o)
    if (auto* a = o->GetComponent<engine::Animator>()) a->SetBool("prikaziMisijeDugme", false);
  const M::Zadaci& z = m->spisakZadataka[static_cast<size_t>(red)];
  CoinsKontroler* novac = kontrolaNovcica ? kontrolaNovcica.get() : CoinsKontroler::instance.get();
  if (novac && z.tipNagrade == M::Dijamanti) novac->PovecajBrojDijamanata(z.kolicinaNagrade);
  if (novac && z.tipNagrade == M::Novcici) novac->PovecajBrojKoina(z.kolicinaNagrade);
  // The row may be missing, for instance when the list is not built; the reward is still paid and
  // the routine just skips the removal.
  StartCoroutine("SortirajElemente", SortirajElemente(engine::Ref<engine::GameObject>(o)));
  return true;
}

engine::Routine KontrolaZadataka::SortirajElemente(engine::Ref<engine::GameObject> red) {
  // Leaves time for the exit that PokupiNagraduZaMisiju started on the row's animator before the
  // row is destroyed.
  co_await engine::WaitForSeconds{0.3f};
  if (red) engine::Destroy(*red);
  co_await engine::WaitForSeconds{0.001f};
  DodajJednoDugme();
  SortirajMisije();
  PodesiAktivneMisije();
  ProveriZavrseneMisije();
}

void KontrolaZadataka::UnistiSveElemente() {
  // A routine still waiting would add a row to the emptied list. Its badge refresh is lost with
  // it, so that is done here, before the test for the holder.
  StopCoroutine("SortirajElemente");
  ProveriZavrseneMisije();
  if (!sliderHolder) return;
  engine::Transform& t = sliderHolder->transform();
  for (int i = 0; i < t.childCount(); ++i) engine::Destroy(t.GetChild(i)->gameObject());
}

ENGINE_CLASS(KontrolaZadataka, engine::Component)
    .Field(ENGINE_FIELD(KontrolaZadataka, kontrolaNovcica))
    .Field(ENGINE_FIELD(KontrolaZadataka, sliderHolder))
    .Field(ENGINE_FIELD(KontrolaZadataka, brojNeSakupljenihMisija))
    .Field(ENGINE_FIELD(KontrolaZadataka, YPoz))
    .Field(ENGINE_FIELD(KontrolaZadataka, razmakRedova))
    .Method(ENGINE_METHOD(KontrolaZadataka, PodesiMisije))
    .Method(ENGINE_METHOD(KontrolaZadataka, ProveriZavrseneMisije));
