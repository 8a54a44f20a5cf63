#pragma once
// The cat's animation driver. Her state machine has one main integer,
// "BrojAnimacije"; the driver writes into it the number of a row of its
// animation table (scene data), returns her to an idle when a row ends,
// makes sure an idle runs at all (once a second), and chooses the idle from
// her need flags and a counter per need: need bubbles, advert bubbles, and
// when to start listening to the player.
//
// Rows the code relies on (index: use): 0 plain idle, 1 and 77 standard
// extras, 3 hungry, 4 strong hunger, 6 bored, 7 hungry in the kitchen,
// 8 tired, 9 yawning, 10 and 11 toilet need, 12 and 13 dirty teeth, 46 styling
// (must carry 46), 48 dress-up idle, 69 70 73 74 teeth-brushing scene.
// Numbers written that are no rows: 1000-1003 restart the current row (by
// need), 200 300 400 500 head follows the finger, -1 the default.
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneRecord.h"

class KontrolaProtokaKrozEkrane;

class KontrolaAnimacija : public engine::Component {
 public:
  struct Animacija {
    std::string ime_animacije;
    int brojka_animacije = 0;
    bool istaAnimacijaVisePuta = true;
    bool blokirajKlik = true;
    bool vraca_se_u_idle = true;
    bool zaustaviSveZvuke = false;
    bool ima_zvuk = false;
    int broj_zvuka = 0;
    float kashnjenje_zvuka = 0;
    bool upaliDelove = false;
    std::vector<engine::Ref<engine::GameObject>> specEfekti;
    float vremeKasnjenjaEfekta = 0;
    static constexpr auto kFields = std::make_tuple(
        ENGINE_FIELD(Animacija, ime_animacije), ENGINE_FIELD(Animacija, brojka_animacije),
        ENGINE_FIELD(Animacija, istaAnimacijaVisePuta), ENGINE_FIELD(Animacija, blokirajKlik),
        ENGINE_FIELD(Animacija, vraca_se_u_idle), ENGINE_FIELD(Animacija, zaustaviSveZvuke),
        ENGINE_FIELD(Animacija, ima_zvuk), ENGINE_FIELD(Animacija, broj_zvuka), ENGINE_FIELD(Animacija, kashnjenje_zvuka),
        ENGINE_FIELD(Animacija, upaliDelove), ENGINE_FIELD(Animacija, specEfekti),
        ENGINE_FIELD(Animacija, vremeKasnjenjaEfekta));
  };

  static inline engine::InstanceSlot<KontrolaAnimacija> instance;
  // The four sibling apps the cross-promotion bubbles offer, in the order
  // they are tried ("nela", "tazo1", "tazo2", "ruffkin").
  static const std::vector<std::string>& paketiSestrinskihIgara();

  std::vector<Animacija> niz_animacija;
  std::vector<engine::Ref<engine::GameObject>> deloviZaFortune;
  engine::Ref<engine::Animator> avatarAnimator;
  engine::Ref<KontrolaProtokaKrozEkrane> kontrolaProtoka;
  std::string imePromenljiveAnimatora = "BrojAnimacije";
  float duzina_animacije = 0;

  int brojIdleStandardan = 0, brojIdlePiski = 0, brojIdleGladan = 0, brojIdleUmoran = 0, brojIdlePrljaviZubi = 0,
      brojIdlePranjeZuba = 0, brojIdleSmoren = 0, brojIdleSlusanje = 0;
  int trenutnaAnimacija = 0;
  int brojacZaNativeAd = 0;
  bool blokirajSlusanje = false;
  float t = 0;

  engine::Ref<engine::GameObject> turpija;
  engine::Ref<engine::GameObject> objekatZaSlushanje;
  engine::Ref<engine::GameObject> trideSve;
  engine::Ref<engine::GameObject> kupatiloSoba, kupanjeSoba, kuhinjaSoba, spavacaSoba;
  bool oblizivanje = false;
  bool prviPutNemojDaSlusas = true;
  int brojUdaracaGlava = 0;  // head taps in a row
  float vremeMazenje = 0;    // when petting began
  // The bat routine's bat, its puff and the other cat it stands in for.
  engine::Ref<engine::GameObject> slepiMis, efekatMis, modelFenko;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  // Plays row `anim`.
  void PustiAnimacijuBre(int anim);
  // Chooses and plays an idle; `odakle` names the caller ("promenaSobe",
  // "pratiTanjire", "Zavrsio Sapun", "izslushanje" and "everyPlayRecord"
  // change the rules).
  void PustiIdle(const std::string& odakle);
  void UgasiSlushanje();
  void ZaustaviCekanje(bool arg);
  void BlokirajSlusanjeZbogZvuka();
  void ResetujIdleBrojace();
  void ResetujZubiBrojac() { brojIdlePranjeZuba = 1; }
  void PodesiIdlePranjeZuba() { brojIdlePrljaviZubi = 0; }
  void StopirajKorutineZaAnimacije();
  void ZaustaviZvukeZaAnimacije();
  void OtkaziSpecEfekte();
  void PaliGasiDelove(bool arg);
  void PaliGasiDeloveLevelUp(bool) {}
  void PustiAnimZaPracenjePrstom(int arg);
  void PratiPrstVod(float arg);
  void PratiPrstUsp(float arg);
  void PodesiPomeranjeUstaVodoravno(float pomeraj);
  void PodesiPomeranjeUstaUspravno(float) {}
  // From the state behaviours, with the entered state's length.
  void VratiUIdlePoPotrebi(float animDuration);
  void VratiSamoDuzinuAnimacije(float animDuration);
  void UpaliTurpiju(float naKoliko);
  void UgasiTurpiju();
  // "nela", "tazo1", "tazo2", "ruffkin" (the first sibling not installed),
  // or "nema".
  std::string ProveriBubbleZaEksterneIgre();
  // The listening gate: a talk-back cycle starts when it lets through.
  void UpaliSlusanje(const std::string& odakle, bool svakiPutSlusa);

