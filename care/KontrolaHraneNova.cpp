/*
 * Loads the stored stock into a working copy, builds a ring of the foods that are in stock and
 * shows three neighbours of it on plates. Slots are places on screen and plates are objects;
 * stanjeTanjira maps one to the other, so an arrow turns the plates and loads just the one coming
 * in. Eating lowers the working copy first, then the ring's own count, and then either redraws the
 * food or closes the gap. The left, middle and right pointers point into the list's nodes, so a
 * node must not be erased while one of them is still going to be used.
 */
#include "care/KontrolaHraneNova.h"

#include <algorithm>

#include "care/FrizideriSvi.h"
#include "care/HranaKategorija.h"
#include "care/ProveraHranaNaTanjiru.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "core/PlayerPrefsX.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/ZvukGlavneScene.h"
#include "progression/AchievementsNew.h"

namespace {
constexpr const char* kSenka = "senkaHrana";
// Where a food taken off a plate waits, out of sight.
const engine::Vector3 kVan{0, 100, 0};
}  // namespace

// The include expands to one address per category, in the order of the .inc file. PostaviHranu
// uses the same number for the stock and for this table, so both must keep that order. Gives null
// for a category or item out of range and for an unset object.
engine::Transform* KontrolaHraneNova::Hrana(int c, int i) const {
#define HRANA_KATEGORIJA(ime, rec, broj) &hrana##ime,
  const std::vector<engine::Ref<engine::GameObject>>* liste[] = {
#include "care/HranaKategorije.inc"
  };
#undef HRANA_KATEGORIJA
  if (c < 0 || c >= HranaKategorija::kBroj || i < 0 || i >= static_cast<int>(liste[c]->size())) return nullptr;
  engine::GameObject* o = (*liste[c])[i].get();
  return o ? &o->transform() : nullptr;
}

void KontrolaHraneNova::OnEnable() {
  stanjeTanjira = 0;
  listaDostupneHrane.clear();
  leviItem = srednjiItem = desniItem = nullptr;
  brojDostupnihUkupno = 0;
  zalihe.clear();
  for (int c = 0; c < FrizideriSvi::kKategorija; ++c)
    zalihe.push_back(PlayerPrefsX::GetIntArray(FrizideriSvi::kljuceviZaliha()[c], 0,
                                               FrizideriSvi::velicineKategorija()[c]));
  // The first visit puts one unit of item 0 into each of the first three categories. It changes
  // just the working copy, which is stored on a meal or in OnDisable.
  if (!Kljuc::DodaoHranuPrviPut.Has()) {
    Kljuc::DodaoHranuPrviPut.Set("aaaa");
    for (int c = 0; c < 3; ++c) zalihe[c][0] = 1;
  }
  // Whatever the plates held last time waits again.
  for (auto& t : TanjiriHolderiHrane)
    while (t && t->transform().childCount() > 0) Parkiraj(t->transform().GetChild(0));
  // The order matters from here: the plates take their places for state 0, the count is made, the
  // ring is filled, and only then can the three slots be chosen from both.
  PoredjajTanjire();
  PodesiNaPocetku();
  NapuniListuHrane();
  ProdjiKrozListuIPoredjaj();
  ProveriSveTanjire();
}

// Writes every category back whole, so a change made to the stored stock while the kitchen is open
// is overwritten here.
void KontrolaHraneNova::OnDisable() {
  for (size_t c = 0; c < zalihe.size(); ++c) PlayerPrefsX::SetIntArray(FrizideriSvi::kljuceviZaliha()[c], zalihe[c]);
}

int KontrolaHraneNova::VratiBrojHrana() {
  int n = 0;
  for (int c = 0; c < FrizideriSvi::kKategorija; ++c)
    for (int v : PlayerPrefsX::GetIntArray(FrizideriSvi::kljuceviZaliha()[c], 0, FrizideriSvi::velicineKategorija()[c]))
      n += v > 0;
  return n;
}

// Counts different foods, not units: a category holding 0, 4 and 1 adds 2.
void KontrolaHraneNova::PodesiNaPocetku() {
  brojDostupnih.assign(zalihe.size(), 0);
  brojDostupnihUkupno = 0;
  for (size_t c = 0; c < zalihe.size(); ++c)
    for (int v : zalihe[c])
      if (v > 0) ++brojDostupnih[c], ++brojDostupnihUkupno;
  if (strelice) strelice->SetActive(brojDostupnihUkupno > 3);
}

