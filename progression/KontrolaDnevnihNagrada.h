#pragma once
// The thirty-day calendar of daily rewards: a day falls due 24 whole hours
// after the previous day's reward was taken and stays due until 48; later
// than that the calendar starts again before its first day. Taking a day
// pays all its cards at once; after the last day the calendar has ended.
//
// The days are data (`tabela`, a resource path); marks are stored by day
// position, so the table keeps its order. The daily-reward screen shows the
// cards one by one and takes the reward through PokupiNagradu.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/ClassRegistry.h"

class CoinsKontroler;
class DecorDnevna;
class DecorKuhinja;
class DecorKupatilo;
class DecorSpavaca;
class DressCharacter;
class DialyRewardEkran;
class KontrolaProtokaKrozEkrane;

enum class TipKarte { Novcic = 0, Dijmanat = 1, Item = 2, Hrana = 3, Igracka = 4 };
enum class Soba { dnevna = 0, kuhinja = 1, kupatilo = 2, spavaca = 3, dressup = 4 };

struct Items {
  Soba kojaSoba = Soba::dnevna;  // not read
  int ikonicaItemi = 0;          // the item icon the card shows
  static constexpr auto kFields = std::make_tuple(ENGINE_FIELD(Items, kojaSoba), ENGINE_FIELD(Items, ikonicaItemi));
};

struct Karta {
  std::string imeKarte;  // the card's key suffix
  TipKarte tipKarte = TipKarte::Novcic;
  int brojNovcica = 0;
  int brojDijamanta = 0;
  int brojIgracaka = 1;  // sticker packs
  std::vector<Items> itemi;
  static constexpr auto kFields =
      std::make_tuple(ENGINE_FIELD(Karta, imeKarte), ENGINE_FIELD(Karta, tipKarte), ENGINE_FIELD(Karta, brojNovcica),
                      ENGINE_FIELD(Karta, brojDijamanta), ENGINE_FIELD(Karta, brojIgracaka), ENGINE_FIELD(Karta, itemi));
};

struct Nagrade {
  std::string kojiDan;  // the day's key prefix
  std::vector<Karta> sveKarte;
  static constexpr auto kFields = std::make_tuple(ENGINE_FIELD(Nagrade, kojiDan), ENGINE_FIELD(Nagrade, sveKarte));
};

// What the screen shows for one card.
struct ElementiDnevihZadataka {
  int brojKarata = 0;  // not used
  int tipKarte = 0;    // a TipKarte
  int dobitak = 0;
  int ikonicaHrana = 0;  // never set
  int ikonicaItema = 0;
};

class KontrolaDnevnihNagrada : public engine::Component {
 public:
  static inline engine::InstanceSlot<KontrolaDnevnihNagrada> instance;
  static constexpr int kBrojDana = 30;

  engine::Ref<DecorDnevna> dnevnaKontrola;
  engine::Ref<DecorKuhinja> kuhinjaKontrola;
  engine::Ref<DecorKupatilo> kupatiloKontrola;
  engine::Ref<DecorSpavaca> spavacaKontrola;
  engine::Ref<DressCharacter> dressKontrola;
  engine::Ref<CoinsKontroler> kontrolaNovcica;
  engine::Ref<KontrolaProtokaKrozEkrane> kontrolaProtoka;
  // 0 an ordinary day, 1 a special day, 2 the last day.
  std::vector<engine::Ref<engine::GameObject>> kovcezi;
  engine::Ref<engine::GameObject> holderKarte;  // where the screen puts the shown card
  engine::Ref<engine::GameObject> slajder;      // the day buttons in order
  int kojiDanUsao = -1;                         // 0..29, -1 before the first day
  bool upaliDaily = true;
  std::string tabela;  // the days' resource path
  std::vector<Nagrade> spisakNagrada;
  engine::Ref<DialyRewardEkran> dilayRewardEkran;
  bool pauza = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  void PodesiDnevneNagrade();
  void ProveriDnevniZadatak();
  void PokupiNagradu();
  void DodajDnevnuNagradu(int dan);
  int MaxBrojKarata(int dan) const;
  ElementiDnevihZadataka VratiElementeDnevnihZadataka(int dan, int karta) const;
  void PodesiSlajder(int dan, bool samoReset);
  void ResetujSlajder() { PodesiSlajder(-1, true); }
  void PodesiGlavniKovcegZaDan(int dan);
  void PodesiSlajderKadZavrsisSaKartama();
  void SetujSadasnjeVreme();
  void OcistiHolderSaKartama();
  void ZapamtiSveIteme();
  void DodajNagraduIzShopa(int dan) { DodajDnevnuNagradu(dan); }
  bool ProveriDaliTrebaDaIzadjeDnevnaNagrda() const;

  // The stored day, read as the calendar can use it: 30 or more is past the
  // last day (the calendar has ended), below -1 is before the first.
  static int SacuvaniDan();
  static bool Zavrseno();
  // The chest picture of a day (0 ordinary, 1 special, 2 the last).
  static int KovcegZaDan(int dan, int brojDana);

 private:
  const Nagrade* Dan(int dan) const;
  int ProsloSati() const;
};
