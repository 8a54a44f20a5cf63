/*
 * Moves the player between the rooms, full screens and dialogs of the main scene, and out of it.
 * Start picks the first view from flags in Konstante and stored keys, and OtvoriPocetniDijalog may
 * lay a dialog over the living room. Later calls pass an index to OtvoriSobu, OtvoriEkran or
 * OtvoriDijalog, which clear away what would be in the way and then switch the panel groups. Only
 * remembered rooms change Konstante::kojaSoba, so UpaliPrethodnuSobu can go back to the last of
 * them after a screen or a decor room. LoadScene changes to another scene.
 */
#include "mainscene/KontrolaProtokaKrozEkrane.h"

#include "core/CoinsKontroler.h"
#include "core/Konstante.h"
#include "core/LevelKontroler.h"
#include "core/Lokalizacija.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "core/StoredTime.h"
#include "core/xmlParserKojiVracaTekst.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gfx/TextMesh.h"
#include "engine/input/Screen.h"
#include "engine/ui/Text.h"
#include "engine/values/DateTime.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/KontrolaBubbles.h"
#include "mainscene/KontrolaDijaloga.h"
#include "mainscene/KontrolaEkrana3D.h"
#include "mainscene/KontrolaEkranaHUD.h"
#include "mainscene/KontrolaFullScreenEkrana.h"
#include "mainscene/PodesavanjeModela.h"
#include "mainscene/ZvukGlavneScene.h"
#include "minigames/board/PodesiNaPocetkuTapTheColor.h"
#include "progression/KontrolaDnevnihNagrada.h"
#include "progression/KontrolaZadataka.h"
#include "progression/MisijeGlavnaKontrola.h"
#include "services/analytics/EventLogManager.h"

using engine::Log;
using engine::Routine;
using K = Konstante;

namespace {
// For scene objects that may be left unset: an empty reference is skipped and the caller's next
// steps still run.
void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// A sentence of a dialog. Arabic comes shaped for display: wrapped, its
// lines would read in the wrong order, so it stays on one line.
void UpisiRecenicu(engine::Text& t, std::string tekst) {
  bool arapski = Lokalizacija::TrenutniJezik(Lokalizacija::kEngleski) == Lokalizacija::kArapski;
  // Set in both cases on each call, because the same text may still carry the mode of a language
  // chosen earlier.
  t.horizontalOverflow = arapski ? engine::Text::HorizontalWrapMode::Overflow : engine::Text::HorizontalWrapMode::Wrap;
  t.text = std::move(tekst);
}
}  // namespace

void KontrolaProtokaKrozEkrane::Awake() {
  // The key marks that the times below were written once. Writing them again at a later start
  // would begin the absence and the daily rewards afresh. Only its presence is tested here, so the
  // text stored in it does not matter.
  if (Kljuc::PrviPutSetujVreme.Has()) return;
  Kljuc::PrviPutSetujVreme.Set("sss");
  engine::DateTime sada = engine::DateTime::Now();
  // The exit time begins as now, so the first Start counts an absence of about zero days.
  Kljuc::StaroVremeIzlaz.Set(sada.ToStoredText());
  // The daily rewards count 24 whole hours from this time: the first is due 4 s from now.
  Kljuc::StaroVremeDnevniZadatak.Set((sada - engine::TimeSpan::FromSeconds(86400 - 4)).ToStoredText());
  Log::Debug("PrvuiPutPodesiVreme");
}

// Other code reaches this object through instance; the one enabled last takes the place.
void KontrolaProtokaKrozEkrane::OnEnable() { instance = this; }

void KontrolaProtokaKrozEkrane::OnDisable() { instance.Clear(this); }

