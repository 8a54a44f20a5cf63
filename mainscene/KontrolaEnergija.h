#pragma once
// Her six needs: fun, fullness, toilet, sleep, cleanliness and clean teeth.
// Each meter is good when high, falls with time while the game runs (one
// step per period, counted by a once-a-second tick) and is charged for the
// time she was left alone, in a mini-game or colouring. Every change
// recomputes the need flags of Konstante that the animation driver, the
// bubbles and the rooms read. The rooms never touch a meter themselves:
// they call the operations below, several of which also give experience.
//
// One object in the main scene ("KontrolaEnergija", found by that name)
// and one in the teeth-brushing scene, which keeps clean teeth only and
// ignores pause and resume.
#include <cstdint>
#include <memory>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Material.h"

class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;
class LevelKontroler;

class KontrolaEnergija : public engine::Component {
 public:
  static constexpr int kScenaPranjaZuba = 15;

  // The dirt shade: the alpha of its "_TintColor".
  std::shared_ptr<engine::Material> strokaMat;
  int energijaDnevnaSoba = 100;          // fun
  int energijaKuhinjaSoba = 100;         // fullness
  int energijaKupatiloSoba = 30;         // toilet (high: no need)
  float energijaSpavacaSoba = 100;       // sleep
  int trenutnaVrednostCistoce = 25;      // cleanliness
  int trenutnaVrednostCistoceZuba = 25;  // clean teeth
  // What the four room buttons show while they glide toward the meters.
  float trenutnaVrednostDnevna = -1;
  float trenutnaVrednostKuhinja = -1;
  float trenutnaVrednostKupatilo = -1;
  float trenutnaVrednostSpavaca = -1;
  // Seconds per step of each meter.
  int sekundeZaSmanjenjeDnevna = 20;
  int sekundeZaPovecanjeDnevna = 20;  // fun rising while she is petted
  int sekundeZaSmanjenjeKuhinja = 20;
  int sekundeZaSmanjenjeKupatilo = 20;  // toilet and cleanliness
  int sekundeZaSmanjenjeSpavaca = 20;   // sleep falling while awake
  int sekundeZaPovecanjeSpavaca = 20;   // sleep rising while asleep
  int brojacSekundiDnevna = 0;
  int brojacSekundiKuhinja = 0;
  int brojacSekundiKupatilo = 0;
  int brojacSekundiSpavaca = 0;
  bool pauza = false;          // the start step has run
  bool pranjeAktivno = false;  // under the shower: no toilet or dirt fall
  engine::Ref<engine::GameObject> healthEfekat;
  engine::Ref<engine::GameObject> sizeEfekat;
  engine::Ref<engine::GameObject> sleepEfekat;
  engine::Ref<engine::GameObject> hungryEfekat;
  engine::Ref<engine::GameObject> adultEfekat;
  // The room bar's buttons, told their meter through "PodesiProgress":
  // fun, fullness, toilet + cleanliness + clean teeth, sleep.
  engine::Ref<engine::GameObject> dnevnaDugme;
  engine::Ref<engine::GameObject> kuhinjaDugme;
  engine::Ref<engine::GameObject> kupatiloDugme;
  engine::Ref<engine::GameObject> spavacaDugme;
  engine::Ref<KontrolaProtokaKrozEkrane> kontrolaProtoka;
  engine::Ref<LevelKontroler> levelKontroler;
  // The bedroom: woken ("ProbudiAvataraKadJeEnergijaPuna") when she is rested.
  engine::Ref<engine::GameObject> spavacaSoba;
  // Books the call-back notifications ("ZakaziSveNotifikacije"); may be unset.
  engine::Ref<engine::GameObject> kontrolaNotif;
  float brzinaLerpa = 0.1f;
  // The dirty-teeth shade: pomocnaBoja with an alpha of its own.
  std::shared_ptr<engine::Material> strokaZubi;
  // The game quit through IzlaziIzIgreSigurno; the bedroom skips its clean-up.
  static inline bool ubioIgru = false;
  engine::Ref<KontrolaZvuka> kontrolaZvuka;
  engine::Ref<engine::GameObject> muve;  // flies, shown while she is dirty
  engine::Color pomocnaBoja{1, 1, 1, 1};
  // The bedroom countdown ("PodesiTajmerZaSpavacu" on resume).
  engine::Ref<engine::GameObject> kontrolaTajmer;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  // The once-a-second step.
  void Tajmer();
  // Charges the time since the last exit; on creation and on resume.
  void ProveriPosleVremenskePauze();

