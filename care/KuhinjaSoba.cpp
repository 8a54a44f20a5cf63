/*
 * Runs the kitchen, where food and potions are dragged to her mouth and taps reach her head and
 * the room's buttons. Update remembers what lay under the pointer at the press, moves the held
 * food each frame, and at the release turns the gesture into feeding, a button click or a head
 * tap. The start and the end of a drag ask the same question, whether she wants to and can eat,
 * and the object's name then decides the energy or potion effect. The held object, its start
 * position and its distance to the mouth are shared by these steps, so the position must be stored
 * before the food first moves. Leaving the room in mid-drag puts the food back.
 */
#include "care/KuhinjaSoba.h"

#include "decor/DecorKuhinja.h"

#include <cmath>

#include "care/FrizideriSvi.h"
#include "care/HranaKategorija.h"
#include "care/KontrolaHraneNova.h"
#include "core/ButtonAnimationHelper.h"
#include "core/Konstante.h"
#include "core/Physics.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/values/DateTime.h"
#include "mainscene/DugmeSoba.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/KontrolaEnergija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/PodesavanjeModela.h"
#include "mainscene/ZvukGlavneScene.h"
#include "progression/MisijeGlavnaKontrola.h"

using K = Konstante;
using engine::Input;
using engine::Log;
using Nav = KontrolaProtokaKrozEkrane;

namespace {
// This accessor and the next can yield null, so each use below tests the result first.
KontrolaAnimacija* Anim() { return KontrolaAnimacija::instance.get(); }
Nav* Navigator() { return Nav::instance.get(); }

// The task number is the digit that ends the potion's name, 0 to 2, so each potion counts as its
// own part of the mission. Without a mission controller the call does nothing.
void Misija(int zadatak) {
  if (auto* m = MisijeGlavnaKontrola::kontrolaMisija.get())
    m->IspunjenZadatak(MisijeGlavnaKontrola::Mission29_Use_each_potion_once, 1, zadatak);
}
}  // namespace

// The date without a time of day is part of the key, so the key stays the same all day and a new
// day starts with its own count.
std::string KuhinjaSoba::KljucZdranjaDanas() {
  return Kljuc::zdranje_(std::to_string(engine::DateTime::Today().ToBinary())).Ime();
}

void KuhinjaSoba::Start() {
  // Read once here; Glava measures swipes as a share of this width.
  Sirina = static_cast<float>(engine::Screen::width());
  if (logicKuhinja) logicKuhinja->GetActiveData();
}

void KuhinjaSoba::OnEnable() {
  engine::RenderSettings::ambientLight = engine::Color(1, 1, 1, 1);
  if (stanjeDugmeta) stanjeDugmeta->PodesiStanjeDugmeta(true);
  PodesiModel();
  // These flags are one-shot messages from elsewhere, and only the first one set is handled and
  // cleared. If both the outfit and the decor flags are set, the outfit reaction plays now and the
  // decor flag waits for the next time the room is enabled. After a level up no idle is started
  // here.
  if (K::promenioOutFit) {
    K::promenioOutFit = false;
    if (Anim()) Anim()->PromenioOutFit();
  } else if (K::promenioDecorSobe) {
    K::promenioDecorSobe = false;
    if (Anim()) Anim()->PromenioDekorSobe();
  } else if (K::posleLevelUp) {
    K::posleLevelUp = false;
  } else if (Anim()) {
    Anim()->PustiIdle("promenaSobe");
  }
  PaliGasiTutorijal(true);
}

void KuhinjaSoba::OnDisable() {
  if (KontrolaEnergija::ubioIgru) return;
  if (stanjeDugmeta) stanjeDugmeta->PodesiStanjeDugmeta(false);
  PlayerPrefs::Save();
  // A drag cannot outlive the room: the flag is cleared so Update does not resume it, and the food
  // returns to where it was picked up.
  if (poceoHrana) {
    poceoHrana = false;
    VratiHranu();
  }
  // Forgetting the pressed objects keeps a release after the room is enabled again from being
  // matched with an old press.
  rez2dKamera = nullptr;
  rez3dKamera = nullptr;
  ZvukGlavneScene::ZaustaviSve();
  if (energije) energije->UgasiSveEfekteKadIzadjeIzKuhinje();
}

