/*
 * Declares one component that holds the state of the whole check, with the begin, reset and finish
 * methods for its instruments. For a dragged instrument the fields come as a group: shelf object,
 * movable copy, drop point, a begun and a finished flag, and the start position and rotation. Two
 * private helpers, PoceoPrevlacenje and Spusti, take such a group as parameters, so the drag logic
 * does not depend on a particular instrument. The step to go to next comes from small static
 * functions of the level, while waits and delayed hints are declared as coroutines returning
 * engine::Routine.
 */
#pragma once
// The doctor's check (its own scene): the player examines her with the
// instruments in a fixed order by level (pressure, temperature, from level
// 6 the stethoscope, the belly measure, from level 10 the gel tube, the gel
// rubbed over the belly and the ultrasound probe held on it, then always the
// vitamins). Each finished instrument opens a result dialog whose tap pays
// coins and points a hand at the next one. Entering records the visit of
// this level (the level logic waits for it); the vitamins record the check
// as complete. Three tutorials run by level band until each is finished.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
// Forward declarations are enough for this and the classes below, since the header names them only
// as Ref arguments. Code that calls their methods has to include their own headers.
class Camera;
}
class CoinsKontroler;
class KontrolaAnimacijaPregled;
class KontrolaZvuka;

class KontrolaPregled : public engine::Component {
 public:
  // The numeric order is not the order of the check: Vitamini is 1 although the vitamins come
  // last. Being an enum class, it needs an explicit cast before it can be passed to the hand
  // methods that take an int, such as AktivirajRuku.
  enum class ExamRoomHandTutorialType { Pritisak = 0, Vitamini, Stetoskop, Toplomer, Metar, GelTuba, Gel, Sonda, Kraj };
  using Ruka = ExamRoomHandTutorialType;

  engine::Ref<KontrolaAnimacijaPregled> animacijePregled;
  engine::Ref<CoinsKontroler> kontrolaNovcica;
  engine::Ref<KontrolaZvuka> kojiZvuk;
  engine::Ref<engine::Camera> HudCamera;
  engine::Ref<engine::Camera> Main3DCamera;
  engine::Ref<engine::GameObject> PregledOutfit;
  engine::Ref<engine::GameObject> PregledTeloSaBlendShapeom;
  // Counts steps on its own scale, not with the hand enum's values, and the steps may jump.
  // KorakPosleToplomera gives 3 for level 5, and also for level 8 while prviTutorijal is true, but
  // 2 for level 8 without it.
  int korak = 0;
  bool blokirajKlik = false;
  std::vector<engine::Ref<engine::GameObject>> ruke;
  engine::Ref<engine::GameObject> tutDialog1, DialogPoslePritiska, DialogPosleToplomera, tutDialog2,
      DialogPosleStetoskopa, DialogPosleMetra, tutDialog3, DialogPosleUltrazvuka, DialogPreVitamina,
      DialogPosleVitamina, DialogKrajTutoriala;
  bool tutorialDo6Nivoa = false, tutorialOd6Do10Nivoa = false, tutorialOd10Nivoa = false;

