#pragma once
// What to book when the player leaves the main scene (pause or safe quit):
// the moment she is rested or exhausted, the need that runs out first,
// reminders after ten days, two weeks and a month, and a reminder of the
// doctor's check. Need notifications keep 15 minutes apart and stay out of
// the night (22:00 to 08:59). Told "ZakaziSveNotifikacije" by the need
// meters; everything booked is cancelled on the next resume.
#include <cstdint>
#include <string>

#include "core/PrefsKljuc.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/values/DateTime.h"

class Emojis;
class KontrolaEnergija;

class KontrolaNotifikacija : public engine::Component {
 public:
  static constexpr const char* kFolder = "Lokalizacija/Notifikacije/";
  static constexpr const auto& kZabrana = Kljuc::ZabranaNotifikacije;
  static constexpr const auto& kVreme = Kljuc::VremeNotifikacije;
  static constexpr const auto& kUlaz = Kljuc::VremeUlazaNotifikacije;

  engine::Ref<Emojis> emojisInstance;
  engine::Ref<KontrolaEnergija> kontrolEnergija;
  // Copies of the meters and their periods, taken when booking starts.
  float energijaSpavacaSoba = 100;
  int energijaDnevnaSoba = 100;
  int energijaKuhinjaSoba = 100;
  int energijaKupatiloSoba = 100;
  int trenutnaVrednostCistoce = 100;
  int trenutnaVrednostCistoceZuba = 100;
  int sekundeZaSmanjenjeSpavaca = 20;
  int sekundeZaPovecanjeSpavaca = 20;
  int sekundeZaSmanjenjeDnevna = 20;
  int sekundeZaSmanjenjeKuhinja = 20;
  int sekundeZaSmanjenjeKupatilo = 20;
  int sekundeZaSmanjenjeCistoce = 40;
  int sekundeZaSmanjenjeZubi = 3600;
  float vremeZabrane = 900;  // seconds kept between need notifications

  void Start() override;

  void ZakaziSveNotifikacije();
  void ObrishiStareNotifikacije();
  // Text `notifId` under id `idNotifikacije`, about `zaKojeVreme` seconds
  // from now: spaced and kept out of the night, or as it is.
  void ZakaziFinalnuNotifikaciju(int notifId, int zaKojeVreme, int idNotifikacije);
  void ZakaziFinalnuNotifikacijuBezUslova(int notifId, int zaKojeVreme, int idNotifikacije);
  // When a need notification wanted in `zaKojeVreme` seconds may fire.
  engine::DateTime VratiVremeNotifikacije(int zaKojeVreme);

  void ZakaziNotifikacije();
  void ZakaziNotifikacijuSpavacaSobaSpava();
  void ZakaziNotifikacijuSpavacaSobaNeSpava();
  void ZakaziNotifikacijuKuhinja();
  void ZakaziNotifikacijuKupatilo();
  void ZakaziNotifikacijuDnevnaSoba();
  void ZakaziNotifikacijuKadJePrljav();
  void ZakaziNotifikacijuKadSuPrljaviZubi();
  void ZakaziNotifikacijuZaDesetDana();
  void ZakaziNotifikacijuZaDveNedelje();
  void ZakaziNotifikacijuZaMesecDana();
  void ZakaziNotifikacijuStvari();
  void ZakaziNotifikacijuPregled();
  void ZakaziNotifikacijuSminkanjeLakiranje(int vreme);
  void ZakaziNotifikacijuMiniGames(int vreme);
  void ZakaziNotifikacijuSpinTheWheel(int vreme);

  // The device's decoding of emoji escapes; unchanged without the bridge.
  static std::string DecodeFromUtf8_Android(const std::string& utf8String);
  // A delay that would end at night becomes the wait until 09:00.
  static int DnevnoVreme(int sekunde);

 private:
  std::string Poruka(int notifId);
  void KopirajEnergije();
};
