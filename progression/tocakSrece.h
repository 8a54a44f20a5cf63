#pragma once
// The wheel of fortune's prize side (full screen 13 of the main scene, on
// the object "13.TocakSreceEkran"): it draws the eight fields, pays the
// field under the pointer once the wheel stops, and shows the buttons of
// each state (0 driven, 1 slowing, 2 stopped and paid, 3 collected with a
// video for another spin, 4 collected without). The spin side turns the
// wheel; a reset hides and shows the wheel object, which starts a new spin.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CoinsKontroler;
class KontrolaProtokaKrozEkrane;
class PodesavanjePoljaNaTocku;
class wheeloffortune;

class tocakSrece : public engine::Component {
 public:
  static constexpr int kPolja = 8;
  static constexpr float kStepeniPolja = 45;
  // Sound table entries.
  static constexpr int kZvukKlik = 0, kZvukPokazivac = 3, kZvukStao = 36, kZvukSakupio = 44, kZvukOkretanje = 138,
                       kZvukStop = 139;

  engine::Ref<KontrolaProtokaKrozEkrane> kotrolaProtoka;
  engine::Ref<CoinsKontroler> kontrolaNovcica;
  std::vector<engine::Ref<PodesavanjePoljaNaTocku>> polja;
  // 0 coins, 1 diamonds; child 1 of each shows the amount.
  std::vector<engine::Ref<engine::GameObject>> holderNagrada;
  engine::Ref<engine::GameObject> nagrade;
  engine::Ref<engine::GameObject> nagradJackPot;
  engine::Ref<wheeloffortune> tocak;
  int kojeDeteUpaliti = 0;
  int dobitakKoini = 0;
  int dobitakDijamanti = 0;
  int dobitnoPolje = 0;
  int redniBrojDobitneNagrade = 0;
  bool mozeDaIzadje = false;
  std::vector<engine::Ref<engine::GameObject>> sviDugmici;
  engine::Ref<engine::GameObject> pivotTocak;
  int poljePoRedu = 0;

  void OnEnable() override;
  void OnDisable() override;

  void ResetujSve();
  void PodesiPolja();
  void ResetujPoljaZaPonovnoOkretanje() { PodesiPolja(); }
  void StaoJeTocak();
  // The field under the pointer for the wheel's angle now.
  int OdrediNagradu() const;
  static int PoljeZaUgao(float stepeni);
  void SakupiNagradu();
  void IzadjiIzEkrana();
  void PodesiDugmice(int stanje);
  void UgasiSveNagrade();
  void OdgledaoJeVideo() { ResetujSve(); }
  void KliknuoStop() { PodesiDugmice(1); }
  // 0 coins, 1 diamonds, for the field counter.
  int VratiKojeDeteUpaliti() const;
  static int VratiDobitakKoini();
  static int VratiDobitakDijamanti();
  void PustiZvukOkidanje();
  void ZvukZaPokazivac() { PustiZvukOkidanje(); }

 protected:
  // What the twin of the special shop does its own way.
  virtual void ZatvoriDijaloge();
  virtual void Izadji();
  virtual void StanjePosleSakupljanja();
};