void KontrolaProtokaKrozEkrane::Start() {
  // The time scale belongs to the engine and not to a scene, so one changed elsewhere would still
  // hold here.
  engine::Time::setTimeScale(1);
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  // These values are static and outlive a scene change, so each arrival has to put them back.
  PodesiNaPocetkuTapTheColor::prikazaoTut = false;
  K::RasteSad = false;
  K::toTiredIzMiniGames = false;
  K::prethodnaSoba = 0;
  // A missing exit time is read as now and gives zero days. Parts of a day count, so the gift for
  // seven days in OtvoriPocetniDijalog needs 168 full hours.
  double daniOdsustva = StoredTime::Since(Kljuc::StaroVremeIzlaz.GetIli(StoredTime::Now())).TotalDays();
  if (auto* dnevne = KontrolaDnevnihNagrada::instance.get()) dnevne->PodesiDnevneNagrade();

  // Tested before the room flags: this branch opens no room and no start dialog, and it leaves
  // prviputMainScene and the waiting dialog flags for a later arrival.
  if (K::izMiniIgrica) {
    // Back from a mini-game: its menu, even when she was left asleep.
    engine::Resources::UnloadUnusedAssets();
    // Cleared at once, so the next arrival goes by the room flags again.
    K::izMiniIgrica = false;
    UpaliMiniGames();
  } else {
    // The order decides when several flags hold: asleep comes before the return from
    // teeth-brushing, and that before BioUManikir. The flag of a branch that loses stays set for a
    // later arrival. Only the living room goes on to a start dialog.
    if (Kljuc::OstavljenDaSpava.Get() == "da") {
      // The sleep is remembered in a stored key and has to be copied into the running state before
      // the bedroom opens, so that code run by the opening already finds her asleep.
      K::spavaAvatar = true;
      UpaliSobuSpavacu();
    } else if (K::uPranjeZubaJe) {
      K::uPranjeZubaJe = false;
      UpaliSobuKupatilo();
    } else if (K::BioUManikir) {
      K::BioUManikir = false;
      UpaliDressUpSobu();
    } else {
      UpaliSobuDnevnu();
      OtvoriPocetniDijalog(daniOdsustva);
    }
    // Cleared only after the dialog was chosen, because OtvoriPocetniDijalog shows the daily
    // rewards on the first arrival alone.
    K::prviputMainScene = false;
  }

  if (KontrolaZadataka::kontrolaMisija) KontrolaZadataka::kontrolaMisija->PodesiMisije();
  // OtvoriPocetniDijalog reads this flag too, to hold back its dialogs, so it may be cleared only
  // here, after that call.
  if (K::omoguciLevelUpPosleTutorijala) {
    K::omoguciLevelUpPosleTutorijala = false;
    if (lvlKontroler) lvlKontroler->PovecavaLevelPosleTutoriala();
  } else if (MisijeGlavnaKontrola::kontrolaMisija) {
    // The level-up dialog credits the tutorial when it closes.
    MisijeGlavnaKontrola::kontrolaMisija->IspunjenZadatak(MisijeGlavnaKontrola::Mission0_Go_through_the_tutorial, 1, 0);
  }
  ProveriFacebookLogIn();
  OsveziBrojStikera();
}

void KontrolaProtokaKrozEkrane::OtvoriPocetniDijalog(double daniOdsustva) {
  // The first arrival after the tutorial raises the level instead.
  bool posleTutorijala = K::omoguciLevelUpPosleTutorijala;
  // One chain, so at most one of its dialogs opens, the earlier branch winning. The microphone
  // steps back while the daily rewards wait, and its flag then stays set, so it can still come up
  // at a later arrival.
  if (K::upaliMikrofonGlavnaScena && !K::upaliDnevnenagradeEkran && !posleTutorijala) {
    K::upaliMikrofonGlavnaScena = false;
    K::upaljenMikrofonEkranGlavnaScena = true;
    UpaliMikrofonEkranIOS();
  } else if (K::upaliDnevnenagradeEkran && !posleTutorijala && K::prviputMainScene) {
    K::upaliDnevnenagradeEkran = false;
    UpaliDnevneNagradeEkran();
  } else if (K::upaliShopIzBojanke) {
    // The shop clears the flag.
    UpaliShopZaCoins();
  } else if (daniOdsustva >= 7) {
    // The coins are added here and the dialog only reports them, so the two numbers have to be
    // changed together.
    if (coinsKontroler) coinsKontroler->PovecajBrojKoina(200);
    PodesiRewardDijalog(200);
  } else if (Kljuc::Sesija.Get() == 4) {
    // The hub counts launches no further than 4 until the rating was asked.
    UpaliRate1Dijalog();
    // Moving on to 5 keeps this branch from matching again at the next start.
    Kljuc::Sesija.Set(5);
  } else if (K::upaliVolumeEkran && !posleTutorijala) {
    // Cleared whether or not the dialog opens; the stored key below is what limits it to a single
    // showing.
    K::upaliVolumeEkran = false;
    if (!Kljuc::PrikazaoVolumeDijalog.Has()) {
      Kljuc::PrikazaoVolumeDijalog.Set("ssss");
      UpaliVolumeDijalog();
    }
  }
  // The update is offered by whoever shows its dialog; the start only clears the way.
  if (K::imaUpdate && !posleTutorijala) {
    // Stands outside the chain, so this step can follow any of the dialogs above and then silences
    // the sounds as well.
    K::imaUpdate = false;
    PodesiPrePaljenjaDialoga(true);
  }
}

// --- Common steps ---------------------------------------------------------

void KontrolaProtokaKrozEkrane::ZaustaviMacku() {
  // Rooms 0 to 3 and the bath open without this call. The decor and other side rooms, the full
  // screens, and the dialogs with a step of 0 or 1 make it.
  if (!animacije) return;
  animacije->UgasiSlushanje();
  animacije->ZaustaviCekanje(true);
}

// The full clearing before a full screen. ZaustaviZaAnimacije runs in each case, the stop of all
// sounds only on request. The room index in Konstante is left alone, which is what lets
// UpaliPrethodnuSobu bring the same room back.
void KontrolaProtokaKrozEkrane::UgasiSobe(bool ugasiSveZvuke) {
  ZvukGlavneScene::ZaustaviZaAnimacije();
  if (ugasiSveZvuke) ZvukGlavneScene::ZaustaviSve();
  ZaustaviMacku();
  UgasiSveBubblove();
  Prikazi(ZajednickoZaSobe, false);
  UgasiSve2di3DSobe();
}