  // Pressure.
  engine::Ref<engine::GameObject> aparatZaPritisakPozicija, aparatZaPritisakPolica, aparatZaPritisakZaMrdanje;
  engine::Ref<engine::GameObject> hudCamPozicijaAparatZaPritisak;
  // The begun and finished flags are separate because a drag can start and then be dropped outside
  // the reach of its target. The begun flag is the one handed to the drag helpers by reference;
  // the finished flag is not among their parameters.
  bool boolPoceoMerenjePritiska = false, boolZavrsenoMerenjePritiska = false;
  engine::Vector3 pocPozAparatZaPritisak{};
  engine::Quaternion pocRotAparatZaPritisak{};
  engine::Ref<engine::GameObject> aparatZaPritisakNaModelu, animacijaAparatPritisak;
  // Thermometer.
  engine::Ref<engine::GameObject> ToplomerPozicija, ToplomerPolica, ToplomerZaMrdanje;
  engine::Ref<engine::GameObject> hudCamPozicijaToplomer;
  bool boolPoceoToplomer = false, boolZavrsenoToplomer = false;
  engine::Vector3 pocPozToplomer{};
  engine::Quaternion pocRotToplomer{};
  engine::Ref<engine::GameObject> ToplomerNaModelu, toplomerAnim;
  engine::Ref<engine::GameObject> katanacNaUltrazvukOtkljucavaSeNaLvl10;
  // Gel placement by belly weight: sets 0, 20, 40, 60, 80, 100.
  engine::Vector3 pozicijaGela0{0.0085f, 0.0735f, 0.0015f}, rotacijaGela0{1.216f, 180, -5.928f}, skalaGela0{0.53f, 0.53f, 0.53f};
  engine::Vector3 pozicijaGela20{0.0094f, 0.07582f, 0.0015f}, rotacijaGela20{1.216f, 180, -5.928f},
      skalaGela20{0.555f, 0.555f, 0.555f};
  engine::Vector3 pozicijaGela40{0.0103f, 0.083f, 0.0015f}, rotacijaGela40{1.216f, 180, -5.928f}, skalaGela40{0.58f, 0.58f, 0.58f};
  engine::Vector3 pozicijaGela60{0.0143f, 0.0883f, 0.0015f}, rotacijaGela60{1.216f, 180, -5.928f},
      skalaGela60{0.605f, 0.605f, 0.605f};
  // From this set on the tilt changes too, from -5.928 to -12 on the third angle. The set for 100
  // holds the same values as this one, so the placement stops changing at 80; adjust both together
  // to keep it so.
  engine::Vector3 pozicijaGela80{0.0145f, 0.092f, 0.0015f}, rotacijaGela80{1.49f, 180, -12}, skalaGela80{0.63f, 0.63f, 0.63f};
  engine::Vector3 pozicijaGela100{0.0145f, 0.092f, 0.0015f}, rotacijaGela100{1.49f, 180, -12}, skalaGela100{0.63f, 0.63f, 0.63f};
  // Gel tube.
  engine::Ref<engine::GameObject> GelPozicija, GelPolica, GelZaMrdanje;
  engine::Ref<engine::GameObject> hudCamPozicijaGel;
  bool boolPoceoTubaGel = false, boolZavrsenoTubaGel = false;
  engine::Vector3 pocPozGel{};
  engine::Quaternion pocRotGel{};
  engine::Ref<engine::GameObject> GelNaTeluParent;
  // Gel rubbing.
  bool boolPoceoRazmazivanjeGela = false, boolZavrsenoRazmazivanjeGela = false;
  engine::Vector3 pocetnaPozicijaKlikaNaGel{}, trenutnaPozicijaKlika{};
  bool setovaoPrethodnuPozicijuKlika = false;
  float vrednostZaBShape0 = 0;
  // Ultrasound probe.
  engine::Ref<engine::GameObject> SondaPozicija, SondaPolica, SondaZaMrdanje;
  engine::Ref<engine::GameObject> hudCamPozicijaSonda;
  bool boolPoceoSonda = false, boolZavrsenoSonda = false;
  engine::Vector3 pocPozSonda{};
  engine::Quaternion pocRotSonda{};
  engine::Ref<engine::GameObject> slikaMonitor;
  float _vremeUlaskaUZonuSonda = 0, _vremeProvedenoUZoniSondaPom = 0, _vremeProvedenoUZoniSondaSaldo = 0;
  // Tape measure.
  engine::Ref<engine::GameObject> MetarPozicija, MetarPolica;
  // Unlike the other instruments on the shelf, the tape has no movable copy, no start position and
  // no start rotation, so it does not fit the drag helpers. Its begin method takes no point and
  // has an empty body.
  bool boolPoceoMetar = false, boolZavrsenoMetar = false;
  engine::Ref<engine::GameObject> katanacNaStetoskopOtkljucavaSeNaLvl6;
  // Stethoscope.
  engine::Ref<engine::GameObject> StetoskopPozicija, StetoskopPolica, StetoskopZaMrdanje;
  engine::Ref<engine::GameObject> hudCamPozicijaStetoskop;
  bool boolPoceoStetoskop = false, boolZavrsenoStetoskop = false;
  engine::Vector3 pocPozStetoskop{};
  engine::Quaternion pocRotStetoskop{};
  engine::Ref<engine::GameObject> srceAnimacija;
  // Vitamins.
  engine::Ref<engine::GameObject> VitaminiPozicija, VitaminiPolica, VitaminiZaMrdanje;
  engine::Ref<engine::GameObject> hudCamPozicijaVitamini;
  bool boolPoceoVitamini = false, boolZavrsenoVitamini = false;
  engine::Vector3 pocPozVitamini{};
  engine::Quaternion pocRotVitamini{};
  engine::Ref<engine::GameObject> tabletaVitamin;
  engine::Vector3 razlika{};

