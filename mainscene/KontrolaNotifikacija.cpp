/*
 * Works out when she will next need the player and books notifications for it.
 * ZakaziSveNotifikacije copies the meters, stops if notifications are not allowed, then books the
 * need messages and the fixed reminders. A need becomes seconds as meter times period, DnevnoVreme
 * moves it out of the night, and ZakaziFinalnuNotifikaciju asks VratiVremeNotifikacije for a
 * moment that respects the limit left by earlier bookings. That limit and the last booked time are
 * kept in stored keys, so they carry over from one run to the next.
 */
#include "mainscene/KontrolaNotifikacija.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/Konstante.h"
#include "core/Lokalizacija.h"
#include "core/MiscellaneousHelper.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "mainscene/Emojis.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KontrolaEnergija.h"
#include "mainscene/NotificationController.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {
constexpr int64_t kNajduze = 1'000'000'000;  // a need further off than this is not booked
// In seconds; both booking methods raise a shorter delay to this.
constexpr int kNajkrace = 60;

// A stored local time; a missing or unreadable one counts as now.
DateTime Procitaj(const PrefsKljuc<std::string>& key, const DateTime& sada) {
  if (!key.Has()) return sada;
  auto t = DateTime::ParseStored(key.Get());
  return t ? t->ToLocalTime() : sada;
}

void Upisi(const PrefsKljuc<std::string>& key, const DateTime& t) { key.Set(t.ToStoredText()); }

// One of the two texts, with equal chance.
int JedanOd(int a, int b) { return engine::Random::Range(0, 2) == 0 ? a : b; }

// Seconds until a meter runs out: steps left times seconds per step. The product is made in 64
// bits and capped at INT32_MAX, so a long period cannot wrap, and a negative meter gives 0. For
// example 30 steps of 20 s give 600 s.
int Proizvod(int meter, int perioda) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{std::max(meter, 0)} * perioda, 0, INT32_MAX));
}
}  // namespace

void KontrolaNotifikacija::Start() {
  if (auto* e = gameObject().GetComponent<Emojis>()) emojisInstance = e;
}

void KontrolaNotifikacija::KopirajEnergije() {
  KontrolaEnergija* e = kontrolEnergija.get();
  // Without the meters the copies stay as they were, at first the defaults of the header.
  if (!e) return;
  energijaSpavacaSoba = e->VratiEnergijuSpavaca();
  energijaDnevnaSoba = e->VratiEnergijuDnevna();
  energijaKuhinjaSoba = e->VratiEnergijuKuhinja();
  energijaKupatiloSoba = e->VratiEnergijuKupatilo();
  trenutnaVrednostCistoce = e->VratiEnergijuCistoce();
  trenutnaVrednostCistoceZuba = e->VratiEnergijuCistoceZuba();
  sekundeZaSmanjenjeSpavaca = e->VratiSekundeSmanjenjeSpavaca();
  sekundeZaPovecanjeSpavaca = e->VratiSekundePovecanjeSpavaca();
  sekundeZaSmanjenjeDnevna = e->VratiSekundeSmanjenjeDnevna();
  sekundeZaSmanjenjeKuhinja = e->VratiSekundeSmanjenjeKuhinja();
  sekundeZaSmanjenjeKupatilo = e->VratiSekundeSmanjenjeKupatilo();
  // Dirt has no period of its own: it counts as falling at half the toilet's speed, so 20 s
  // becomes 40 s a step.
  sekundeZaSmanjenjeCistoce = 2 * sekundeZaSmanjenjeKupatilo;
  // One step an hour, so clean teeth at 25 last 90'000 s.
  sekundeZaSmanjenjeZubi = 3600;
}

void KontrolaNotifikacija::ZakaziSveNotifikacije() {
  KopirajEnergije();
  if (!Konstante::moguNotifikacije || !Konstante::notifDozvojene) return;
  // Comes first because it begins by cancelling the old notifications; run after the reminders, it
  // would be cancelling fresh ones.
  ZakaziNotifikacije();
  ZakaziNotifikacijuZaDveNedelje();
  ZakaziNotifikacijuZaMesecDana();
  ZakaziNotifikacijuZaDesetDana();
  ZakaziNotifikacijuStvari();
  ZakaziNotifikacijuPregled();
}