// The lighter clearing before a dialog: the room and the shared part stay on behind it, while the
// character and the bubbles are stopped.
void KontrolaProtokaKrozEkrane::PodesiPrePaljenjaDialoga(bool ugasiSveZvuke) {
  ZaustaviMacku();
  UgasiSveBubblove();
  if (ugasiSveZvuke) ZvukGlavneScene::ZaustaviSve();
}

void KontrolaProtokaKrozEkrane::UgasiSveBubblove() {
  if (kontrolaBubbles) kontrolaBubbles->UgasiSveBubbles();
}

void KontrolaProtokaKrozEkrane::UgasiSveBubbloveZaSpavacu() {
  if (kontrolaBubbles) kontrolaBubbles->UgasiSveBubblesZaSpavacu();
}

// The bedroom's bubbles have a closing call of their own, so both calls are made to leave neither
// set showing.
void KontrolaProtokaKrozEkrane::SkloniObeBubble() {
  UgasiSveBubblove();
  UgasiSveBubbloveZaSpavacu();
}

void KontrolaProtokaKrozEkrane::UpaliBubble(int arg) {
  if (kontrolaBubbles) kontrolaBubbles->UpaliBubble(arg);
}

void KontrolaProtokaKrozEkrane::UpaliBubbleZaSpavacu(int arg) {
  if (kontrolaBubbles) kontrolaBubbles->UpaliBubbleZaSpavacu(arg);
}

void KontrolaProtokaKrozEkrane::UgasiSveDijaloge() {
  if (dijalozi) dijalozi->UgasiDijaloge();
}

void KontrolaProtokaKrozEkrane::UgasiSveDijalogeBezPustanjeAnimcije() {
  if (dijalozi) dijalozi->UgasiDijalogeIzKrpelja();
}

// The HUD and the 3D room are two separate groups, so a room is gone only when both are off.
void KontrolaProtokaKrozEkrane::UgasiSve2di3DSobe() {
  if (hudEkrani) hudEkrani->UgasiSve();
  if (ekrani3d) ekrani3d->UgasiSve();
}

// A group that is not set counts as closed. A panel that is switched on under a hidden parent does
// not count as an open full screen either.
bool KontrolaProtokaKrozEkrane::IsAnyFullScreenOrDialogOpen() const {
  return (dijalozi && dijalozi->isAnyDijalogOn()) || (fullscreenEkrani && fullscreenEkrani->isAnyEkranOn());
}

// Goes back to kojaSoba and not to prethodnaSoba. A decor room opened from the kitchen is not
// remembered, so kojaSoba is still 1 and the kitchen returns.
void KontrolaProtokaKrozEkrane::UpaliPrethodnuSobu() {
  ZvukGlavneScene::ZaustaviZaAnimacije();
  if (fullscreenEkrani) fullscreenEkrani->UgasiSveEkrane();
  // Only rooms 0 to 3 ask for the shared part; for the bath, index 9, it is left as it was.
  if (K::kojaSoba <= 3) Prikazi(ZajednickoZaSobe, true);
  Log::Debug(" Prethodna SOBA JE  " + std::to_string(K::kojaSoba));
  if (ekrani3d) ekrani3d->UkljuciSobu(K::kojaSoba);
  if (hudEkrani) hudEkrani->UkljuciSobu(K::kojaSoba);
}

// Brings back the shared part that the two sleep-timer dialogs hide.
void KontrolaProtokaKrozEkrane::UpaliZajednickoZaSobeZbogSpavanja() { Prikazi(ZajednickoZaSobe, true); }

// --- Rooms ----------------------------------------------------------------

void KontrolaProtokaKrozEkrane::OtvoriSobu(int soba, bool zajednicko, bool pamti, bool zaustaviMacku) {
  // The bubbles and any full screen go first, so a room can be opened straight from a menu. Open
  // dialogs are left as they are.
  UgasiSveBubblove();
  if (fullscreenEkrani) fullscreenEkrani->UgasiSveEkrane();
  Prikazi(ZajednickoZaSobe, zajednicko);
  // The old index is saved before it is overwritten; in the other order both would name the new
  // room. Going from 0 to 1 leaves prethodnaSoba at 0 and kojaSoba at 1. With pamti false neither
  // changes, and the new room is only a detour.
  if (pamti) {
    K::prethodnaSoba = K::kojaSoba;
    K::kojaSoba = soba;
  }
  if (zaustaviMacku) ZaustaviMacku();
  // Both groups get the same index, so the two have to keep a room under the same number.
  if (ekrani3d) ekrani3d->UkljuciSobu(soba);
  if (hudEkrani) hudEkrani->UkljuciSobu(soba);
}