void KuhinjaSoba::PodesiModel() {
  if (podModela) podModela->PodesiModelKuhinja();
  PodesiPozicijuUsta();
}

void KuhinjaSoba::PodesiPozicijuUsta() {
  int velicina = Kljuc::velicinaModela.Get();
  // Sizes count from 1 while the vector counts from 0, so size 6 reads element 5. A size outside
  // the table leaves the mouth where it is.
  if (!pozicijaUsta || velicina < 1 || velicina > static_cast<int>(vrednostiPozicijeUsta.size())) return;
  engine::Transform& usta = pozicijaUsta->transform();
  engine::Vector3 p = usta.localPosition();
  p.y = vrednostiPozicijeUsta[velicina - 1];
  usta.setLocalPosition(p);
}

// Switching off is unconditional, but switching on needs her to be hungry and the food count to be
// zero or less. A call with true can therefore leave the hand as it was.
void KuhinjaSoba::PaliGasiTutorijal(bool da) {
  if (!rukaZaHranu) return;
  if (!da) rukaZaHranu->SetActive(false);
  else if (K::gladanJe && KontrolaHraneNova::VratiBrojHrana() <= 0) rukaZaHranu->SetActive(true);
}

engine::GameObject* KuhinjaSoba::RaycastFunct2DCamera(engine::Vector3 tacka) const {
  return Physics::Tap(HudCamera.get(), tacka);
}

engine::GameObject* KuhinjaSoba::RaycastFunct3DCamera(engine::Vector3 tacka) const {
  return Physics::Tap(MainCamera.get(), tacka);
}

