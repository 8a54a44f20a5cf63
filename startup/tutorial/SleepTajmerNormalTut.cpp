/*
 * Runs two countdowns behind one dialog: the real one falls with each frame, and the fake one only
 * while upaliTajmer is set. A tap on "DijamantDugme" starts the SkipovaoSpavanje routine, which
 * swaps the labels, lets Update run the fake time down and then hands full energy to the wake
 * check. Other taps only restart the flash. The two clocks share no value, so the skip does not
 * shorten the real time.
 */
#include "startup/tutorial/SleepTajmerNormalTut.h"

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/gfx/TextMesh.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "mainscene/KontrolaTajmeraSpavanje.h"
#include "mainscene/ZvukGlavneScene.h"
#include "startup/tutorial/KontrolaAnimacijaTut.h"
#include "startup/tutorial/KontrolaEnergijaTut.h"
#include "startup/tutorial/KontrolaProtokaKrozEkraneTut.h"
#include "startup/tutorial/ZrakTut.h"

namespace {
// The sound loop is started in KlikNa2DObjekat and stopped in SkipovaoSpavanje; both must use this
// same index.
constexpr int kPetljaPremotavanja = 136;

void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void SleepTajmerNormalTut::OnEnable() {
  // Registered under the same name that OnDisable removes, so the two calls have to stay paired.
  Konstante::ActivateDialog(kImeDijaloga);
  Prikazi(ceoEkran, true);
  Prikazi(skipEfekat, false);
  Prikazi(pravoVremeDoKraja, true);
  Prikazi(laznoVremeDoKraja, false);
  Prikazi(dugmeEfektKruzni, true);
}

void SleepTajmerNormalTut::OnDisable() {
  Konstante::DeactivateDialog(kImeDijaloga);
  StopCoroutine("EfekatBljesak");
}

void SleepTajmerNormalTut::Update() {
  if (engine::Input::GetMouseButtonDown(0)) {
    rez2dKamera = ZrakTut::Pritisak(HudCamera, engine::Input::mousePosition());
  } else if (engine::Input::GetMouseButtonUp(0) && rez2dKamera) {
    ZrakTut::Pustanje(rez2dKamera, ZrakTut::Pogodak(HudCamera, engine::Input::mousePosition()),
                      [this](const std::string& ime) {
                        // The block is tested at release, so setting it while a finger is down
                        // still stops that click.
                        if (!blokirajKlik) KlikNa2DObjekat(ime);
                      });
  }
  if (upaliTajmer) {
    // The step is in countdown seconds per real second: at 100, a frame of 0.02 s takes off 2.
    vremePunjenjaSec -= korak * engine::Time::deltaTime();
    if (laznoVremeText) laznoVremeText->text = KontrolaTajmeraSpavanje::TekstVremena(vremePunjenjaSec);
  }
  TajmerSpavacaSoba();
}

void SleepTajmerNormalTut::TajmerSpavacaSoba() {
  // OnEnable does not reset this time, so a reopened dialog goes on from where it stopped.
  vremePravo -= engine::Time::deltaTime();
  if (pravoVremeText) pravoVremeText->text = KontrolaTajmeraSpavanje::TekstVremena(vremePravo);
}

void SleepTajmerNormalTut::KlikNa2DObjekat(const std::string& imeObjekta) {
  if (imeObjekta == "DijamantDugme") {
    ZvukGlavneScene::Interfejs(0);
    KontrolaProtokaKrozEkraneTut::LogujFTU("ftu1_tut8_skip_sleep_click");
    StartCoroutine("SkipovaoSpavanje", SkipovaoSpavanje());
    ZvukGlavneScene::ZaustaviSve();
    ZvukGlavneScene::Loop(kPetljaPremotavanja);
    return;
  }
  // Stopping the running flash first makes the 5 s count from the latest tap: taps at 0 s and 3 s
  // end it at 8 s, not at 5 s.
  StopCoroutine("EfekatBljesak");
  StartCoroutine("EfekatBljesak", EfekatBljesak());
}

engine::Routine SleepTajmerNormalTut::EfekatBljesak() {
  Prikazi(dugmeEfektBljesak, true);
  co_await engine::WaitForSeconds{5};
  Prikazi(dugmeEfektBljesak, false);
}

engine::Routine SleepTajmerNormalTut::SkipovaoSpavanje() {
  KontrolaProtokaKrozEkraneTut::Loguj("Tutorial_Step_10_Skip_Sleep");
  Kljuc::OstavljenDaSpava.Set("ne");
  vremePunjenjaSec = 300;
  // Start value, step and wait belong together: 300 - 100 * 3 = 0. With the field's default step
  // of 300 the time would reach 0 after one second and go on below it.
  korak = 100;
  Prikazi(ceoEkran, false);
  // The fake label begins with the text of the real one, so the swap shows no empty or old time
  // before Update writes to it.
  if (laznoVremeText && pravoVremeText) laznoVremeText->text = pravoVremeText->text;
  Prikazi(pravoVremeDoKraja, false);
  Prikazi(laznoVremeDoKraja, true);
  Prikazi(skipEfekat, true);
  upaliTajmer = true;
  co_await engine::WaitForSeconds{3};
  // Stops the fake countdown before its label is hidden; Update would otherwise keep lowering it.
  upaliTajmer = false;
  Prikazi(skipEfekat, false);
  Prikazi(pravoVremeDoKraja, true);
  Prikazi(laznoVremeDoKraja, false);
  if (animacije) animacije->StopirajKoritinuKodPrekidaSpavanja();
  ZvukGlavneScene::ZaustaviJedan(kPetljaPremotavanja);
  Prikazi(ceoEkran, true);
  // The wake check hides this dialog, which ends this routine: it comes last.
  if (energije) {
    // The energy has to be full before the check on the next line reads it.
    energije->energijaSpavacaSoba = 100;
    energije->ProveriEnergijuSpavanje();
  }
}

ENGINE_CLASS(SleepTajmerNormalTut, engine::Component)
    .Field(ENGINE_FIELD(SleepTajmerNormalTut, HudCamera))
    .Field(ENGINE_FIELD(SleepTajmerNormalTut, kontrolaProtoka))
    .Field(ENGINE_FIELD(SleepTajmerNormalTut, animacije))
    .Field(ENGINE_FIELD(SleepTajmerNormalTut, energije))
    .Field(ENGINE_FIELD(SleepTajmerNormalTut, blokirajKlik))
    .Field(ENGINE_FIELD(SleepTajmerNormalTut, dugmeEfektKruzni))
    .Field(ENGINE_FIELD(SleepTajmerNormalTut, dugmeEfektBljesak))
    .Field(ENGINE_FIELD(SleepTajmerNormalTut, vremePravo))
    .Field(ENGINE_FIELD(SleepTajmerNormalTut, ceoEkran))
    .Field(ENGINE_FIELD(SleepTajmerNormalTut, skipEfekat))
    .Field(ENGINE_FIELD(SleepTajmerNormalTut, pravoVremeDoKraja))
    .Field(ENGINE_FIELD(SleepTajmerNormalTut, laznoVremeDoKraja))
    .Field(ENGINE_FIELD(SleepTajmerNormalTut, laznoVremeText))
    .Field(ENGINE_FIELD(SleepTajmerNormalTut, pravoVremeText))
    .Field(ENGINE_FIELD(SleepTajmerNormalTut, upaliTajmer))
    .Field(ENGINE_FIELD(SleepTajmerNormalTut, vremePunjenjaSec))
    .Field(ENGINE_FIELD(SleepTajmerNormalTut, korak))
    .Method(ENGINE_METHOD(SleepTajmerNormalTut, KlikNa2DObjekat))
    .Method(ENGINE_METHOD(SleepTajmerNormalTut, TajmerSpavacaSoba));