void KontrolaNotifikacija::ObrishiStareNotifikacije() {
  if (Komunikacija::instance) Komunikacija::instance->OtkaziNotifikacije();
}

void KontrolaNotifikacija::ZakaziNotifikacije() {
  ObrishiStareNotifikacije();
  // Asleep, only the moment she is rested is booked. Awake, there are two messages: her exhaustion
  // and the one other need that runs out first.
  if (Konstante::spavaAvatar) {
    ZakaziNotifikacijuSpavacaSobaSpava();
    return;
  }
  ZakaziNotifikacijuSpavacaSobaNeSpava();
  const int64_t a = Proizvod(energijaKuhinjaSoba, sekundeZaSmanjenjeKuhinja);
  const int64_t b = Proizvod(trenutnaVrednostCistoce, sekundeZaSmanjenjeCistoce);
  const int64_t c = Proizvod(energijaKupatiloSoba, sekundeZaSmanjenjeKupatilo);
  const int64_t d = Proizvod(energijaDnevnaSoba, sekundeZaSmanjenjeDnevna);
  const int64_t e = Proizvod(trenutnaVrednostCistoceZuba, sekundeZaSmanjenjeZubi);
  // The first that is the smallest wins, so ties go to the earlier need.
  auto najmanji = [&](int64_t x) { return x <= kNajduze && x <= std::min({a, b, c, d, e}); };
  // With periods of 20 s and the other meters at 100, a toilet meter of 30 gives c = 600 against
  // 2000 for food and fun, 4000 for dirt and 360'000 for teeth, so the bathroom is booked.
  if (najmanji(a)) ZakaziNotifikacijuKuhinja();
  else if (najmanji(c)) ZakaziNotifikacijuKupatilo();
  else if (najmanji(d)) ZakaziNotifikacijuDnevnaSoba();
  else if (najmanji(b)) ZakaziNotifikacijuKadJePrljav();
  else if (najmanji(e)) ZakaziNotifikacijuKadSuPrljaviZubi();
}

int KontrolaNotifikacija::DnevnoVreme(int sekunde) {
  DateTime sada = DateTime::Now();
  const int h = sada.Hour(), m = sada.Minute(), s = sada.Second();
  // Only whole hours are added. At 20:30 a delay of 7200 s gives 22, outside 9 to 21, so the
  // result is 118'800 - 72'000 - 1800 = 45'000 s, which is 09:00 tomorrow.
  const int doKraja = h + sekunde / 3600;
  if (doKraja >= 9 && doKraja <= 21) return sekunde;
  return (h < 9 ? 32'400 : 118'800) - 3600 * h - 60 * m - s;
}

void KontrolaNotifikacija::ZakaziNotifikacijuSpavacaSobaSpava() {
  // Rounded down, so a part of a step counts as a whole one still to gain: 40.7 leaves 60 steps,
  // or 1200 s at 20 s each.
  int spava = static_cast<int>(std::floor(energijaSpavacaSoba));
  ZakaziFinalnuNotifikaciju(JedanOd(9, 10), DnevnoVreme(Proizvod(100 - spava, sekundeZaPovecanjeSpavaca)), 106);
}

void KontrolaNotifikacija::ZakaziNotifikacijuSpavacaSobaNeSpava() {
  int spava = static_cast<int>(std::floor(energijaSpavacaSoba));
  ZakaziFinalnuNotifikaciju(JedanOd(7, 8), DnevnoVreme(Proizvod(spava, sekundeZaSmanjenjeSpavaca)), 105);
}

void KontrolaNotifikacija::ZakaziNotifikacijuKuhinja() {
  ZakaziFinalnuNotifikaciju(JedanOd(5, 6), DnevnoVreme(Proizvod(energijaKuhinjaSoba, sekundeZaSmanjenjeKuhinja)),
                            104);
}

