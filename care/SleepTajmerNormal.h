#pragma once
// The sleep dialog (dialog 5, object "5.SleepTajmerDijalogNormal", which the
// video's reward finds by name): the time until she is rested, the diamonds
// that wake her now, a video instead, and the ways to the shops. Paying or
// watching plays the fast-forward: a second clock runs the time left down
// to zero in 3 s, then she drinks the sleep potion and wakes rested.
#include "mainscene/DijalogSkelet.h"

class CoinsKontroler;
class KontrolaAnimacija;
class KontrolaEnergija;
class KontrolaTajmeraSpavanje;
namespace engine {
class TextMesh;
}

class SleepTajmerNormal : public DijalogSkelet {
 public:
  static constexpr float kTrajanjePremotavanja = 3;

  engine::Ref<KontrolaAnimacija> animacije;
  engine::Ref<KontrolaEnergija> energije;
  engine::Ref<CoinsKontroler> kontrolaNovcica;
  bool blokirajKlik = false;
  engine::Ref<engine::GameObject> dugmeSkipSleepDiamondsActive;
  engine::Ref<engine::GameObject> dugmeSkipSleepDiamondsInactive;
  engine::Ref<engine::GameObject> textOr;
  engine::Ref<engine::GameObject> watchVideoButton;
  engine::Ref<engine::GameObject> gotoshopButton;
  float t = 0;  // time of the next video check
  engine::Ref<engine::GameObject> ceoEkran;
  engine::Ref<engine::GameObject> skipEfekat;
  engine::Ref<engine::GameObject> pravoVremeDoKraja;
  engine::Ref<engine::GameObject> laznoVremeDoKraja;
  engine::Ref<engine::TextMesh> pravoVremeText;
  engine::Ref<engine::TextMesh> laznoVremeText;
  engine::Ref<KontrolaTajmeraSpavanje> kontrolaTajmera;
  bool upaliTajmer = false;  // the fast-forward clock runs
  float vremePunjenjaSec = 0;
  float korak = 300;  // seconds of the fast-forward clock per second

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void KlikNa2DObjekat(const std::string& imeObjekta) override;
  // The back key saves everything and leaves the game.
  void Nazad() override;

  // The reward of the "skipSleep" video.
  void OdgledaoVideoSkipSleep();
  // The greyed diamond button while the balance is below the price.
  void ProveraDijamanata();
  // The video button while a video is available, else the shop button.
  void ProverioVideo();

 private:
  KontrolaProtokaKrozEkrane* Navigator() const;
  void Premotaj();
  engine::Routine SkipovaoSpavanje();
};