void KuhinjaSoba::Update() {
  if (K::levelUpAktivan) return;
  if (lerpujPogled) {
    // Takes away a fifth of the remaining offset per frame, so the speed follows the frame rate.
    // From 7 it goes 5.6, 4.48 and so on, and drops below 0.12 on the 19th frame, when the idle
    // takes over.
    PozicijaPogledaHranaTanjir += (0 - PozicijaPogledaHranaTanjir) * 0.2f;
    if (avatarAnim) {
      avatarAnim->SetFloat("PozicijaGlaveVodoravno", PozicijaPogledaHranaTanjir / -1.5f);
      avatarAnim->SetFloat("PozicijaGlaveUspravno", -0.5f);
    }
    if (std::abs(PozicijaPogledaHranaTanjir) < 0.12f) {
      lerpujPogled = false;
      if (Anim()) Anim()->PustiIdle("pratiTanjire");
    }
  }
  if (Input::GetBackUp() && !K::prikazanNativeInterstitial && !K::NativeInterstitialDialogOn && !K::dialogActive &&
      !K::drawerActive) {
    if (Navigator()) Navigator()->UpaliQuitDijalog();
  }
  // A dialog or full screen over the room takes the taps.
  if (K::dialogActive || (Navigator() && Navigator()->IsAnyFullScreenOrDialogOpen())) return;
  if (Input::GetMouseButtonDown(0)) {
    PaliGasiTutorijal(false);
    if (Anim()) Anim()->UgasiSlushanje();
    PozicijaMisPocetna = Input::mousePosition();
    rez2dKamera = RaycastFunct2DCamera(PozicijaMisPocetna);
    rez3dKamera = RaycastFunct3DCamera(PozicijaMisPocetna);
    // The 2D hit is tested first, so food lying over her head on screen is picked up and the head
    // is not touched. Any object whose name contains this word can be dragged, so naming a scene
    // object decides its behaviour.
    if (rez2dKamera && rez2dKamera->name().find("Hrana") != std::string::npos) {
      ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera, false);
      hranaJedna = rez2dKamera.get();
      // Stored before the drag block further down moves the object, which happens in this same
      // frame.
      pocetnaPozHrana = hranaJedna->transform().position();
      poceoHrana = true;
      PoceoJeHranu();
    } else if (rez3dKamera && rez3dKamera->name() == "GlavaKol") {
      PoceoGlava = true;
    }
  }
  if (poceoHrana && hranaJedna && HudCamera) {
    engine::Vector3 m = Input::mousePosition();
    engine::Vector3 p = HudCamera->ScreenToWorldPoint({m.x, m.y, 10});
    hranaJedna->transform().setPosition(p);
    if (pozicijaUsta) {
      engine::Vector3 usta = pozicijaUsta->transform().position();
      // Only x and y count, so a difference in depth between food and mouth does not matter: 3
      // across and 4 down gives 5. Because this block runs before the release is handled, the
      // feeding test sees the distance of the current frame.
      razdaljinaOdUsta = std::sqrt((usta.x - p.x) * (usta.x - p.x) + (usta.y - p.y) * (usta.y - p.y));
      if (avatarAnim) {
        // The horizontal value is negated and the vertical one is not: food 3 units to the right
        // gives -2, food 3 units above gives 2.
        avatarAnim->SetFloat("PozicijaGlaveVodoravno", (p.x - usta.x) / -1.5f);
        avatarAnim->SetFloat("PozicijaGlaveUspravno", (p.y - usta.y) / 1.5f);
      }
    }
  }
  if (Input::GetMouseButtonUp(0)) {
    PozicijaMisKrajnja = Input::mousePosition();
    engine::GameObject* pusten2d = RaycastFunct2DCamera(PozicijaMisKrajnja);
    engine::GameObject* pusten3d = RaycastFunct3DCamera(PozicijaMisKrajnja);
    engine::GameObject* pritisnut = rez2dKamera;
    // The order sets the priority: a food drag first, then a pressed 2D object, then the 3D scene.
    // A 2D object blocks the 3D branch even when the finger was lifted elsewhere, and it counts as
    // clicked only if press and release hit the same object.
    if (poceoHrana) {
      ZavrshioJeHranu();
      poceoHrana = false;
    } else if (pritisnut) {
      if (pusten2d == pritisnut) KlikNa2DObjekat(pritisnut->name());
    } else if (!K::animacijaLevelUpUToku) {
      if (PoceoGlava) Glava();
      else if (rez3dKamera && pusten3d == rez3dKamera.get()) KlikNa3DObjekat(rez3dKamera->name());
    }
    if (pritisnut) ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
    rez2dKamera = nullptr;
    rez3dKamera = nullptr;
  }
}

void KuhinjaSoba::Glava() {
  float dx = PozicijaMisPocetna.x - PozicijaMisKrajnja.x;
  float dy = PozicijaMisPocetna.y - PozicijaMisKrajnja.y;
  // A fifth of the screen is the limit for a swipe. On a width of 1000 that is 200 pixels: a move
  // of 50 across and 300 down is ignored, while 250 across and 300 down still counts as a tap
  // because it is also horizontal.
  float w = Sirina / 5;
  bool vodoravno = dx > w || dx < -w;
  bool uspravno = dy > w || dy < -w;
  // A vertical swipe over her head is no tap.
  if ((vodoravno || !uspravno) && Anim()) Anim()->KlikNaGlavu();
  PoceoGlava = false;
}

// Recognises a potion by the category prefix in the object's name, and answers false when no food
// is held.
bool KuhinjaSoba::JeNapitak() const {
  const std::string napitak = HranaKategorija::Sve()[FrizideriSvi::kPotioni].PrefiksPredmeta();
  return hranaJedna && hranaJedna->name().find(napitak) != std::string::npos;
}

bool KuhinjaSoba::ProveriDaLiHoceiMozeDaJede() const {
  bool napitak = JeNapitak();
  int glad = energije ? energije->energijaKuhinjaSoba : 0;
  // The defaults for missing energies, 0 and 100, let her eat. Otherwise ordinary food is refused
  // at a kitchen energy of 100, or when the bathroom energy is 5 or less; 6 is enough. Potions
  // pass both tests.
  int nuzda = energije ? energije->energijaKupatiloSoba : 100;
  if (glad >= 100 && !napitak) {
    Log::Debug("ProveriDaLiHoceiMozeDaJede: false1");
    return false;
  }
  if (nuzda > 5 || napitak) {
    Log::Debug("ProveriDaLiHoceiMozeDaJede: true");
    return true;
  }
  Log::Debug("ProveriDaLiHoceiMozeDaJede: false2");
  return false;
}

