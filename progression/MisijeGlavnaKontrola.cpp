/*
 * Turns activity reports into stored mission progress, done marks and achievement steps. Reports
 * name a mission by id, while the marks and the methods taking `red` use its row in the table, and
 * indeksMisije converts between them. A report that reaches the goal writes the done mark, then
 * refreshes the badges and drops the notification. Only rows switched on through
 * PodesiAktivnuMisiju gain progress, yet achievements also advance for inactive ones.
 */
#include "progression/MisijeGlavnaKontrola.h"

#include <algorithm>
#include <array>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "progression/KontrolaZadataka.h"
#include "services/gameservices/GPlaySkripta.h"

using K = Konstante;

namespace {
// Indexed by the enum's value, not by the number in the mission's name: from Mission33 on the
// value is one higher. Position 3, for instance, leads to achievement 0, and -1 means none. When
// kBrojIdova grows, add the entries too, because missing ones would become 0, which is a real
// achievement.
constexpr std::array<int, MisijeGlavnaKontrola::kBrojIdova> kAchievementi = {
    -1, -1, -1, 0, -1, 1, -1, -1, -1, 4, -1, 7, 5, -1, -1, -1, -1, 3, -1, -1, 10, -1, -1, -1, -1, 8, -1, -1, -1, 9, -1, -1, -1, -1, -1, 11, -1, -1, 12, 13, -1, -1, -1, -1, -1, -1, -1, 14, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, -1, -1, 17, -1, -1, -1, 18, -1, -1, -1, -1, -1, 19};

}  // namespace

int MisijeGlavnaKontrola::IndeksAchievementa(int id) {
  return id >= 0 && id < kBrojIdova ? kAchievementi[static_cast<size_t>(id)] : -1;
}

void MisijeGlavnaKontrola::Awake() {
  // One controller rides across scenes: the one the main scene brought
  // last, so an older copy goes.
  if (kontrolaMisija && kontrolaMisija != this) engine::Destroy(kontrolaMisija->gameObject());
  kontrolaMisija = this;
  engine::DontDestroyOnLoad(&gameObject());
}

// Passes itself because the slot may already hold a newer copy when an older one is destroyed.
void MisijeGlavnaKontrola::OnDestroy() { kontrolaMisija.Clear(this); }

int MisijeGlavnaKontrola::indeksMisije(int id) const {
  for (size_t i = 0; i < spisakZadataka.size(); ++i)
    if (spisakZadataka[i].idZadatka == id) return static_cast<int>(i);
  return -1;
}

// Only the key's presence counts; the stored value is not read.
bool MisijeGlavnaKontrola::DaLiJeIspunjenaMisija(int red) const { return Kljuc::zadatak(red).Has(); }

bool MisijeGlavnaKontrola::DaLiJePokupioNagradu(int red) const {
  return Kljuc::pokupioNagradu(red).Has();
}

// Records the report, then books it by the row's kind. An unknown or inactive mission still moves
// its achievement, while a finished one changes nothing more. A single-task row is done at once;
// the counting kinds add up to their goal.
void MisijeGlavnaKontrola::IspunjenZadatak(int kojaMisija2, int kolicina, int kojiZad) {
  izvestaji.push_back({kojaMisija2, kolicina, kojiZad});
  int red = indeksMisije(kojaMisija2);
  if (red < 0) {
    // A mission the table does not offer: nothing to book.
    IspunjenAchivement(kojaMisija2);
    return;
  }
  if (DaLiJeIspunjenaMisija(red)) return;
  const Zadaci& z = spisakZadataka[static_cast<size_t>(red)];
  if (!z.aktivnaMisija) {
    IspunjenAchivement(kojaMisija2);
    return;
  }
  std::string podZadatak = z.ime_zadatka + std::to_string(kojiZad);
  // A new sub-task leaves its own key and counts on below. A repeated one finds the key and,
  // unless the row also counts equal tasks, adds nothing.
  if (z.viseRazlicitihZadataka && !PlayerPrefs::HasKey(podZadatak)) {
    PlayerPrefs::SetString(podZadatak, "sss");
  } else if (!z.viseIstihZadataka) {
    if (!z.samoJedanZadatak) return;
    PlayerPrefs::SetInt(z.ime_zadatka, 1);
    IspunjenAchivement(kojaMisija2);
    SetujDaJeZadatakIspunjen(red);
    return;
  }
  // Capped at the goal: 4 done plus a report of 3 against a goal of 5 stores 5.
  int napredak = std::min(PlayerPrefs::GetInt(z.ime_zadatka, 0) + kolicina, z.brojMisijaKojeTrebaIzvrsiti);
  PlayerPrefs::SetInt(z.ime_zadatka, napredak);
  IspunjenAchivement(kojaMisija2);
  if (napredak >= z.brojMisijaKojeTrebaIzvrsiti) SetujDaJeZadatakIspunjen(red);
}

