#pragma once
// The kitchen's food stock and its plates: the foods in stock stand in a
// ring, three of them on the visible plates, and the arrows turn the ring
// when there are more than three. Eating takes a unit away; a food whose
// last unit is gone leaves the ring and the plates close up.
#include <list>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gfx/TextMesh.h"

class ProveraHranaNaTanjiru;

// One food in the kitchen's ring.
struct JednaHrana {
  int tipHrane = 0;
  int redniBrojHrane = 0;
  int kolicinaHrane = 0;
  int idHrane = 0;  // 100 × category + item
};

class KontrolaHraneNova : public engine::Component {
 public:
  static constexpr int kTanjira = 4;

  std::vector<engine::Ref<engine::TextMesh>> brojHraneNaTanjiru;  // by plate
  std::list<JednaHrana> listaDostupneHrane;
  int stanjeTanjira = 0;
  int brojDostupnihUkupno = 0;
  std::vector<engine::Ref<engine::GameObject>> TanjiriHolderiHrane;  // by plate
  engine::Ref<engine::GameObject> strelice;
  std::vector<std::vector<int>> zalihe;  // the kitchen's copy of the stock, by category
  // The kitchen's foods of each category (hranaDrinks, ...), by index.
#define HRANA_KATEGORIJA(ime, rec, broj) std::vector<engine::Ref<engine::GameObject>> hrana##ime;
#include "care/HranaKategorije.inc"
#undef HRANA_KATEGORIJA
  std::vector<int> brojDostupnih;  // distinct foods in stock, by category
  JednaHrana* leviItem = nullptr;
  JednaHrana* srednjiItem = nullptr;
  JednaHrana* desniItem = nullptr;
  std::vector<engine::Ref<ProveraHranaNaTanjiru>> tanjiriSvi;
  // Where the foods wait while on no plate.
  engine::Ref<engine::GameObject> holderHrane;
  // The plates' places: left, middle, right and the hidden one.
  std::vector<engine::Vector3> poljaTanjira;

  void OnEnable() override;
  void OnDisable() override;

  void PojeoHranu(const std::string& ime);
  static void AktivirajSenku(engine::GameObject* hrana, bool da);
  // Distinct foods in the stock as stored.
  static int VratiBrojHrana();
  void StrelicaLevo();
  void StrelicaDesno();

  // The plate that slot 0 (left), 1 (middle), 2 (right) or 3 (hidden) shows.
  int TanjirSlota(int slot) const { return ((slot - stanjeTanjira) % kTanjira + kTanjira) % kTanjira; }
  engine::Transform* Hrana(int kategorija, int item) const;
  void PostaviHranu(int kategorija, int item, int tanjir);

 private:
  void PodesiNaPocetku();
  void NapuniListuHrane();
  void ProdjiKrozListuIPoredjaj();
  void ProveriSveTanjire();
  void PojeoSaIndeksom(int id);
  void IzbaciHranuIzListe(JednaHrana* f);
  void VratiIStuHranu(JednaHrana* f);
  void PoredjajTanjire();
  void Parkiraj(engine::Transform* hrana);
  std::list<JednaHrana>::iterator Iter(const JednaHrana* f);
  JednaHrana* Sledeci(const JednaHrana* f);
  JednaHrana* Prethodni(const JednaHrana* f);
  void Postavi(JednaHrana* f, int slot);
};