// Only sets her reaction, with 500 for willing and 400 for refusing. A refusal does not stop the
// drag: the food still follows the finger, and ZavrshioJeHranu asks again at the release and sends
// it back.
void KuhinjaSoba::PoceoJeHranu() {
  if (Anim()) {
    Anim()->ZaustaviCekanje(false);
    Anim()->PodigaoHranu();
  }
  if (!K::pishkiMuSe || JeNapitak()) {
    if (ProveriDaLiHoceiMozeDaJede()) {
      if (avatarAnim) avatarAnim->SetInteger("BrojAnimacije", 500);
    } else {
      ZvukGlavneScene::SaKasnjenjem(131, 0.2f);
      if (avatarAnim) avatarAnim->SetInteger("BrojAnimacije", 400);
    }
  } else if (Anim()) {
    Anim()->KadNeZeliNestoDaRadi();
  }
  if (hranaJedna) {
    KontrolaHraneNova::AktivirajSenku(hranaJedna.get(), false);
    pocetnaPozHrana = hranaJedna->transform().position();
  }
}

void KuhinjaSoba::VratiHranu() {
  if (!hranaJedna) return;
  hranaJedna->transform().setPosition(pocetnaPozHrana);
  KontrolaHraneNova::AktivirajSenku(hranaJedna.get(), true);
}

void KuhinjaSoba::ZavrshioJeHranu() {
  if (!hranaJedna) return;
  // The negated comparison also refuses a distance exactly equal to the limit, or one that is not
  // a number.
  if (!(razdaljinaOdUsta < kDometUsta) || !ProveriDaLiHoceiMozeDaJede()) {
    if (Anim()) Anim()->PrekinuoHranu();
    VratiHranu();
    return;
  }
  // Potion status and name are taken before feeding, and the wish to eat was checked above,
  // because feeding changes the energies that check reads.
  bool napitak = JeNapitak();
  std::string ime = hranaJedna->name();
  PojeoHranuSaImenom(ime);
  hranaJedna->transform().setPosition(pocetnaPozHrana);
  if (Anim()) Anim()->JedeKrace();
  if (!napitak && efekatHrana) {
    efekatHrana->transform().setPosition(pocetnaPozHrana);
    // Switching off and on again restarts the effect when it is still active from the previous
    // bite.
    efekatHrana->SetActive(false);
    efekatHrana->SetActive(true);
  }
  hranaJedna->SetActive(false);
  if (kontrolaHrane) kontrolaHrane->PojeoHranu(ime);
  // Eating has a cost in the bathroom, teeth and cleanliness energies. Potions are exempt.
  if (!napitak && energije) {
    energije->SmanjiEnergijuKupatilo(16);
    energije->SmanjiEnergijuCistoceZuba(8);
    energije->SmanjiEnergijuCistoce(4);
  }
}