// The mark is written before the badges are checked, so the check already sees this mission. In a
// scene without the two objects only the mark is written.
void MisijeGlavnaKontrola::SetujDaJeZadatakIspunjen(int red) {
  Kljuc::zadatak(red).Set("ispunjen");
  if (auto* o = engine::GameObject::Find("KontrolaZadatakaMisija"))
    if (auto* k = o->GetComponent<KontrolaZadataka>()) k->ProveriZavrseneMisije();
  if (auto* o = engine::GameObject::Find("MisijeNotifikacija"))
    if (auto* a = o->GetComponent<engine::Animator>()) a->SetTrigger("spustiAnim");
}

// Moves the achievement by one step whatever amount was reported. Amazon and Windows builds leave
// before the lookup.
void MisijeGlavnaKontrola::IspunjenAchivement(int id) {
  if (K::tipStora == K::TipStora::Amazon || K::tipStora == K::TipStora::Windows) return;
  int indeks = IndeksAchievementa(id);
  if (indeks < 0) {
    engine::Log::Debug("IspunjenAchivement: no achievement for mission " + std::to_string(id));
    return;
  }
  if (auto* o = engine::GameObject::Find("GooglePlay"))
    if (auto* g = o->GetComponent<GPlaySkripta>()) g->PodesiProgress(1, indeks);
}

void MisijeGlavnaKontrola::ResetujSveMisije() {
  for (auto& z : spisakZadataka) z.aktivnaMisija = false;
}

// Adds a row to the active ones without switching others off, so a new choice starts with
// ResetujSveMisije. Rows outside the table are ignored.
void MisijeGlavnaKontrola::PodesiAktivnuMisiju(int red) {
  if (red >= 0 && red < UkupanBrojMisija()) spisakZadataka[static_cast<size_t>(red)].aktivnaMisija = true;
}

// An invalid row throws from at(), unlike the setter above, so check it against UkupanBrojMisija
// first. brojNovcica carries the reward amount for every reward type, not only coins, and
// viseZadataka keeps its default.
MisijeGlavnaKontrola::ElementiMisije MisijeGlavnaKontrola::VratiElementeMisije3(int red) const {
  const Zadaci& z = spisakZadataka.at(static_cast<size_t>(red));
  ElementiMisije e;
  e.ime_zadatka = z.ime_zadatka;
  e.xmlBroj = z.xmlBrojZaImeMisije;
  e.brojMisijaKojeTrebaIzvrsiti = z.brojMisijaKojeTrebaIzvrsiti;
  e.brojZavrsenihMisija = PlayerPrefs::GetInt(z.ime_zadatka, 0);
  e.brojNovcica = z.kolicinaNagrade;
  e.tipNagrade = z.tipNagrade;
  return e;
}

ENGINE_CLASS(MisijeGlavnaKontrola, engine::Component)
    .Field(ENGINE_FIELD(MisijeGlavnaKontrola, spisakZadataka))
    .Method(ENGINE_METHOD(MisijeGlavnaKontrola, IspunjenAchivement))
    .Method(ENGINE_METHOD(MisijeGlavnaKontrola, SetujDaJeZadatakIspunjen));