void KontrolaHraneNova::NapuniListuHrane() {
  bool prviNapitak = true;
  for (size_t c = 0; c < zalihe.size(); ++c)
    for (size_t i = 0; i < zalihe[c].size(); ++i) {
      if (zalihe[c][i] <= 0) continue;
      // The id packs category and item, so category 2, item 7 becomes 207. PojeoHranu builds the
      // same number to find the node, which stays unique while a category has at most 100 items.
      JednaHrana h{static_cast<int>(c), static_cast<int>(i), zalihe[c][i], static_cast<int>(100 * c + i)};
      // The first potion in stock leads the ring, where she sees it first.
      if (static_cast<int>(c) == FrizideriSvi::kPotioni && prviNapitak) {
        listaDostupneHrane.push_front(h);
        prviNapitak = false;
      } else {
        listaDostupneHrane.push_back(h);
      }
    }
}

// The counts guard against the ring's wrap-around: with two foods A and B, the one after B is A
// again, which would put A on two plates. The right slot stays null instead.
void KontrolaHraneNova::ProdjiKrozListuIPoredjaj() {
  auto it = listaDostupneHrane.begin();
  leviItem = brojDostupnihUkupno > 0 && it != listaDostupneHrane.end() ? &*it : nullptr;
  srednjiItem = brojDostupnihUkupno > 1 && leviItem ? Sledeci(leviItem) : nullptr;
  desniItem = brojDostupnihUkupno > 2 && srednjiItem ? Sledeci(srednjiItem) : nullptr;
  if (leviItem) Postavi(leviItem, 0);
  if (srednjiItem) Postavi(srednjiItem, 1);
  if (desniItem) Postavi(desniItem, 2);
}

void KontrolaHraneNova::Postavi(JednaHrana* f, int slot) { PostaviHranu(f->tipHrane, f->redniBrojHrane, TanjirSlota(slot)); }

// Giving the food a new parent is also what lowers the plate's child count, and the emptying loop
// in OnEnable ends only because of that.
void KontrolaHraneNova::Parkiraj(engine::Transform* hrana) {
  if (!hrana) return;
  hrana->SetParent(holderHrane ? &holderHrane->transform() : nullptr, true);
  hrana->setPosition(holderHrane ? holderHrane->transform().position() + kVan : kVan);
  hrana->gameObject().SetActive(false);
}

// Takes a plate number, not a slot. The old food is parked before the new pair is checked, so an
// invalid category or item leaves the plate empty with the label at 0. The label is read from
// zalihe, not from the ring, so the stock must be lowered before a food is placed again.
void KontrolaHraneNova::PostaviHranu(int c, int i, int n) {
  if (n < 0 || n >= static_cast<int>(TanjiriHolderiHrane.size()) || !TanjiriHolderiHrane[n]) return;
  engine::Transform* tanjir = &TanjiriHolderiHrane[n]->transform();
  auto* natpis = n < static_cast<int>(brojHraneNaTanjiru.size()) ? brojHraneNaTanjiru[n].get() : nullptr;
  if (tanjir->childCount() > 0) {
    if (natpis) natpis->text = "0";
    Parkiraj(tanjir->GetChild(0));
  }
  if (c >= 0 && c < static_cast<int>(zalihe.size()) && i >= 0 && i < static_cast<int>(zalihe[c].size())) {
    if (natpis) natpis->text = std::to_string(zalihe[c][i]);
    if (engine::Transform* h = Hrana(c, i)) {
      h->SetParent(tanjir, true);
      h->setLocalPosition({0, 0, 0});
      h->gameObject().SetActive(true);
      AktivirajSenku(&h->gameObject(), true);
    }
  }
  ProveriSveTanjire();
}

void KontrolaHraneNova::ProveriSveTanjire() {
  for (auto& t : tanjiriSvi)
    if (t) t->ProveriTanjire();
}

// Looks at children and grandchildren only. A child that carries the tag is switched without
// looking below it.
void KontrolaHraneNova::AktivirajSenku(engine::GameObject* hrana, bool da) {
  if (!hrana) return;
  engine::Transform& t = hrana->transform();
  for (int i = 0; i < t.childCount(); ++i) {
    engine::GameObject& dete = t.GetChild(i)->gameObject();
    if (dete.tag() == kSenka) {
      dete.SetActive(da);
      continue;
    }
    for (int j = 0; j < dete.transform().childCount(); ++j) {
      engine::GameObject& unuce = dete.transform().GetChild(j)->gameObject();
      if (unuce.tag() == kSenka) unuce.SetActive(da);
    }
  }
}