// The four main rooms are 0 to 3: with the shared part, remembered, and with the character left as
// she is. UpaliPrethodnuSobu relies on this range when it shows the shared part.
void KontrolaProtokaKrozEkrane::UpaliSobuDnevnu() { OtvoriSobu(0, true, true, false); }
void KontrolaProtokaKrozEkrane::UpaliSobuKuhinju() { OtvoriSobu(1, true, true, false); }
void KontrolaProtokaKrozEkrane::UpaliSobuKupatilo() { OtvoriSobu(2, true, true, false); }
void KontrolaProtokaKrozEkrane::UpaliSobuSpavacu() { OtvoriSobu(3, true, true, false); }
// A decor room has the number of its main room plus 4, so the kitchen, 1, is decorated in 5. These
// rooms are not remembered, so the way back leads to the last remembered room.
void KontrolaProtokaKrozEkrane::UpaliDecorSobuDnevnu() { OtvoriSobu(4, false, false, true); }
void KontrolaProtokaKrozEkrane::UpaliDecorSobuKuhinju() { OtvoriSobu(5, false, false, true); }
void KontrolaProtokaKrozEkrane::UpaliDecorSobuKupatilo() { OtvoriSobu(6, false, false, true); }
void KontrolaProtokaKrozEkrane::UpaliDecorSobuSpavacu() { OtvoriSobu(7, false, false, true); }
void KontrolaProtokaKrozEkrane::UpaliSobuGdePisa() { OtvoriSobu(8, false, false, true); }
// The one room that is remembered but comes without the shared part, so a screen opened from the
// bath returns to the bath and not to the bathroom.
void KontrolaProtokaKrozEkrane::UpaliKupanjeSobu() { OtvoriSobu(9, false, true, false); }
void KontrolaProtokaKrozEkrane::UpaliMusicPlayerSobu() { OtvoriSobu(12, false, false, true); }

void KontrolaProtokaKrozEkrane::UpaliDressUpSobu() {
  // The event is sent for the first visit alone; the key is stored, so it holds after a restart
  // too.
  if (!Kljuc::firsttimedressup.Has()) {
    Kljuc::firsttimedressup.Set("aaa");
    if (EventLogManager::instance) EventLogManager::instance->LogujFirebase("first_time_dress_up_room_imp");
  }
  OtvoriSobu(10, false, false, true);
}

// A variant of OtvoriSobu for the level-up: 3D room 11 with the whole HUD off. The model is set
// before the room is switched on, so it does not appear in its old state. Neither room index
// changes, and the way back still leads to the last remembered room.
void KontrolaProtokaKrozEkrane::UpaliSobuDnevnuZaLevelUp() {
  UgasiSveBubblove();
  if (fullscreenEkrani) fullscreenEkrani->UgasiSveEkrane();
  Prikazi(ZajednickoZaSobe, false);
  ZaustaviMacku();
  if (podModela) podModela->PodesiModelZaLevelUp();
  if (ekrani3d) ekrani3d->UkljuciSobu(11);
  if (hudEkrani) hudEkrani->UgasiSve();
  UgasiSveDijalogeBezPustanjeAnimcije();
}

void KontrolaProtokaKrozEkrane::UpaliSlikanjeKameromSobu() { UgasiSveBubblove(); }

// --- Full screens -----------------------------------------------------------

void KontrolaProtokaKrozEkrane::OtvoriEkran(int ekran, bool ugasiSveZvuke) {
  // UkljuciEkran hides the other panels itself, so one screen can follow another without closing
  // it. A number outside its list leaves all panels off with the room already gone, so the numbers
  // below have to match that list.
  UgasiSobe(ugasiSveZvuke);
  if (fullscreenEkrani) fullscreenEkrani->UkljuciEkran(ekran);
}

void KontrolaProtokaKrozEkrane::UpaliMiniGames() { OtvoriEkran(4, false); }
void KontrolaProtokaKrozEkrane::UpaliShopZaCoins() {
  // Three ways into the same panel, 6, told apart by the two flags; both false means premium. They
  // are written before the panel is switched on, so code run by its activation already reads the
  // new values.
  K::coinsShop = true;
  K::diamondsShop = false;
  OtvoriEkran(6, false);
}
void KontrolaProtokaKrozEkrane::UpaliShopZaDijamante() {
  K::coinsShop = false;
  K::diamondsShop = true;
  OtvoriEkran(6, false);
}
void KontrolaProtokaKrozEkrane::UpaliShopZaPremium() {
  K::coinsShop = false;
  K::diamondsShop = false;
  OtvoriEkran(6, false);
}
void KontrolaProtokaKrozEkrane::UpaliShare() { OtvoriEkran(7, false); }
void KontrolaProtokaKrozEkrane::UpaliFrizider() { OtvoriEkran(9, false); }
void KontrolaProtokaKrozEkrane::UpaliDnevneNagradeEkran() { OtvoriEkran(10, false); }
// The credits and the missions stop all sounds; the other full screens stop only what
// ZaustaviZaAnimacije covers.
void KontrolaProtokaKrozEkrane::UpaliCredits() { OtvoriEkran(11, true); }
void KontrolaProtokaKrozEkrane::UpaliShareSlikeFortuneCookie() { OtvoriEkran(11, false); }
void KontrolaProtokaKrozEkrane::UpaliWheelOfFortuneEkran() { OtvoriEkran(13, false); }
void KontrolaProtokaKrozEkrane::UpaliMisijeEkran() { OtvoriEkran(14, true); }
void KontrolaProtokaKrozEkrane::UpaliSubscribeEkran() { OtvoriEkran(19, false); }

// --- Dialogs ----------------------------------------------------------------