  // What the rooms report.
  void DodajEnergijuKuhinja(int en);
  void PopioPotionHungry();
  void PopioPotionBaby();
  void PopioPotionAdult();
  void PopioPotionSize();
  void PopioFunnyPotion() {}
  void UgasiSveEfekteKadIzadjeIzKuhinje();
  void SmanjiEnergijuKupatilo(int en);
  void SmanjiEnergijuCistoce(int en);
  void SmanjiEnergijuCistoceZuba(int en);
  void SmanjiEnergijuKuhinja(int en);
  void SmanjiEnergijuDnevna(int en);
  void SmanjiEnergijuSpavanje(int en);
  void DodajEnergijuDnevna(int en);
  void DodajEnergijuSpavanje(float en);
  // At once: the meter moves toward 50 in 10 (small) or 14 steps.
  void Pishkio(bool malaNuzda);
  // The same every half second; PrekiniNuzdu stops it.
  void Nuzda(bool mala);
  void PrekiniNuzdu();
  void KrecePranje() { pranjeAktivno = true; }
  void StaoPranje() { pranjeAktivno = false; }
  void Opran();
  bool DaliJeOpran() const { return trenutnaVrednostCistoce > 24; }
  void PodesiVrednostCistoceZuba(int vrednost);
  void OpraniZubi();
  void PopioPotionEnergijaSpavanje();
  void TajmerJeNegativan();
  void PodesiBrojacSpavaca();
  void ResetujBrojacZaSpavanje() { brojacSekundiSpavaca = 0; }
  int VratiVrednostBrojacaDokSpava() const { return brojacSekundiSpavaca; }
  void SacuvajEnergijeIvremeIzlaz();
  void IzlaziIzIgreSigurno();

  // Each recomputes its flag in Konstante.
  void ProveriEnergijuDnevna();
  void ProveriEnergijuKuhinja();
  void ProveriEnergijuKupatilo();
  void ProveriEnergijuSpavanje();
  void ProveriEnergijuCistoce();
  void ProveriEnergijuCistoceZuba();

  int VratiEnergijuDnevna() const { return energijaDnevnaSoba; }
  int VratiEnergijuKuhinja() const { return energijaKuhinjaSoba; }
  int VratiEnergijuKupatilo() const { return energijaKupatiloSoba; }
  int VratiEnergijuCistoce() const { return trenutnaVrednostCistoce; }
  int VratiEnergijuCistoceZuba() const { return trenutnaVrednostCistoceZuba; }
  float VratiEnergijuSpavaca() const { return energijaSpavacaSoba; }
  int VratiSekundeSmanjenjeDnevna() const { return sekundeZaSmanjenjeDnevna; }
  int VratiSekundeSmanjenjeKuhinja() const { return sekundeZaSmanjenjeKuhinja; }
  int VratiSekundeSmanjenjeKupatilo() const { return sekundeZaSmanjenjeKupatilo; }
  int VratiSekundeSmanjenjeSpavaca() const { return sekundeZaSmanjenjeSpavaca; }
  int VratiSekundePovecanjeSpavaca() const { return sekundeZaPovecanjeSpavaca; }

  // One step of the tick for one meter, without its counter.
  void SmanjiDnevnuZa1();
  void SmanjiKuhinjuZa1();
  void SmanjiSpavacuZa1();
  void SmanjiKupatiloZa1();
  void PovecajDnevnuZa1();
  void PovecajSpavacuZa1();

 private:
  void ProveriDnevnuSobu(int64_t sekunde);
  void ProveriKuhinju(int64_t sekunde);
  void ProveriKupatilo(int64_t sekunde);
  void ProveriSpavacu(int64_t sekunde, double sveSekunde);
  void ProveriCistocu(int64_t sekunde);
  void ProveriCistocuZuba(int64_t sati);
  void SveProvere();
  void PodesiDugmad();
  void SacuvajOstavljenDaSpava();
  void Poeni(int broj);
  void PostaviPrljavstinu(float alfa);
  engine::Routine NuzdaPolako(bool mala);
};