  engine::Ref<engine::GameObject> novcicEfekat;
  // Valid indexes are 0 to 6, and the entries at 5 and 6 are worth nothing. DodajCoins and
  // DodajeNovcice take an index, not an amount of coins.
  std::vector<int> kolicineNovcica{50, 20, 100, 10, 200, 0, 0};
  engine::Ref<engine::GameObject> pozicijaUsta;
  engine::Vector3 PozicijaMisPocetna{}, PozicijaMisKrajnja{};
  engine::Ref<engine::GameObject> rez2dKamera, rez3dKamera;
  float vremeKlika = 0;
  bool drziPristisnuto = false;
  int testInt = 0;
  engine::Ref<engine::GameObject> Loader;
  engine::Ref<engine::GameObject> shopCeo;

  // The step that follows an instrument at the current level and tutorial.
  static int KorakPosleToplomera(int level, bool prviTutorijal) { return prviTutorijal || level <= 5 ? 3 : 2; }
  // Level 9 goes from the belly measure to step 7, the vitamins, passing over the gel and
  // ultrasound steps. Level 10 is the first to get step 4, so the boundary must agree with the
  // level at which those instruments unlock.
  static int KorakPosleMetra(int level) { return level < 10 ? 7 : 4; }
  // The gel placement set (0, 20, ... 100) for a belly weight.
  static int SetGela(float tezina);

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void KlikNa2DObjekat(const std::string& imeObjekta);
  void KlikNa3DObjekat(const std::string& imeObjekta);
  void AktivirajRuku(int index);
  void UpaliRuku(int kojaRuka);
  void DeaktivirajSveRuke();
  bool JelAktivnaNekaRuka() const;
  void DodajCoins(int index);
  engine::GameObject* RaycastFunct3DCamera(engine::Vector3 p) const;
  engine::GameObject* RaycastFunct2DCamera(engine::Vector3 p) const;
  void TestBS();

  // Instrument steps.
  void PoceoMerenjePritiska(engine::Vector3 p);
  void PoceoToplomer(engine::Vector3 p);
  void PoceoTubaGel(engine::Vector3 p);
  void PoceoStetoskop(engine::Vector3 p);
  void PoceoSonda(engine::Vector3 p);
  void PoceoRazmazivanjeGela(engine::Vector3 p);
  void PoceoMetar() {}
  void ResetujMerenjePritiska();
  void ResetujToplomer();
  void ResetujTubaGel();
  void ResetujStetoskop();
  void ResetujSondu();
  void ResetujVitamini();
  void ProveriRazmazivanjeGela();
  void MrdajSondu(engine::Vector3 p);
  void RazmazujGel(engine::Vector3 p);
  void IzmeriStomak();

 private:
  engine::Vector3 Svet(engine::Vector3 ekran) const;
  void Prati(engine::GameObject* kopija, engine::Vector3 p) const;
  // The flag, position and rotation are references so that the start of a drag can store them in
  // the instrument's own fields. Spusti takes the position and rotation by value: it can use the
  // stored pose but cannot alter it.
  bool PoceoPrevlacenje(engine::GameObject* polica, engine::GameObject* kopija, engine::GameObject* naMacki,
                        bool& poceo, engine::Vector3& poz, engine::Quaternion& rot, engine::Vector3 p);
  // Ends a drag: true when the copy lies within 1.0 of its drop point.
  bool Spusti(engine::GameObject* polica, engine::GameObject* kopija, engine::GameObject* cilj, bool& poceo,
              engine::Vector3 poz, engine::Quaternion rot);
  void Zvuk(int i);
  void Prikazi(const engine::Ref<engine::GameObject>& o, bool on);
  void Dogadjaj(const std::string& ime);
  float Sada() const;
  void UpaliRukuPosle(Ruka r, float posle);

  engine::Routine ProveriDrzanjePrsta();
  engine::Routine DodajeNovcice(int index);
  engine::Routine UpaliRukuMetarPosle(float latency);
  engine::Routine UpaliRukuToplomerPosle(float latency);
  engine::Routine UpaliDialogPreVitamina(float latency);
  engine::Routine UpaliKrajTutoriala();
  // There is one such wait for each instrument that has a movable copy, and none for the tape,
  // which is not dragged.
  engine::Routine CekajPaOmoguciklikPritisak(float vreme);
  engine::Routine CekajPaOmoguciklikToplomer(float vreme);
  engine::Routine CekajPaOmoguciklikTubaGel(float vreme);
  engine::Routine CekajPaOmoguciklikStetoskop(float vreme);
  engine::Routine CekajPaOmoguciklikSonda(float vreme);
  engine::Routine CekajPaOmoguciklikVitamini(float vreme);
  engine::Routine MerenjeStomaka();
  engine::Routine ProveriRazmazivanjeGelaTut();
  engine::Routine RukaPosle(Ruka r, float posle);
};