// poljaTanjira is indexed by slot and tanjiriSvi by plate. The plates move and their foods travel
// along as children.
void KontrolaHraneNova::PoredjajTanjire() {
  for (int slot = 0; slot < kTanjira && slot < static_cast<int>(poljaTanjira.size()); ++slot) {
    int n = TanjirSlota(slot);
    if (n >= static_cast<int>(tanjiriSvi.size()) || !tanjiriSvi[n]) continue;
    tanjiriSvi[n]->transform().setLocalPosition(poljaTanjira[slot]);
    // The fourth plate waits out of sight for the next turn.
    tanjiriSvi[n]->gameObject().SetActive(slot < 3);
  }
}

// Compares addresses, so f must point into the list itself; a copy with equal values is not found.
std::list<JednaHrana>::iterator KontrolaHraneNova::Iter(const JednaHrana* f) {
  return std::find_if(listaDostupneHrane.begin(), listaDostupneHrane.end(), [f](const JednaHrana& h) { return &h == f; });
}

JednaHrana* KontrolaHraneNova::Sledeci(const JednaHrana* f) {
  auto it = Iter(f);
  if (it == listaDostupneHrane.end()) return nullptr;
  ++it;
  return it == listaDostupneHrane.end() ? &listaDostupneHrane.front() : &*it;
}

JednaHrana* KontrolaHraneNova::Prethodni(const JednaHrana* f) {
  auto it = Iter(f);
  if (it == listaDostupneHrane.end()) return nullptr;
  return it == listaDostupneHrane.begin() ? &listaDostupneHrane.back() : &*std::prev(it);
}

// The new food must go onto the hidden plate before stanjeTanjira changes, because TanjirSlota
// depends on it. From state 0 the food goes to plate 3; the state becomes 3, and plates 1, 2 and 3
// now stand left, middle and right while plate 0 is hidden.
void KontrolaHraneNova::StrelicaLevo() {
  if (!desniItem) return;
  JednaHrana* nova = Sledeci(desniItem);
  PostaviHranu(nova->tipHrane, nova->redniBrojHrane, TanjirSlota(3));
  leviItem = srednjiItem;
  srednjiItem = desniItem;
  desniItem = nova;
  stanjeTanjira = stanjeTanjira == 0 ? 3 : stanjeTanjira - 1;
  PoredjajTanjire();
  ProveriSveTanjire();
}

// The mirror of StrelicaLevo: from state 0 plate 3 is loaded and the state becomes 1, so plates 3,
// 0 and 1 are shown and plate 2 is hidden.
void KontrolaHraneNova::StrelicaDesno() {
  if (!leviItem) return;
  JednaHrana* nova = Prethodni(leviItem);
  PostaviHranu(nova->tipHrane, nova->redniBrojHrane, TanjirSlota(3));
  desniItem = srednjiItem;
  srednjiItem = leviItem;
  leviItem = nova;
  stanjeTanjira = stanjeTanjira == 3 ? 0 : stanjeTanjira + 1;
  PoredjajTanjire();
  ProveriSveTanjire();
}

void KontrolaHraneNova::PojeoHranu(const std::string& ime) {
  // The category by its foods' object names, the index after the prefix.
  constexpr int kVoce = 2;
  for (int c = 0; c < HranaKategorija::kBroj; ++c) {
    const std::string prefiks = HranaKategorija::Sve()[static_cast<size_t>(c)].PrefiksPredmeta();
    const size_t gde = ime.find(prefiks);
    if (gde == std::string::npos) continue;
    if (c == kVoce)
      if (auto* a = AchievementsNew::instance.get()) a->FruitMeal();
    const size_t od = gde + prefiks.size();
    int i = -1;
    try {
      // Reads the digits right after the prefix and ignores what follows, so a suffix after the
      // number does no harm. A missing or unreadable number leaves i at -1 and the stock
      // untouched.
      i = ime.size() > od ? std::stoi(ime.substr(od)) : -1;
    } catch (const std::exception&) {
    }
    if (c < static_cast<int>(zalihe.size()) && i >= 0 && i < static_cast<int>(zalihe[c].size())) {
      zalihe[c][i] = std::max(0, zalihe[c][i] - 1);
      // Stored at once: a game ended in the kitchen must not give the meal back.
      PlayerPrefsX::SetIntArray(FrizideriSvi::kljuceviZaliha()[c], zalihe[c]);
      PojeoSaIndeksom(100 * c + i);
    }
    break;
  }
  ProveriSveTanjire();
}

