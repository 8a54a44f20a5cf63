#pragma once
// The tutorial's need meters: local to the scene (nothing is read from or
// stored in the preferences, nothing falls by itself), all starting at 10.
// Each care step fills its meter to 100 by a short timed routine; full fun
// shows the kitchen button, full hunger the bathroom button, and full sleep
// wakes her in the bedroom. The room buttons' meters move toward the
// values a share of the distance each frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DugmeSoba;
class KontrolaProtokaKrozEkraneTut;

class KontrolaEnergijaTut : public engine::Component {
 public:
  engine::Ref<KontrolaProtokaKrozEkraneTut> otvoriSobu;
  float brzinaLerpa = 0.1f;
  float trenutnaVrednostDnevna = -1, trenutnaVrednostKuhinja = -1, trenutnaVrednostKupatilo = -1,
        trenutnaVrednostSpavaca = -1;
  int trenutnaVrednostCistoceZuba = 25;
  bool palimIgru = true;
  int energijaDnevnaSoba = 100;
  int energijaKuhinjaSoba = 100;
  int energijaKupatiloSoba = 20;
  int energijaSpavacaSoba = 100;
  engine::Ref<DugmeSoba> dnevnaDugme, kuhinjaDugme, kupatiloDugme, spavacaDugme;
  bool poceoMazenje = false;

  void Awake() override;
  void Start() override { palimIgru = false; }
  void Update() override;

  void Mazenje();
  void PojeoHranuTut();
  void Pishkio();
  void ProveriEnergijuSpavanje();

  float VratiEnergijuDnevna() const { return static_cast<float>(energijaDnevnaSoba); }
  void DodajEnergijuDnevna(int en);
  void DodajEnergijuKuhinja(int en);
  void DodajEnergijuSpavanje(int en);
  void SmanjiEnergijuSpavanje(int en);
  void SmanjiDnevnuZa1();
  void SmanjiKuhinjuZa1();
  void SmanjiSpavacuZa1();
  void PovecajDnevnuZa1();
  void PovecajSpavacuZa1();
  void SpavaTut();
  void PopioPotionEnergijaSpavanje() { SpavaTut(); }
  void PopioPotionHungry() { energijaKuhinjaSoba = 100; }
  void OpraniZubi() { trenutnaVrednostCistoceZuba = 25; }
  void PovecavajPostpeneoSpavanjeTUT();
  void ProveriEnergijuCistoceZuba();

 private:
  engine::Routine PuniMazenje();
  engine::Routine PuniHranu();
  engine::Routine PuniToalet();
  engine::Routine PuniSpavanje();
};