xmlParserKojiVracaTekst* KontrolaProtokaKrozEkrane::Tekstovi() const {
  // Looked up at each call, and null when the object or its component is missing. The callers then
  // leave the sentence as it stands and still open the dialog.
  return xmlParser ? xmlParser->GetComponent<xmlParserKojiVracaTekst>() : nullptr;
}

void KontrolaProtokaKrozEkrane::OtvoriDijalog(int dijalog, int korak) {
  // korak says how much is cleared first: -1 nothing, 0 the character and the bubbles, 1 all
  // sounds as well. So dialog 10, opened with 0, lets the sounds go on, while dialog 9, opened
  // with 1, silences them.
  if (korak >= 0) PodesiPrePaljenjaDialoga(korak == 1);
  if (dijalozi) dijalozi->PrikaziDijalog(dijalog);
}

// Here and below the first number is the dialog's index and the second the clearing step of
// OtvoriDijalog.
void KontrolaProtokaKrozEkrane::PromenaJezikaDijalog() { OtvoriDijalog(0, 0); }
void KontrolaProtokaKrozEkrane::LegalSupportDijalog() { OtvoriDijalog(1, 0); }
void KontrolaProtokaKrozEkrane::UpaliSharePonude() { OtvoriDijalog(2, 0); }
void KontrolaProtokaKrozEkrane::UpaliFollowPonude() { OtvoriDijalog(3, 0); }
void KontrolaProtokaKrozEkrane::UpaliRewardDijalog() { OtvoriDijalog(4, 1); }
void KontrolaProtokaKrozEkrane::UpaliWatchVideoDijalog() { OtvoriDijalog(5, 1); }
void KontrolaProtokaKrozEkrane::UpaliSleepTajmerDijalogNormal() {
  // Done apart from the clearing in OtvoriDijalog, which does not touch the shared part.
  Prikazi(ZajednickoZaSobe, false);
  OtvoriDijalog(5, 0);
}
void KontrolaProtokaKrozEkrane::UpaliSleepTajmerDijalogBezDijamanta() {
  Prikazi(ZajednickoZaSobe, false);
  OtvoriDijalog(6, 0);
}
void KontrolaProtokaKrozEkrane::UpaliToTiredDijalog() { OtvoriDijalog(9, 1); }
void KontrolaProtokaKrozEkrane::UpaliNotEnoughCoinsDijalog() { OtvoriDijalog(10, 0); }
void KontrolaProtokaKrozEkrane::UpaliVolumeDijalog() { OtvoriDijalog(11, 1); }
void KontrolaProtokaKrozEkrane::UpaliQuitDijalog() { OtvoriDijalog(12, 1); }
void KontrolaProtokaKrozEkrane::DijalogZaInstallGame(int arg) {
  if (auto* tekstovi = Tekstovi(); tekstovi && textIgre) {
    // Text 213 is the sentence, and 177 or 179 the name put into it; any arg other than 1 takes
    // 179. The mark to replace is passed in two spellings, with brackets and bare.
    std::string igra = tekstovi->VratiMiTekstInterfejs(arg == 1 ? 177 : 179);
    UpisiRecenicu(*textIgre,
                  Lokalizacija::ZameniOznaku(tekstovi->VratiMiTekstInterfejs(213), "[APP NAME]", "APP NAME", igra));
  }
  // The dialog's install button reads which game to open from its own name.
  if (dugmeZaInstallGame) dugmeZaInstallGame->setName("InstallDugme" + std::to_string(arg));
  // Comes last, so the dialog opens with its sentence and the button's name already in place.
  OtvoriDijalog(13, 0);
}
void KontrolaProtokaKrozEkrane::PrikaziDijalogZaGameStone(int arg) {
  // A stone outside the list gets a warning and no dialog, and the sentence keeps its old text.
  // With three pages in the list, arg 2 is the last one accepted.
  if (arg < 0 || static_cast<size_t>(arg) >= brojeviStranaZaStikere.size()) {
    Log::Warning("PrikaziDijalogZaGameStone: no sticker page for " + std::to_string(arg));
    return;
  }
  // STAND-IN, until the sticker album lands: the game-stone dialog's page (pageNum) is set here.
  std::string strana = std::to_string(brojeviStranaZaStikere[static_cast<size_t>(arg)]);
  // The mark in text 214 takes the sticker page from the list and not arg itself.
  if (auto* tekstovi = Tekstovi(); tekstovi && textStikeri)
    UpisiRecenicu(*textStikeri, Lokalizacija::ZameniOznaku(tekstovi->VratiMiTekstInterfejs(214), "[1]", "1", strana));
  OtvoriDijalog(14, 0);
}
void KontrolaProtokaKrozEkrane::UpaliAboutDeveloperDijalog() { OtvoriDijalog(16, 1); }
void KontrolaProtokaKrozEkrane::UpaliSaveLoadDijalog() { OtvoriDijalog(17, 1); }
void KontrolaProtokaKrozEkrane::UpaliDeletePhotoDijalog() { OtvoriDijalog(20, 1); }
void KontrolaProtokaKrozEkrane::UpaliMikrofonEkranIOS() { OtvoriDijalog(21, 1); }
void KontrolaProtokaKrozEkrane::OverwriteDijalog() { OtvoriDijalog(22, 1); }
void KontrolaProtokaKrozEkrane::AreYouSureDijalog() { OtvoriDijalog(23, 1); }
void KontrolaProtokaKrozEkrane::GreskaUSnimanjuNaClaud() { OtvoriDijalog(24, 1); }
void KontrolaProtokaKrozEkrane::ProveriNetIliClaud() { OtvoriDijalog(25, 1); }
void KontrolaProtokaKrozEkrane::UspesnoSnimljenoNaClaud() { OtvoriDijalog(26, 1); }