  // --- Reactions (KontrolaAnimacijaReakcije.cpp) ---
  // Taps on her body. Three head taps in a row, each within 15 s of the
  // last, make her fall over; the fourth barks and starts the count again.
  void KlikNaStomak();
  void SamoUdaracUGlavu();
  void KlikNaGlavu();
  void PustiPadanje();
  void VratiBrojUdarca();
  void Lajanje();
  void RepAnimacija();
  void LevaNoga();
  void DesnaNoga();
  void LevaRuka();
  void DesnaRuka();
  // Petting: rows 41 and 42 alternate until one of the three ends.
  void PoceoMazenje();
  void PustiMazenjeEx1();
  void PrekinuoMazenje();
  void ZavrshioMazenjePosle8sek();
  void PrekinuoMazenjeLevelUp();
  // Food.
  void PodigaoHranu() {}
  void KadNeZeliNestoDaRadi();
  void JedeKrace();
  void PrekinuoHranu();
  // Washing.
  void TrljaSapunom();
  void TusiraSe();
  void KadSeOkupa();
  void PrekinuoTusiranjeIliSapunjanje();
  void PromenaSobeSvePuno() {}
  // Sleep.
  void PripremaSpavanja();
  void SpavaLoop();
  void PrekidSpavanja();
  void NaspavaoSe();
  void NijeSeNaspavao();
  void StopirajKoritinuKodPrekidaSpavanja();
  // Toilet.
  void Piski3();
  void KadSeIspiski();
  // Dress-up room.
  void MenjaStajling();
  void PustiIdleDressUp();
  // Level-up and belly growth.
  void LevelUpAnimacija();
  void RasteStomak();
  void PosleLevelUpAnim();
  // Arrival in a room after the outfit or the decoration changed.
  void PromenioOutFit();
  void PromenioDekorSobe();
  // Potions and loops.
  void PopioFunnyPotion();
  void FarbanjeLoop();
  void SisanjeLoop();
  // Music room.
  void StaviSlusalice();
  void FetuseSlusajZiku();
  void SkiniSlusalice();
  // Listening and talking.
  void PustiAnimSlusanje();
  void PustiAnimPricanje();
  void ExtendedPranjeZuba();
  // Teeth-brushing scene.
  void PoceoPranjeZuba();
  void OpraoZube();
  void BrknuoUDesnoOko();
  void BrknuoULevoOko();
  void PipanjeUsta();
  void Namigne();
  // Extras bound by name from the scene data.
  void SlepiMis();
  void Pinjata();

 private:
  engine::Routine PustiAnimaciju(int anim);
  engine::Routine PaliEfekte();
  engine::Routine CekajPaIdle(float duzina);
  engine::Routine PocetniIdle();
  engine::Routine DressUpIdle(float duzina);
  engine::Routine SkloniTurpiju(float naKoliko);
  engine::Routine ZaustaviZvukeKasnije();
  engine::Routine OdblokirajSlusanje();

  void SetBroj(int broj);
  int Broj() const;
  Animacija* Red(int index);
  void EfektiReda(int index, bool upaljeni);
  void ZaustaviCekanjeRutinu();
  void Bubble(int index);
  void ReklamniBubble(const char* odakle);
  bool Aktivan(const engine::Ref<engine::GameObject>& o) const { return o && o->activeInHierarchy(); }
  // Branches of the idle chooser.
  void IdlePranjeZuba();
  void IdlePiski(int r);
  void IdleGladan(int r, const std::string& odakle);
  void IdlePrljaviZubi(int r, const std::string& odakle);
  void IdleUmoran(int r, const std::string& odakle);
  void IdleSmoren(const std::string& odakle);
  void IdleStandardan(int r, const std::string& odakle);
  // Timed routines of the reactions.
  engine::Routine MazenjeProduzeno();
  engine::Routine PosleJela(float sekundi);
  engine::Routine Medo();
  engine::Routine NastaviSpavanje();
  engine::Routine NaWC();
  engine::Routine SlepiMisRutina();
  void Reaguj(int red);
  void UgasiObjekatSlusanja();
  void Dodir(int red, std::initializer_list<int> zvuci, float kasnjenje);
  void ZavrsiMazenje();
  void Budjenje(int red);
  void MisijeMazenja(float duze, float krace);

  engine::RoutineHandle efekti_, cekanje_, cekanjePosleJela_, pocetak_, dressUp_, turpijaRutina_;
  engine::RoutineHandle mazenje_, medo_, spavanje_, wc_, slepiMis_;
};
