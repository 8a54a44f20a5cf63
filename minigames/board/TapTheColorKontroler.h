#pragma once
// Tap-the-colour (scene 8): a grid of frogs in two colours; a tap switches
// a frog to the other colour, and a grid of one colour wins the round: its
// coins, a second of time and the next, usually larger grid. One countdown
// of at most 10 s runs through the whole game and drains faster each time
// the levels come round to 8; every tap scores more the more time is left.
// At the time-out the coins go to the double-coins offer when a video is
// ready, else straight into the balance with the end screen.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gfx/TextMesh.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine
class StanjeElementa;

class TapTheColorKontroler : public engine::Component {
 public:
  static constexpr float kPunaTraka = 11.55f;
  static constexpr float kNajduzeVreme = 10;

  engine::Ref<engine::Camera> HudCamera;
  engine::Ref<engine::GameObject> rez2dKamera;
  engine::Ref<engine::AudioSource> pozMuzika, tapSound, kadPogine, zvukDugme;
  std::vector<engine::Color> boje{2}, finalBojaMasna{2};
  std::vector<engine::Color> PaletaBoja, PaletaBojaMasne;
  std::vector<engine::Ref<StanjeElementa>> holder;
  int sirina = 3, visina = 4;
  int tezina = 1;
  bool krajIgre = false;
  engine::Ref<engine::GameObject> pauzaObjekat;
  bool pauza = false;
  engine::Ref<engine::TextMesh> scoreHudTXT, coinHudTXT, ukupnoTXT, scoreKrajTXT, highScoreKrajTXT;
  int brojNovcica = 0;
  int score = 0;
  float korakLoadera = 0;
  float timer = kNajduzeVreme;
  engine::Ref<engine::TextMesh> timerText;
  engine::Ref<engine::GameObject> timerSkale;
  bool radiTimer = false;
  engine::Ref<engine::GameObject> krajIgreEkran, revievEkran, revievEkran2;
  float faktorUbrzanja = 1;
  bool poginuoJeFinal = false;
  engine::Ref<engine::GameObject> tajmerGame;
  int brojNovcicaZaPrikaz = 0;

  // Mission ids this game reports.
  static constexpr int kMisijaOdigraj10Danas = 51, kMisijaOdigraj20Danas = 64, kMisijaRunda4 = 8,
                       kMisijaRunda8 = 18, kMisija70Novcica = 27, kMisija150Novcica = 41, kMisija200Novcica = 57;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void IzaberiBoje();
  void PodesiElementeIBoje();
  void PodesiElemente(int kolone, int redovi);
  void PodesiBoje(int broj);
  void UgasiSveElemente();
  void UpaliOdredjenBrojElemenata(int red, int kolone);
  void KlikNa2DObjekatDole(const std::string& ime);
  void KlikNaElement(int index);
  void KlikNa2DObjekat(const std::string& ime);
  void UkljuciTimer();
  void StelujTimer(float dt);
  void PovecajVreme(float sekunde);
  void Odpauziraj();
  void PoginuoSigurno();
  void OdgledaoTapTheColorVideo();
  void Pauziraj();

  // The frogs of the grid, in holder order.
  std::vector<StanjeElementa*> Aktivni() const;
  // The columns and rows a level deals (draws where the level allows).
  static std::pair<int, int> Mreza(int level);
  static int NovciciZaNivo(int level);
  static int PoeniPosleTapa(int score, float timer);
  // The countdown as the HUD shows it: rounded, halves to even.
  static int Prikaz(float timer);
  float Traka() const;

 private:
  bool uProveri_ = false;
  engine::Routine ProveriKraj(int index);
  engine::Routine NastaviTimer();
  engine::GameObject* Pogodak() const;
  bool Otvoren(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }
  void Misija(int id, int kolicina) const;
  void Postignuce() const;
  void Kraj();
  void PustiZvuk(const engine::Ref<engine::AudioSource>& z) const;
  void Pisi(const engine::Ref<engine::TextMesh>& t, int broj) const;
  void PodesiTraku(float x);
};