void KontrolaProtokaKrozEkrane::UpaliPermisujuNotifikacijeDijalog() {
  // The clearing happens even when the dialog was shown before. Only the dialog depends on the
  // key, which is read here and not written.
  PodesiPrePaljenjaDialoga(true);
  if (!Kljuc::NotifDijalogPrikazan.Has()) {
    // A second call during the short wait restarts it, so the dialog is asked for once and not
    // twice. That is why the routine is started under a name.
    StopCoroutine("UpaliDijalog");
    StartCoroutine("UpaliDijalog", UpaliDijalog());
  }
}

Routine KontrolaProtokaKrozEkrane::UpaliDijalog() {
  // This dialog does not go through OtvoriDijalog: the caller has already done the clearing, and
  // the dialog follows a tenth of a second later.
  co_await engine::WaitForSeconds{0.1f};
  if (dijalozi) dijalozi->PrikaziDijalogBezGasenjaOstalih(27);
}

void KontrolaProtokaKrozEkrane::UpaliSaveGameEkran() { OtvoriDijalog(28, 1); }
void KontrolaProtokaKrozEkrane::UpaliLoadGameEkran() { OtvoriDijalog(29, 1); }
void KontrolaProtokaKrozEkrane::UpaliMenjacnicuDijalog() { OtvoriDijalog(30, 0); }
void KontrolaProtokaKrozEkrane::UpaliUnlockNowDijalog() { OtvoriDijalog(31, 0); }
// Dialogs 32, 33, 37 and 38 pass -1 and open without any clearing, so bubbles and sounds go on
// around them.
void KontrolaProtokaKrozEkrane::UpaliRewardDoubledDijalog() { OtvoriDijalog(32, -1); }
void KontrolaProtokaKrozEkrane::UpaliMusicTutorialDijalog() { OtvoriDijalog(33, -1); }
void KontrolaProtokaKrozEkrane::UpaliRate1Dijalog() { OtvoriDijalog(34, 1); }
void KontrolaProtokaKrozEkrane::UpaliRate2Dijalog() { OtvoriDijalog(35, 1); }
void KontrolaProtokaKrozEkrane::UpaliTellUsWhyDijalog() { OtvoriDijalog(36, 1); }
void KontrolaProtokaKrozEkrane::UpaliDijalogDaCePonovoDaZatrudni() { OtvoriDijalog(37, -1); }
void KontrolaProtokaKrozEkrane::UpaliDijalogPreVidea() { OtvoriDijalog(38, -1); }
// The video-offer dialog reads which room asked from its own flag, which
// comes with that dialog.
void KontrolaProtokaKrozEkrane::UpaliDijalogKupanjeVideo() { OtvoriDijalog(39, 1); }
void KontrolaProtokaKrozEkrane::UpaliDijalogZdranjeVideo() { OtvoriDijalog(39, 1); }
void KontrolaProtokaKrozEkrane::UpaliMainSceneMicDijalog1() { OtvoriDijalog(40, 0); }
void KontrolaProtokaKrozEkrane::UpaliMainSceneMicDijalog2() { OtvoriDijalog(41, 0); }

// These four only clear the way and open no dialog themselves. The first two also silence all
// sounds, the two for the camera do not.
void KontrolaProtokaKrozEkrane::UpaliUpdateDostupanDialog() { PodesiPrePaljenjaDialoga(true); }
void KontrolaProtokaKrozEkrane::UpaliLockedUntilLevelDijalog() { PodesiPrePaljenjaDialoga(true); }
void KontrolaProtokaKrozEkrane::KameraPermisijaDijalog1() { PodesiPrePaljenjaDialoga(false); }
void KontrolaProtokaKrozEkrane::KameraPermisijaDijalog2() { PodesiPrePaljenjaDialoga(false); }
void KontrolaProtokaKrozEkrane::UpaliPraznaGalerijaDijalog() { Log::Debug("Prazna Galerija Dijalog"); }

// --- Set-up, level-up, badges ------------------------------------------------

void KontrolaProtokaKrozEkrane::PodesiRewardDijalog(int vrednost) {
  // Written before the dialog opens; 200 shows as "+200". The method pays nothing out, so a caller
  // adds the coins itself.
  if (rewardText) rewardText->text = "+" + std::to_string(vrednost);
  UpaliRewardDijalog();
}

void KontrolaProtokaKrozEkrane::UpaliLevelUp() {
  // Both sets of bubbles go before the level-up object comes on; UpaliLevelUpMaxNivoi switches on
  // the same object without this step.
  SkloniObeBubble();
  Prikazi(levelUpNovi, true);
}

