/*
 * Runs the bedroom step as a small state machine driven from Update: a press remembers what it hit
 * through each camera, and the release becomes a click when it ends on the same object. Lamp
 * clicks go through KlikNa3DObjekat to KlikNaLampu, which branches on UgasenoSvetlo. The Zaspi
 * routine blocks further lamp clicks through OnemoguciKlik and Budjenje opens them again, so
 * ProbudiAvataraKadaSeNaspava has to be called between the two lamp taps.
 */
#include "startup/tutorial/SpavacaSobaTut.h"

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "mainscene/PodesavanjeModela.h"
#include "mainscene/ZvukGlavneScene.h"
#include "startup/tutorial/KontrolaAnimacijaTut.h"
#include "startup/tutorial/KontrolaEnergijaTut.h"
#include "startup/tutorial/KontrolaProtokaKrozEkraneTut.h"
#include "startup/tutorial/ZrakTut.h"

using Flow = KontrolaProtokaKrozEkraneTut;

namespace {
void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void SpavacaSobaTut::Start() { Sirina = static_cast<float>(engine::Screen::width()); }

void SpavacaSobaTut::OnEnable() {
  Flow::LogujFTU("ftu1_tut7_turn_off_light_imp");
  PodesiModel();
  OnemoguciKlik = false;
  UgasenoSvetlo = false;
  Prikazi(AktivnoDugmeZaSobu, true);
}

void SpavacaSobaTut::OnDisable() {
  // The ambient light is global render state: leaving while it is dimmed to 0.5 would darken
  // whatever is drawn next.
  engine::RenderSettings::ambientLight = engine::Color{1, 1, 1, 1};
  StopCoroutine("Zaspi");
  if (AktivnoDugmeZaSobu && AktivnoDugmeZaSobu->activeSelf()) AktivnoDugmeZaSobu->SetActive(false);
}

void SpavacaSobaTut::PodesiModel() {
  if (podModela) podModela->PodesiModelSpavaca();
  Prikazi(rukaSpavaca, false);
}

void SpavacaSobaTut::Update() {
  // While the sleep dialog is open it is registered, so the key does nothing.
  if (Flow::BackZaSkip() && kontrolaProtokaKrozEkrane) {
    kontrolaProtokaKrozEkrane->PreskociTutorijal();
    // A skip takes the whole frame, so a press or release in the same frame is not looked at.
    return;
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    auto tacka = engine::Input::mousePosition();
    // Both rays are cast on a press, and the choice between interface and room waits for the
    // release.
    rez2dKamera = ZrakTut::Pritisak(HudCamera, tacka);
    rez3dKamera = ZrakTut::Pogodak(MainCamera, tacka);
  } else if (engine::Input::GetMouseButtonUp(0)) {
    auto tacka = engine::Input::mousePosition();
    engine::GameObject* sad2d = ZrakTut::Pogodak(HudCamera, tacka);
    engine::GameObject* sad3d = ZrakTut::Pogodak(MainCamera, tacka);
    // An interface press wins over a room object behind it. This branch does not look at
    // OnemoguciKlik, so the skip button works while lamp clicks are blocked.
    if (rez2dKamera) {
      ZrakTut::Pustanje(rez2dKamera, sad2d, [this](const std::string& ime) { KlikNa2DObjekat(ime); });
    } else if (!OnemoguciKlik && rez3dKamera && sad3d == rez3dKamera.get()) {
      // rez3dKamera may stay set after the click, since the next press overwrites it.
      KlikNa3DObjekat(rez3dKamera->name());
    }
  }
}

void SpavacaSobaTut::KlikNa2DObjekat(const std::string& imeObjekta) {
  ZvukGlavneScene::Pusti(0);
  if (imeObjekta == "SkipDugme" && kontrolaProtokaKrozEkrane) kontrolaProtokaKrozEkrane->SkipIzSobe("spavaca");
}

void SpavacaSobaTut::KlikNa3DObjekat(const std::string& imeObjekta) {
  // OnemoguciKlik is tested again because this method is public and registered below, so a call
  // need not come through Update.
  if (imeObjekta != "LampaCol" || OnemoguciKlik || Konstante::zabranaKlika) return;
  // The count goes up before the test: taps 1 and 2 pass, the third makes it 3 and is dropped.
  // Taps refused above are not counted, so one made during sleep does not use up the second.
  if (++brojacKlikovaNaLampu <= 2) KlikNaLampu();
}

void SpavacaSobaTut::SakrijBubble() {
  for (size_t i = 0; i < bubbles.size() && i < 2; ++i) Prikazi(bubbles[i], false);
}

// With UgasenoSvetlo false the tap starts Zaspi, which sets the flag; the next accepted tap finds
// it true, restores the light and goes on to the naming or out of the tutorial.
void SpavacaSobaTut::KlikNaLampu() {
  if (!UgasenoSvetlo) {
    Flow::LogujFTU("ftu1_tut7_turn_off_light_click");
    Flow::Loguj("Tutorial_Step_09_Ugasio_Svetlo");
    ZvukGlavneScene::Interfejs(11);
    StopCoroutine("Zaspi");
    StartCoroutine("Zaspi", Zaspi());
    SakrijBubble();
    return;
  }
  Flow::LogujFTU("ftu1_tut9_turn_on_light_click");
  Flow::Loguj("Tutorial_Step_11_Upalio_Svetlo");
  ZvukGlavneScene::Interfejs(12);
  if (animacije) animacije->PustiIdle("sadsa");
  engine::RenderSettings::ambientLight = engine::Color{1, 1, 1, 1};
  UgasenoSvetlo = false;
  StopCoroutine("Zaspi");
  SakrijBubble();
  // The presence of the key decides, not its value. It is set before the dialog opens, so while it
  // stays stored a later run takes the exit branch even if the naming was never finished.
  if (Kljuc::NameYourPet.Has()) {
    if (kontrolaProtokaKrozEkrane) kontrolaProtokaKrozEkrane->IzadjiIzTutorijala();
    return;
  }
  Kljuc::NameYourPet.Set("ssss");
  StartCoroutine("NameYourPet", NameYourPet());
}

engine::Routine SpavacaSobaTut::Zaspi() {
  engine::RenderSettings::ambientLight = engine::Color{0.5f, 0.5f, 0.5f, 1};
  // The two flags go together: the first holds lamp taps off while the dialog is up, the second
  // makes the next accepted tap the one that turns the light on.
  OnemoguciKlik = true;
  UgasenoSvetlo = true;
  if (animacije) animacije->PripremaSpavanja();
  Flow::LogujFTU("ftu1_tut8_skip_sleep_imp");
  Prikazi(sleepDijalog, true);
  Prikazi(zajednickoZaSobe, false);
  co_await engine::WaitForNextFrame{};
}

// Waking leaves UgasenoSvetlo and the dimmed light as they are; only the lamp tap changes them.
void SpavacaSobaTut::ProbudiAvataraKadaSeNaspava() { StartCoroutine("Budjenje", Budjenje()); }

engine::Routine SpavacaSobaTut::Budjenje() {
  Prikazi(sleepDijalog, false);
  Prikazi(zajednickoZaSobe, true);
  if (animacije) animacije->NaspavaoSe();
  // Each bubble has its own size test, so a list of one still gets its prompt hidden.
  if (!bubbles.empty()) Prikazi(bubbles[0], false);
  if (bubbles.size() > 1) Prikazi(bubbles[1], true);
  // Taps count again before the wait below, so a quick one can start the idle first and the call
  // after the wait then repeats it.
  OnemoguciKlik = false;
  Flow::LogujFTU("ftu1_tut9_turn_on_light_imp");
  co_await engine::WaitForSeconds{1.5333333f};
  if (animacije) animacije->PustiIdle("sadsa");
}

engine::Routine SpavacaSobaTut::NameYourPet() {
  co_await engine::WaitForSeconds{1};
  Flow::LogujFTU("ftu1_tut10_name_your_kitty_imp");
  Prikazi(upaliNameYourPat, true);
}

// The click flags and the two ray results are not registered, while the tap counter is.
ENGINE_CLASS(SpavacaSobaTut, engine::Component)
    .Field(ENGINE_FIELD(SpavacaSobaTut, animacije))
    .Field(ENGINE_FIELD(SpavacaSobaTut, podModela))
    .Field(ENGINE_FIELD(SpavacaSobaTut, HudCamera))
    .Field(ENGINE_FIELD(SpavacaSobaTut, MainCamera))
    .Field(ENGINE_FIELD(SpavacaSobaTut, energije))
    .Field(ENGINE_FIELD(SpavacaSobaTut, kontrolaProtokaKrozEkrane))
    .Field(ENGINE_FIELD(SpavacaSobaTut, AktivnoDugmeZaSobu))
    .Field(ENGINE_FIELD(SpavacaSobaTut, bubbles))
    .Field(ENGINE_FIELD(SpavacaSobaTut, rukaSpavaca))
    .Field(ENGINE_FIELD(SpavacaSobaTut, brojacKlikovaNaLampu))
    .Field(ENGINE_FIELD(SpavacaSobaTut, upaliNameYourPat))
    .Field(ENGINE_FIELD(SpavacaSobaTut, sleepDijalog))
    .Field(ENGINE_FIELD(SpavacaSobaTut, zajednickoZaSobe))
    .Method(ENGINE_METHOD(SpavacaSobaTut, KlikNa2DObjekat))
    .Method(ENGINE_METHOD(SpavacaSobaTut, KlikNa3DObjekat))
    .Method(ENGINE_METHOD(SpavacaSobaTut, KlikNaLampu))
    .Method(ENGINE_METHOD(SpavacaSobaTut, ProbudiAvataraKadaSeNaspava))
    .Method(ENGINE_METHOD(SpavacaSobaTut, PodesiModel))
    .Method(ENGINE_METHOD(SpavacaSobaTut, PodesiModelIKameru));
