/*
 * Plays the timed logo animation and then shows the birth-year screen. The coroutine Sekvenca is
 * the timeline: it switches objects on, starts clips and sets stanje, while Update reads stanje
 * each frame and does the work that needs many frames, such as scaling the lines and the final
 * darkening. Both ways out, the skip flag and the end of the timeline, go through Zavrsi.
 */
#include "startup/firstscene/LogoTumbrix.h"

#include <algorithm>

#include "core/Konstante.h"
#include "engine/anim/Animation.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/RenderSettings.h"

namespace {
// The skip flag is static and outlives the component, so a reset for it is registered with the
// process state.
const bool kReset = engine::ProcessState::Register([] { LogoTumbrix::preskociLogo = false; });

void Upali(engine::GameObject* o) {
  if (o) o->SetActive(true);
}
void Pusti(engine::AudioSource* zvuk) {
  if (zvuk && Konstante::MasterSoundSwitch) zvuk->Play();
}
void Animiraj(engine::GameObject* o, const char* ime) {
  if (auto* a = o ? o->GetComponent<engine::Animation>() : nullptr) a->Play(ime);
}
}  // namespace

void LogoTumbrix::Start() {
  Upali(tumbrixAnimacijaGame.get());
  if (godineIPolEkran) godineIPolEkran->SetActive(false);
  if (preskociLogo) {
    Zavrsi();
    return;
  }
  StartCoroutine(Sekvenca());
}

void LogoTumbrix::Zavrsi() {
  if (tumbrixAnimacijaGame) tumbrixAnimacijaGame->SetActive(false);
  Upali(godineIPolEkran.get());
}

engine::Routine LogoTumbrix::Sekvenca() {
  // Each step waits for its time since the start, so that the frames'
  // overshoots do not add up over the fourteen steps.
  const double pocetak = engine::Time::time();
  // Gives the time left until t seconds after the start: if the wait for 2.0 ends at 2.02, the one
  // for 3.0 lasts 0.98.
  auto u = [pocetak](double t) { return engine::WaitForSeconds{static_cast<float>(pocetak + t - engine::Time::time())}; };
  co_await u(2.0);
  stanje = 0;
  Upali(Linije.get());
  Upali(Prekriveno.get());
  co_await u(3.0);
  stanje = 1;
  co_await u(3.5);
  Pusti(Klip1.get());
  co_await u(4.0);
  Upali(BelaPozadina.get());
  Upali(Finalna.get());
  stanje = 2;
  Animiraj(Kockica.get(), "Kockica");
  for (int s = 3; s <= 8; ++s) {
    // State 3 comes at 4.166 s and state 8 at 4.996 s, so states 2 to 7 last about 0.166 s each,
    // the time a line has to finish.
    co_await u(4.0 + 0.166 * (s - 2));
    stanje = s;
  }
  co_await u(5.162);
  Animiraj(NarandzastaPoz.get(), "narHide");
  Animiraj(Prekriveno.get(), "sakrij");
  co_await u(5.412);
  Pusti(Klip2.get());
  co_await u(6.162);
  stanje = 9;
  co_await u(7.062);
  Zavrsi();
}

// Moves the scale towards (1, 0, 1), so the line's height shrinks to nothing. From (1, 1, 1) at
// speed 6 that takes about 0.167 s.
void LogoTumbrix::Rasti(engine::GameObject* linija, float brzina) {
  if (!linija) return;
  engine::Transform& t = linija->transform();
  t.setLocalScale(engine::Vector3::MoveTowards(t.localScale(), {1, 0, 1}, brzina * engine::Time::deltaTime()));
}

void LogoTumbrix::Update() {
  struct Rast {
    engine::GameObject* linija;
    float brzina;
  };
  const std::array<Rast, 7> rast = {Rast{Linija1.get(), 7.53f}, {Linija2.get(), 6}, {Linija3.get(), 6.77f},
                                   {Linija4.get(), 7.53f},      {Linija5.get(), 6}, {Linija6.get(), 7.53f},
                                   {Linija7.get(), 7}};
  if (stanje == 0) {
    Upali(zvezdica1.get());
  } else if (stanje == 1) {
    Upali(zvezdica2.get());
  } else if (stanje >= 2 && stanje <= 8) {
    // State 2 drives Linija1 and state 8 Linija7; the range check above keeps the index within the
    // seven entries.
    Rasti(rast[static_cast<size_t>(stanje - 2)].linija, rast[static_cast<size_t>(stanje - 2)].brzina);
  } else if (stanje == 9) {
    // Each frame covers a share of the remaining way to black, about 0.067 at 60 frames a second,
    // so the fade slows as it goes. The clamp stops a frame longer than 0.25 s from overshooting.
    float t = std::clamp(engine::Time::deltaTime() * 4, 0.0f, 1.0f);
    engine::RenderSettings::ambientLight = engine::Color::Lerp(engine::RenderSettings::ambientLight, {0, 0, 0, 1}, t);
  }
}

#define POLJE(f) .Field(ENGINE_FIELD(LogoTumbrix, f))
ENGINE_CLASS(LogoTumbrix, engine::Component)
    POLJE(Klip1) POLJE(Klip2) POLJE(Finalna) POLJE(NarandzastaPoz) POLJE(BelaPozadina) POLJE(Kockica)
    POLJE(Prekriveno) POLJE(zvezdica1) POLJE(zvezdica2) POLJE(Linije) POLJE(Linija1) POLJE(Linija2)
    POLJE(Linija3) POLJE(Linija4) POLJE(Linija5) POLJE(Linija6) POLJE(Linija7) POLJE(stanje)
    POLJE(tumbrixAnimacijaGame) POLJE(godineIPolEkran);
#undef POLJE