void KontrolaProtokaKrozEkrane::UpaliLevelUpMaxNivoi() { Prikazi(levelUpNovi, true); }
void KontrolaProtokaKrozEkrane::UhvatiSlikuZaFortuneCookie() { Prikazi(fortuneCookie, true); }

void KontrolaProtokaKrozEkrane::ProveriFacebookLogIn() {
  // Touches at most the first three buttons, however long the list is, and copes with a shorter
  // one.
  for (size_t i = 0; i < facebookLogInDugmici.size() && i < 3; ++i) Prikazi(facebookLogInDugmici[i], false);
  Prikazi(dressFaceDugme, false);
}

// Without a number one packet is added. The form registered by name at the end of the file is the
// one that takes a number.
void KontrolaProtokaKrozEkrane::DodajKesicuStikera() { DodajKesicuStikera(1); }

void KontrolaProtokaKrozEkrane::DodajKesicuStikera(int count) {
  Log::Debug("DodajKesicuStikera: " + std::to_string(count));
  // The count lives in storage and not in a member, so it outlasts the scene. The badge is then
  // drawn from the stored value and agrees with it.
  Kljuc::NeotvoreniStikeri.Set(Kljuc::NeotvoreniStikeri.Get() + count);
  OsveziBrojStikera();
}

void KontrolaProtokaKrozEkrane::OsveziBrojStikera() {
  int broj = Kljuc::NeotvoreniStikeri.Get();
  // At zero the badge is hidden and the old number stays in its text unseen; the next packet
  // writes it anew.
  Prikazi(notifStikeri, broj != 0);
  if (broj != 0 && notifStikeriText) notifStikeriText->text = std::to_string(broj);
}

void KontrolaProtokaKrozEkrane::UpaliZvukReward() { ZvukGlavneScene::Pusti(24); }

void KontrolaProtokaKrozEkrane::UpaliDrawer() {
  Log::Debug("UpaliDrawer");
  // Done before the drawer is looked for, so bubbles and character stop even when it is missing or
  // already open.
  UgasiSveBubblove();
  ZaustaviMacku();
  engine::GameObject* dugme = engine::GameObject::Find("LevelDugme");
  if (!dugme) {
    Log::Debug("Level Dugme == null");
    return;
  }
  // There is no reference to the drawer: it is found as the first child of the first child of the
  // button's parent. Reordering those children in the scene would make this step pick another
  // object.
  engine::Transform* roditelj = dugme->transform().parent();
  engine::Transform* prvi = roditelj ? roditelj->GetChild(0) : nullptr;
  engine::Transform* drawer = prvi ? prvi->GetChild(0) : nullptr;
  // An open drawer is left alone, so a second press does not set the animation parameter again.
  if (!drawer || drawer->gameObject().activeInHierarchy()) return;
  // The drawer slides open by its holder's animation.
  if (auto* animator = roditelj->gameObject().GetComponent<engine::Animator>()) animator->SetInteger("param", 1);
  // STAND-IN, until the settings drawer lands: it is told here that it opens (PaliDrawer).
}

// STAND-IN, until the settings drawer lands: its input field is hidden or shown here.
void KontrolaProtokaKrozEkrane::ZabraniKlikNaInputField(bool zabrani) {
  Log::Debug(std::string("ZabraniKlikNaInputField ") + (zabrani ? "true" : "false"));
}

Routine KontrolaProtokaKrozEkrane::ProveriLogOut() { co_await engine::WaitForSeconds{0.5f}; }

// --- Leaving the main scene -------------------------------------------------

Routine KontrolaProtokaKrozEkrane::LoadScene(int scene) {
  // The index is kept in Konstante and read again after the wait, so a value written there in the
  // meantime, by a listener or a second call, is the one that gets loaded.
  K::sceneToLoadIndex = scene;
  K::sceneChangeStart.Raise();
  // Lets the listeners of sceneChangeStart and the rest of the current frame finish before the
  // scene is replaced.
  co_await engine::WaitForEndOfFrame{};
  engine::SceneManager::LoadScene(K::sceneToLoadIndex);
}

void KontrolaProtokaKrozEkrane::PranjeZubaSoba() {
  // The character is stopped but the room stays on until the change. The number 15 equals
  // KontrolaEnergija::kScenaPranjaZuba, so the two have to be changed together.
  ZaustaviMacku();
  StartCoroutine(LoadScene(15));
}

void KontrolaProtokaKrozEkrane::UpaliSobuFidget() { StartCoroutine(LoadScene(14)); }

void KontrolaProtokaKrozEkrane::UpaliHowToPlay() {
  // Unlike the other scene changes here, this one first closes the room and stops all sounds.
  UgasiSobe(true);
  StartCoroutine(LoadScene(13));
}

void KontrolaProtokaKrozEkrane::UpaliBojanke() {
  // The starting moment and the flag are static and outlive this scene, so the time spent
  // colouring can still be worked out after it. Both are written before the change begins.
  K::vremePaljenjaBojankice = static_cast<float>(engine::Time::time());
  K::igraoBojankice = true;
  StartCoroutine(LoadScene(3));
}