void KontrolaHraneNova::PojeoSaIndeksom(int id) {
  auto it = std::find_if(listaDostupneHrane.begin(), listaDostupneHrane.end(),
                         [id](const JednaHrana& h) { return h.idHrane == id; });
  if (it == listaDostupneHrane.end()) return;
  --it->kolicinaHrane;
  ZvukGlavneScene::Interfejs(5);
  if (it->kolicinaHrane > 0) {
    VratiIStuHranu(&*it);
    return;
  }
  // Lowered before the removal, since IzbaciHranuIzListe decides by the number of foods left after
  // this meal.
  --brojDostupnihUkupno;
  if (strelice && brojDostupnihUkupno <= 3) strelice->SetActive(false);
  IzbaciHranuIzListe(&*it);
}

// Placing the food again refreshes the label and puts the object back at the centre of its plate.
void KontrolaHraneNova::VratiIStuHranu(JednaHrana* f) {
  for (int slot = 0; slot < 3; ++slot) {
    JednaHrana* s = slot == 0 ? leviItem : slot == 1 ? srednjiItem : desniItem;
    if (s == f) Postavi(f, slot);
  }
}

void KontrolaHraneNova::IzbaciHranuIzListe(JednaHrana* f) {
  int slot = f == leviItem ? 0 : f == srednjiItem ? 1 : f == desniItem ? 2 : -1;
  if (slot < 0) {
    listaDostupneHrane.erase(Iter(f));
    return;
  }
  // Three or fewer left: the plate stays empty until the kitchen is next opened.
  if (brojDostupnihUkupno < 3) {
    // Going from 4 foods to 3 skips this branch and refills the slot; going from 3 to 2 ends here,
    // with the node still in the list and the slot's pointer still valid.
    int n = TanjirSlota(slot);
    if (n < static_cast<int>(brojHraneNaTanjiru.size()) && brojHraneNaTanjiru[n]) brojHraneNaTanjiru[n]->text = "0";
    return;
  }
  if (slot == 0) {
    // The neighbour has to be found before the erase, because the search starts from f's own node.
    JednaHrana* novi = Prethodni(f);
    listaDostupneHrane.erase(Iter(f));
    leviItem = novi;
    Postavi(leviItem, 0);
  } else if (slot == 1) {
    listaDostupneHrane.erase(Iter(f));
    // Both neighbours of the middle are already on show, so the food after the right one is moved
    // in between. From A B C D with B eaten, D is copied, erased and inserted before C, giving A D
    // C. The move makes a new node, so srednjiItem takes its address.
    JednaHrana* posle = Sledeci(desniItem);
    JednaHrana kopija = *posle;
    listaDostupneHrane.erase(Iter(posle));
    srednjiItem = &*listaDostupneHrane.insert(Iter(desniItem), kopija);
    Postavi(srednjiItem, 1);
  } else {
    JednaHrana* novi = Sledeci(f);
    listaDostupneHrane.erase(Iter(f));
    desniItem = novi;
    Postavi(desniItem, 2);
  }
}

// The category fields come from the same .inc file as the members, so a new category there is
// registered without a change here.
ENGINE_CLASS(KontrolaHraneNova, engine::Component)
    .Field(ENGINE_FIELD(KontrolaHraneNova, brojHraneNaTanjiru))
    .Field(ENGINE_FIELD(KontrolaHraneNova, TanjiriHolderiHrane))
    .Field(ENGINE_FIELD(KontrolaHraneNova, strelice))
#define HRANA_KATEGORIJA(ime, rec, broj) .Field(ENGINE_FIELD(KontrolaHraneNova, hrana##ime))
#include "care/HranaKategorije.inc"
#undef HRANA_KATEGORIJA
    .Field(ENGINE_FIELD(KontrolaHraneNova, tanjiriSvi))
    .Field(ENGINE_FIELD(KontrolaHraneNova, holderHrane))
    .Field(ENGINE_FIELD(KontrolaHraneNova, poljaTanjira))
    .Field(ENGINE_FIELD(KontrolaHraneNova, stanjeTanjira))
    .Field(ENGINE_FIELD(KontrolaHraneNova, brojDostupnihUkupno))
    .Method(ENGINE_METHOD(KontrolaHraneNova, PojeoHranu))
    .Method(ENGINE_METHOD(KontrolaHraneNova, StrelicaLevo))
    .Method(ENGINE_METHOD(KontrolaHraneNova, StrelicaDesno));