void KontrolaNotifikacija::ZakaziNotifikacijuKupatilo() {
  ZakaziFinalnuNotifikaciju(JedanOd(18, 19),
                            DnevnoVreme(Proizvod(energijaKupatiloSoba, sekundeZaSmanjenjeKupatilo)), 111);
}

void KontrolaNotifikacija::ZakaziNotifikacijuDnevnaSoba() {
  // The delay is moved out of the night here, since the three suggestions below are booked without
  // the spacing and night rules of the other needs.
  int d = DnevnoVreme(Proizvod(energijaDnevnaSoba, sekundeZaSmanjenjeDnevna));
  switch (engine::Random::Range(0, 3)) {
    case 0: ZakaziNotifikacijuSminkanjeLakiranje(d); break;
    case 1: ZakaziNotifikacijuMiniGames(d); break;
    default: ZakaziNotifikacijuSpinTheWheel(d); break;
  }
}

void KontrolaNotifikacija::ZakaziNotifikacijuSminkanjeLakiranje(int vreme) {
  // The upper bound is not drawn, so the texts are 30 to 33: the first two go under id 110, the
  // last two under 119.
  int tekst = engine::Random::Range(30, 34);
  ZakaziFinalnuNotifikacijuBezUslova(tekst, vreme, tekst < 32 ? 110 : 119);
}

void KontrolaNotifikacija::ZakaziNotifikacijuMiniGames(int vreme) {
  ZakaziFinalnuNotifikacijuBezUslova(JedanOd(22, 23), vreme, 113);
}

void KontrolaNotifikacija::ZakaziNotifikacijuSpinTheWheel(int vreme) {
  ZakaziFinalnuNotifikacijuBezUslova(JedanOd(28, 29), vreme, 118);
}

void KontrolaNotifikacija::ZakaziNotifikacijuKadJePrljav() {
  ZakaziFinalnuNotifikaciju(JedanOd(20, 21),
                            DnevnoVreme(Proizvod(trenutnaVrednostCistoce, sekundeZaSmanjenjeCistoce)), 112);
}

void KontrolaNotifikacija::ZakaziNotifikacijuKadSuPrljaviZubi() {
  ZakaziFinalnuNotifikaciju(JedanOd(14, 15),
                            DnevnoVreme(Proizvod(trenutnaVrednostCistoceZuba, sekundeZaSmanjenjeZubi)), 109);
}