// These switch on a loader object instead of calling LoadScene, so sceneToLoadIndex and
// sceneChangeStart are not touched here.
void KontrolaProtokaKrozEkrane::UpaliSobuStikeri() { Prikazi(loaderStikeri, true); }
void KontrolaProtokaKrozEkrane::UpaliManikir() { Prikazi(loaderManikir, true); }
void KontrolaProtokaKrozEkrane::UpaliSminkanje() { Prikazi(loaderSminkanje, true); }

void KontrolaProtokaKrozEkrane::UpaliPregled() {
  // Below the top level the check opens only while no key is stored for the current level: once
  // level 5 has its key nothing happens, until level 6 brings a key of its own. At the top level
  // there is no next one to wait for, so the stored key is not asked.
  if (K::level >= K::maksimalniLevel || !Kljuc::Ordinacija(K::level).Has())
    Prikazi(loaderPregled, true);
}

// Fields and methods listed here can be reached by name, so a renamed method has to be renamed for
// its senders too. DodajKesicuStikera has two forms, and the cast in its entry picks the one with
// a count; without it the compiler could not choose.
ENGINE_CLASS(KontrolaProtokaKrozEkrane, engine::Component)
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, ekrani3d))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, hudEkrani))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, fullscreenEkrani))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, dijalozi))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, animacije))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, kontrolaBubbles))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, podModela))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, lvlKontroler))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, coinsKontroler))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, ZajednickoZaSobe))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, xmlParser))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, loaderStikeri))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, loaderManikir))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, loaderSminkanje))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, loaderPregled))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, levelUpNovi))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, fortuneCookie))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, rewardText))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, textStikeri))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, dugmeZaInstallGame))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, textIgre))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, brojeviStranaZaStikere))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, facebookLogInDugmici))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, dressFaceDugme))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, notifStikeri))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, notifStikeriText))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UgasiSobe)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, PodesiPrePaljenjaDialoga)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UgasiSveBubblove)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UgasiSveBubbloveZaSpavacu))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, SkloniObeBubble)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UgasiSveDijaloge)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UgasiSveDijalogeBezPustanjeAnimcije))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UgasiSve2di3DSobe)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliPrethodnuSobu)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliZajednickoZaSobeZbogSpavanja))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliBubble)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliBubbleZaSpavacu))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliSobuDnevnu)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliSobuKuhinju)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliSobuKupatilo)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliSobuSpavacu))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliDecorSobuDnevnu)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliDecorSobuKuhinju)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliDecorSobuKupatilo))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliDecorSobuSpavacu)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliSobuGdePisa)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliKupanjeSobu)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliDressUpSobu))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliSobuDnevnuZaLevelUp)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliMusicPlayerSobu)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliSlikanjeKameromSobu))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliMiniGames)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliShopZaCoins)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliShopZaDijamante)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliShopZaPremium))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliShare)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliFrizider)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliDnevneNagradeEkran)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliCredits))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliShareSlikeFortuneCookie)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliWheelOfFortuneEkran)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliMisijeEkran))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliSubscribeEkran))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, PromenaJezikaDijalog)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, LegalSupportDijalog)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliSharePonude)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliFollowPonude))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliRewardDijalog)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliWatchVideoDijalog)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliSleepTajmerDijalogNormal))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliSleepTajmerDijalogBezDijamanta)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliToTiredDijalog)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliNotEnoughCoinsDijalog))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliVolumeDijalog)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliQuitDijalog)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, DijalogZaInstallGame))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, PrikaziDijalogZaGameStone)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliAboutDeveloperDijalog)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliSaveLoadDijalog))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliDeletePhotoDijalog)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliMikrofonEkranIOS)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, OverwriteDijalog)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, AreYouSureDijalog))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, GreskaUSnimanjuNaClaud)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, ProveriNetIliClaud)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UspesnoSnimljenoNaClaud))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliPermisujuNotifikacijeDijalog)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliSaveGameEkran)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliLoadGameEkran))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliMenjacnicuDijalog)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliUnlockNowDijalog)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliRewardDoubledDijalog))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliMusicTutorialDijalog)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliRate1Dijalog)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliRate2Dijalog))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliTellUsWhyDijalog)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliDijalogDaCePonovoDaZatrudni)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliDijalogPreVidea))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliDijalogKupanjeVideo)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliDijalogZdranjeVideo)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliMainSceneMicDijalog1))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliMainSceneMicDijalog2)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliUpdateDostupanDialog)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliLockedUntilLevelDijalog))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, KameraPermisijaDijalog1)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, KameraPermisijaDijalog2)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliPraznaGalerijaDijalog))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, PodesiRewardDijalog)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliLevelUp)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliLevelUpMaxNivoi))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UhvatiSlikuZaFortuneCookie)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, ProveriFacebookLogIn)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, OsveziBrojStikera))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliZvukReward)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliDrawer))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliSettings)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliLevelInfo))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, ZabraniKlikNaInputField)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, PranjeZubaSoba)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliSobuFidget)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliHowToPlay))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliBojanke)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliSobuStikeri)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliManikir)) .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliSminkanje))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkrane, UpaliPregled))
    .Method("DodajKesicuStikera", static_cast<void (KontrolaProtokaKrozEkrane::*)(int)>(
                                      &KontrolaProtokaKrozEkrane::DodajKesicuStikera));