// Reads category and item from the name: the first food category whose prefix occurs in it wins,
// and the number right after the prefix is the item. A prefix followed by 12 means item 12, and
// text after the digits is ignored. If no number follows, or it does not fit an int, std::stoi
// throws and no energy is added.
void KuhinjaSoba::PojeoHranuSaImenom(const std::string& ime) {
  const auto& kategorije = HranaKategorija::Sve();
  const std::string napitak = kategorije[FrizideriSvi::kPotioni].PrefiksPredmeta();
  if (ime.find(napitak) == std::string::npos) {
    // The loop ends before the potion index, so only categories with a lower index than the
    // potions are searched.
    for (int c = 0; c < FrizideriSvi::kPotioni; ++c) {
      const std::string prefiks = kategorije[static_cast<size_t>(c)].PrefiksPredmeta();
      size_t gde = ime.find(prefiks);
      if (gde == std::string::npos) continue;
      int item = 0;
      try {
        item = std::stoi(ime.substr(gde + prefiks.size()));
      } catch (const std::exception&) {
        return;
      }
      int energija = frizideri ? frizideri->VratiEnergijuTrenutneHrane(c, item) : 0;
      if (energije) {
        energije->DodajEnergijuKuhinja(energija);
        if (energije->energijaKuhinjaSoba == 100) {
          // Stopping the earlier wait first leaves one pending check when two filling meals follow
          // within 0.3 seconds.
          StopCoroutine("CheckAndActivateZdranjeDijalog");
          StartCoroutine("CheckAndActivateZdranjeDijalog", CheckAndActivateZdranjeDijalog());
        }
      }
      return;
    }
    return;
  }
  // Potions are compared by the whole name, not by a part of it, so a potion name ending in 10 is
  // not mistaken for number 1.
  if (ime == napitak + "0") {
    Misija(0);
    ZvukGlavneScene::Interfejs(194);
    if (energije) energije->PopioPotionHungry();
  } else if (ime == napitak + "1") {
    Misija(1);
    Log::Debug("Popio baby potion");
    SmanjiModelNaBaby();
  } else if (ime == napitak + "2") {
    PovecajModelnaAdult();
    Misija(2);
    Log::Debug("Popio adult potion");
  }
}

void KuhinjaSoba::SmanjiModelNaBaby() {
  // The old size is read before the key is overwritten, because the size change is started from
  // it. The mouth is placed last, since PodesiPozicijuUsta reads the new size from the key.
  int stara = Kljuc::velicinaModela.Get();
  Kljuc::velicinaModela.Set(1);
  Kljuc::prethodnoSmanjenaNaLevel.Set(K::level);
  if (energije) energije->PopioPotionBaby();
  ZvukGlavneScene::Interfejs(192);
  if (podModela) podModela->LerpujVelicinuModela(stara);
  PodesiPozicijuUsta();
}

void KuhinjaSoba::PovecajModelnaAdult() {
  int stara = Kljuc::velicinaModela.Get();
  // Size 6 needs a sixth entry in the mouth table for the mouth to move along with the model.
  Kljuc::velicinaModela.Set(6);
  Kljuc::prethodnoSmanjenaNaLevel.Set(K::level);
  if (energije) energije->PopioPotionAdult();
  ZvukGlavneScene::Interfejs(191);
  if (podModela) podModela->LerpujVelicinuModela(stara);
  Kljuc::PopioJednomAdult.Set("ssss");
  PodesiPozicijuUsta();
}

engine::Routine KuhinjaSoba::CheckAndActivateZdranjeDijalog() {
  co_await engine::WaitForSeconds{0.3f};
  // Approval is asked after the wait, so a level up that began in the meantime still blocks the
  // dialog. The question flips a stored switch, so it should be asked once per meal.
  if (OdobrenVideo() && Navigator()) Navigator()->UpaliDijalogZdranjeVideo();
}

bool KuhinjaSoba::OdobrenVideo() {
  // The three refusals come before the alternating switch, so a meal refused here does not use up
  // a turn. The daily count is only read in this method, not raised.
  if (K::levelUpAktivan) {
    Log::Debug("<color=white>NEODOBREN VIDEO - LEVEL UP AKTIVAN</color>");
    return false;
  }
  if (!K::imaVideoReklame) {
    Log::Debug("<color=white>NEODOBREN VIDEO - NEMA VIDEO REKLAME</color>");
    return false;
  }
  if (PlayerPrefs::GetInt(KljucZdranjaDanas()) >= 2) {
    Log::Debug("<color=white>NEODOBREN VIDEO - DNEVNI LIMIT</color>");
    return false;
  }
  // Every second meal that fills her up.
  if (Kljuc::rb_ZdranjeDijalog_video.Get() == 0) {
    // Starting from 0, the first meal that gets this far is approved and stores 1, the second is
    // refused and stores 0, the third is approved again.
    Kljuc::rb_ZdranjeDijalog_video.Set(1);
    return true;
  }
  Kljuc::rb_ZdranjeDijalog_video.Set(0);
  Log::Debug("<color=white>NEODOBREN VIDEO - PARAN POKUSAJ</color>");
  return false;
}