void KontrolaNotifikacija::ZakaziNotifikacijuZaDesetDana() { ZakaziFinalnuNotifikacijuBezUslova(0, 864'000, 101); }

void KontrolaNotifikacija::ZakaziNotifikacijuZaDveNedelje() {
  ZakaziFinalnuNotifikacijuBezUslova(JedanOd(1, 2), 1'209'600, 102);
}

void KontrolaNotifikacija::ZakaziNotifikacijuZaMesecDana() {
  ZakaziFinalnuNotifikacijuBezUslova(JedanOd(3, 4), 2'592'000, 103);
}

void KontrolaNotifikacija::ZakaziNotifikacijuStvari() {
  // STAND-IN, until the room catalogues and the wardrobe land: none of them
  // can report an unseen new item yet, so the new-items reminder (text 13,
  // id 108, in 300 s) is never booked.
}

void KontrolaNotifikacija::ZakaziNotifikacijuPregled() {
  // The 30 s asked for become 60, the shortest delay that is booked.
  ZakaziFinalnuNotifikacijuBezUslova(JedanOd(34, 35), 30, 120);
}

std::string KontrolaNotifikacija::DecodeFromUtf8_Android(const std::string& utf8String) {
  if (MiscellaneousHelper::_instance) return MiscellaneousHelper::_instance->EmojiDecoder(utf8String);
  return utf8String;
}

std::string KontrolaNotifikacija::Poruka(int notifId) {
  Lokalizacija::Citac citac(kFolder, Lokalizacija::TrenutniJezik(Lokalizacija::kEngleski));
  std::string tekst = citac.Nadji(notifId).Prikaz();
  std::string pre = " ", posle = " ";
  // Without the emojis the text is framed by single spaces. Only the two frames go through the
  // decoder, not the text between them.
  if (emojisInstance) {
    pre = emojisInstance->VratiEmotikonePreNotifikacije(notifId);
    posle = emojisInstance->VratiEmotikonePosleNotifikacije(notifId);
  }
  return DecodeFromUtf8_Android(pre) + tekst + DecodeFromUtf8_Android(posle);
}

void KontrolaNotifikacija::ZakaziFinalnuNotifikacijuBezUslova(int notifId, int zaKojeVreme, int idNotifikacije) {
  if (!NotificationController::instance) return;
  NotificationController::instance->ScheduleNotification(Poruka(notifId), -1, std::max(zaKojeVreme, kNajkrace),
                                                         idNotifikacije);
}

void KontrolaNotifikacija::ZakaziFinalnuNotifikaciju(int notifId, int zaKojeVreme, int idNotifikacije) {
  std::string poruka = Poruka(notifId);
  // The spacing comes first and the night rule after it, so the stored times are those from before
  // the move to the morning. Minutes and seconds are kept: 23:17:05 becomes 09:17:05 the next day.
  DateTime t = VratiVremeNotifikacije(std::max(zaKojeVreme, kNajkrace));
  // Out of the night: 22:xx and 23:xx go to 09:xx the next day, up to 08:xx to 09:xx the same day.
  TimeSpan uSat = TimeSpan::FromMinutes(t.Minute()) + TimeSpan::FromSeconds(t.Second());
  if (t.Hour() >= 22) t = t.Date().AddDays(1).AddHours(9) + uSat;
  else if (t.Hour() <= 8) t = t.Date().AddHours(9) + uSat;
  if (!NotificationController::instance) return;
  // The controller takes a delay and not a moment, so the final time is turned back into seconds
  // from now.
  auto sekunde = static_cast<int64_t>((t - DateTime::Now()).TotalSeconds());
  NotificationController::instance->ScheduleNotification(poruka, -1, sekunde, idNotifikacije);
}

DateTime KontrolaNotifikacija::VratiVremeNotifikacije(int zaKojeVreme) {
  const DateTime sada = DateTime::Now();
  const DateTime zeljeno = sada.AddSeconds(zaKojeVreme);
  // Takes the wanted moment as it is and stores it, with the limit vremeZabrane seconds after it.
  auto slobodno = [&] {
    Upisi(kZabrana, sada.AddSeconds(vremeZabrane + static_cast<double>(zaKojeVreme)));
    Upisi(kVreme, zeljeno);
    return zeljeno;
  };
  if (!Kljuc::ZabranaNotifikacije.Has()) return slobodno();
  const DateTime zabrana = Procitaj(kZabrana, sada);
  const DateTime ulaz = Procitaj(kUlaz, sada);
  const DateTime poslednje = Procitaj(kVreme, sada);
  // The wanted moment stands if the last entry came before the stored notification time, or if it
  // lies past the limit. Otherwise it waits for the limit: with 10:00 stored, a limit of 10:15 and
  // an entry at 10:05, a wish for 10:10 is booked at 10:15 and the limit moves to 10:30.
  if (ulaz < poslednje || zeljeno > zabrana) return slobodno();
  Upisi(kZabrana, zabrana.AddSeconds(vremeZabrane));
  Upisi(kVreme, zabrana);
  return zabrana;
}

// ZakaziSveNotifikacije is told by its name, so a rename has to reach the sender as well as this
// list.
ENGINE_CLASS(KontrolaNotifikacija, engine::Component)
    .Field(ENGINE_FIELD(KontrolaNotifikacija, emojisInstance))
    .Field(ENGINE_FIELD(KontrolaNotifikacija, kontrolEnergija))
    .Field(ENGINE_FIELD(KontrolaNotifikacija, vremeZabrane))
    .Method(ENGINE_METHOD(KontrolaNotifikacija, ZakaziSveNotifikacije))
    .Method(ENGINE_METHOD(KontrolaNotifikacija, ObrishiStareNotifikacije));