void KuhinjaSoba::PomeriLevo() {
  if (kontrolaHrane) kontrolaHrane->StrelicaLevo();
  // Starts the gaze at one side and lets Update bring it back to the middle. The first frame gives
  // -5.6, which the head receives as about 3.73; PomeriDesno mirrors this. The animation is 300 if
  // she is bored, hungry or tired, and 200 otherwise.
  PozicijaPogledaHranaTanjir = -7;
  if (avatarAnim) avatarAnim->SetInteger("BrojAnimacije", K::smorenJe || K::gladanJe || K::umoranJe ? 300 : 200);
  lerpujPogled = true;
}

void KuhinjaSoba::PomeriDesno() {
  if (kontrolaHrane) kontrolaHrane->StrelicaDesno();
  PozicijaPogledaHranaTanjir = 7;
  if (avatarAnim) avatarAnim->SetInteger("BrojAnimacije", K::smorenJe || K::gladanJe || K::umoranJe ? 300 : 200);
  lerpujPogled = true;
}

void KuhinjaSoba::KlikNa2DObjekat(const std::string& ime) {
  if (ime.find("Strelica") != std::string::npos) ZvukGlavneScene::Interfejs(3);
  Nav* n = Navigator();
  auto klik = [] { ZvukGlavneScene::Interfejs(0); };
  // An empty plate opens the fridge just like the button does, but only the button itself stops
  // its blinking. The fridge's screen index is reset before the fridge is shown.
  if (ime == "FriziderDugme" || ime.find("Prazno") != std::string::npos) {
    if (ime == "FriziderDugme" && friziderDugme)
      if (auto* a = friziderDugme->GetComponent<engine::Animator>()) a->SetBool("treperiDugme", false);
    if (frizideri) frizideri->trenutniEkran = 0;
    klik();
    if (n) n->UpaliFrizider();
  } else if (ime == "StrelicaLevoDugme") {
    PomeriLevo();
  } else if (ime == "StrelicaDesnoDugme") {
    PomeriDesno();
  } else if (ime == "DecorDugme") {
    klik();
    if (n) n->UpaliDecorSobuKuhinju();
  }
}

// The macros take member names, so renaming a registered member means changing it here too. Drag
// state such as poceoHrana is not listed, as it only matters between a press and its release.
ENGINE_CLASS(KuhinjaSoba, engine::Component)
    .Field(ENGINE_FIELD(KuhinjaSoba, logicKuhinja))
    .Field(ENGINE_FIELD(KuhinjaSoba, podModela))
    .Field(ENGINE_FIELD(KuhinjaSoba, stanjeDugmeta))
    .Field(ENGINE_FIELD(KuhinjaSoba, HudCamera))
    .Field(ENGINE_FIELD(KuhinjaSoba, MainCamera))
    .Field(ENGINE_FIELD(KuhinjaSoba, efekatHrana))
    .Field(ENGINE_FIELD(KuhinjaSoba, energije))
    .Field(ENGINE_FIELD(KuhinjaSoba, kontrolaHrane))
    .Field(ENGINE_FIELD(KuhinjaSoba, frizideri))
    .Field(ENGINE_FIELD(KuhinjaSoba, vrednostiPozicijeUsta))
    .Field(ENGINE_FIELD(KuhinjaSoba, pozicijaUsta))
    .Field(ENGINE_FIELD(KuhinjaSoba, avatarAnim))
    .Field(ENGINE_FIELD(KuhinjaSoba, friziderDugme))
    .Field(ENGINE_FIELD(KuhinjaSoba, rukaZaHranu))
    .Field(ENGINE_FIELD(KuhinjaSoba, razdaljinaOdUsta))
    .Method(ENGINE_METHOD(KuhinjaSoba, PojeoHranuSaImenom))
    .Method(ENGINE_METHOD(KuhinjaSoba, KlikNa2DObjekat))
    .Method(ENGINE_METHOD(KuhinjaSoba, PomeriLevo))
    .Method(ENGINE_METHOD(KuhinjaSoba, PomeriDesno));
