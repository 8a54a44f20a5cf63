#include "mainscene/KontrolaProtokaKrozEkrane.h"

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gfx/TextMesh.h"
#include "engine/ui/Text.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/KontrolaBubbles.h"
#include "mainscene/KontrolaDijaloga.h"
#include "mainscene/KontrolaEkrana3D.h"
#include "mainscene/KontrolaEkranaHUD.h"
#include "mainscene/KontrolaFullScreenEkrana.h"
#include "mainscene/PodesavanjeModela.h"
#include "mainscene/ZvukGlavneScene.h"

using engine::Log;
using engine::Routine;
using K = Konstante;

namespace {
void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void KontrolaProtokaKrozEkrane::OnEnable() { instance = this; }

void KontrolaProtokaKrozEkrane::OnDisable() { instance.Clear(this); }

void KontrolaProtokaKrozEkrane::Start() {
  engine::Time::setTimeScale(1);
  K::prethodnaSoba = 0;
  UpaliSobuDnevnu();
  ProveriFacebookLogIn();
  OsveziBrojStikera();
}

// --- Common steps ---------------------------------------------------------

void KontrolaProtokaKrozEkrane::ZaustaviMacku() {
  if (!animacije) return;
  animacije->UgasiSlushanje();
  animacije->ZaustaviCekanje(true);
}

void KontrolaProtokaKrozEkrane::UgasiSobe(bool ugasiSveZvuke) {
  ZvukGlavneScene::ZaustaviZaAnimacije();
  if (ugasiSveZvuke) ZvukGlavneScene::ZaustaviSve();
  ZaustaviMacku();
  UgasiSveBubblove();
  Prikazi(ZajednickoZaSobe, false);
  UgasiSve2di3DSobe();
}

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

void KontrolaProtokaKrozEkrane::UgasiSve2di3DSobe() {
  if (hudEkrani) hudEkrani->UgasiSve();
  if (ekrani3d) ekrani3d->UgasiSve();
}

bool KontrolaProtokaKrozEkrane::IsAnyFullScreenOrDialogOpen() const {
  return (dijalozi && dijalozi->isAnyDijalogOn()) || (fullscreenEkrani && fullscreenEkrani->isAnyEkranOn());
}

void KontrolaProtokaKrozEkrane::UpaliPrethodnuSobu() {
  ZvukGlavneScene::ZaustaviZaAnimacije();
  if (fullscreenEkrani) fullscreenEkrani->UgasiSveEkrane();
  if (K::kojaSoba <= 3) Prikazi(ZajednickoZaSobe, true);
  Log::Debug(" Prethodna SOBA JE  " + std::to_string(K::kojaSoba));
  if (ekrani3d) ekrani3d->UkljuciSobu(K::kojaSoba);
  if (hudEkrani) hudEkrani->UkljuciSobu(K::kojaSoba);
}

void KontrolaProtokaKrozEkrane::UpaliZajednickoZaSobeZbogSpavanja() { Prikazi(ZajednickoZaSobe, true); }

// --- Rooms ----------------------------------------------------------------

void KontrolaProtokaKrozEkrane::OtvoriSobu(int soba, bool zajednicko, bool pamti, bool zaustaviMacku) {
  UgasiSveBubblove();
  if (fullscreenEkrani) fullscreenEkrani->UgasiSveEkrane();
  Prikazi(ZajednickoZaSobe, zajednicko);
  if (pamti) {
    K::prethodnaSoba = K::kojaSoba;
    K::kojaSoba = soba;
  }
  if (zaustaviMacku) ZaustaviMacku();
  if (ekrani3d) ekrani3d->UkljuciSobu(soba);
  if (hudEkrani) hudEkrani->UkljuciSobu(soba);
}

void KontrolaProtokaKrozEkrane::UpaliSobuDnevnu() { OtvoriSobu(0, true, true, false); }
void KontrolaProtokaKrozEkrane::UpaliSobuKuhinju() { OtvoriSobu(1, true, true, false); }
void KontrolaProtokaKrozEkrane::UpaliSobuKupatilo() { OtvoriSobu(2, true, true, false); }
void KontrolaProtokaKrozEkrane::UpaliSobuSpavacu() { OtvoriSobu(3, true, true, false); }
void KontrolaProtokaKrozEkrane::UpaliDecorSobuDnevnu() { OtvoriSobu(4, false, false, true); }
void KontrolaProtokaKrozEkrane::UpaliDecorSobuKuhinju() { OtvoriSobu(5, false, false, true); }
void KontrolaProtokaKrozEkrane::UpaliDecorSobuKupatilo() { OtvoriSobu(6, false, false, true); }
void KontrolaProtokaKrozEkrane::UpaliDecorSobuSpavacu() { OtvoriSobu(7, false, false, true); }
void KontrolaProtokaKrozEkrane::UpaliSobuGdePisa() { OtvoriSobu(8, false, false, true); }
void KontrolaProtokaKrozEkrane::UpaliKupanjeSobu() { OtvoriSobu(9, false, true, false); }
void KontrolaProtokaKrozEkrane::UpaliMusicPlayerSobu() { OtvoriSobu(12, false, false, true); }

void KontrolaProtokaKrozEkrane::UpaliDressUpSobu() {
  // The first visit is marked by the main scene's start-up part.
  OtvoriSobu(10, false, false, true);
}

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
  UgasiSobe(ugasiSveZvuke);
  if (fullscreenEkrani) fullscreenEkrani->UkljuciEkran(ekran);
}

void KontrolaProtokaKrozEkrane::UpaliMiniGames() { OtvoriEkran(4, false); }
void KontrolaProtokaKrozEkrane::UpaliShopZaCoins() {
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
void KontrolaProtokaKrozEkrane::UpaliCredits() { OtvoriEkran(11, true); }
void KontrolaProtokaKrozEkrane::UpaliShareSlikeFortuneCookie() { OtvoriEkran(11, false); }
void KontrolaProtokaKrozEkrane::UpaliWheelOfFortuneEkran() { OtvoriEkran(13, false); }
void KontrolaProtokaKrozEkrane::UpaliMisijeEkran() { OtvoriEkran(14, true); }
void KontrolaProtokaKrozEkrane::UpaliSubscribeEkran() { OtvoriEkran(19, false); }

// --- Dialogs ----------------------------------------------------------------

void KontrolaProtokaKrozEkrane::OtvoriDijalog(int dijalog, int korak) {
  if (korak >= 0) PodesiPrePaljenjaDialoga(korak == 1);
  if (dijalozi) dijalozi->PrikaziDijalog(dijalog);
}

void KontrolaProtokaKrozEkrane::PromenaJezikaDijalog() { OtvoriDijalog(0, 0); }
void KontrolaProtokaKrozEkrane::LegalSupportDijalog() { OtvoriDijalog(1, 0); }
void KontrolaProtokaKrozEkrane::UpaliSharePonude() { OtvoriDijalog(2, 0); }
void KontrolaProtokaKrozEkrane::UpaliFollowPonude() { OtvoriDijalog(3, 0); }
void KontrolaProtokaKrozEkrane::UpaliRewardDijalog() { OtvoriDijalog(4, 1); }
void KontrolaProtokaKrozEkrane::UpaliWatchVideoDijalog() { OtvoriDijalog(5, 1); }
void KontrolaProtokaKrozEkrane::UpaliSleepTajmerDijalogNormal() {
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
  // The texts and the button's name come with the main scene's start-up part.
  Log::Debug("DijalogZaInstallGame " + std::to_string(arg));
  OtvoriDijalog(13, 0);
}
void KontrolaProtokaKrozEkrane::PrikaziDijalogZaGameStone(int arg) {
  Log::Debug("PrikaziDijalogZaGameStone " + std::to_string(arg));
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
  PodesiPrePaljenjaDialoga(true);
  if (!PlayerPrefs::HasKey("NotifDijalogPrikazan")) {
    StopCoroutine("UpaliDijalog");
    StartCoroutine("UpaliDijalog", UpaliDijalog());
  }
}

Routine KontrolaProtokaKrozEkrane::UpaliDijalog() {
  co_await engine::WaitForSeconds{0.1f};
  if (dijalozi) dijalozi->PrikaziDijalogBezGasenjaOstalih(27);
}

void KontrolaProtokaKrozEkrane::UpaliSaveGameEkran() { OtvoriDijalog(28, 1); }
void KontrolaProtokaKrozEkrane::UpaliLoadGameEkran() { OtvoriDijalog(29, 1); }
void KontrolaProtokaKrozEkrane::UpaliMenjacnicuDijalog() { OtvoriDijalog(30, 0); }
void KontrolaProtokaKrozEkrane::UpaliUnlockNowDijalog() { OtvoriDijalog(31, 0); }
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

void KontrolaProtokaKrozEkrane::UpaliUpdateDostupanDialog() { PodesiPrePaljenjaDialoga(true); }
void KontrolaProtokaKrozEkrane::UpaliLockedUntilLevelDijalog() { PodesiPrePaljenjaDialoga(true); }
void KontrolaProtokaKrozEkrane::KameraPermisijaDijalog1() { PodesiPrePaljenjaDialoga(false); }
void KontrolaProtokaKrozEkrane::KameraPermisijaDijalog2() { PodesiPrePaljenjaDialoga(false); }
void KontrolaProtokaKrozEkrane::UpaliPraznaGalerijaDijalog() { Log::Debug("Prazna Galerija Dijalog"); }

// --- Set-up, level-up, badges ------------------------------------------------

void KontrolaProtokaKrozEkrane::PodesiRewardDijalog(int vrednost) {
  if (rewardText) rewardText->text = "+" + std::to_string(vrednost);
  UpaliRewardDijalog();
}

void KontrolaProtokaKrozEkrane::UpaliLevelUp() {
  SkloniObeBubble();
  Prikazi(levelUpNovi, true);
}

void KontrolaProtokaKrozEkrane::UpaliLevelUpMaxNivoi() { Prikazi(levelUpNovi, true); }
void KontrolaProtokaKrozEkrane::UhvatiSlikuZaFortuneCookie() { Prikazi(fortuneCookie, true); }

void KontrolaProtokaKrozEkrane::ProveriFacebookLogIn() {
  for (size_t i = 0; i < facebookLogInDugmici.size() && i < 3; ++i) Prikazi(facebookLogInDugmici[i], false);
  Prikazi(dressFaceDugme, false);
}

void KontrolaProtokaKrozEkrane::DodajKesicuStikera() { DodajKesicuStikera(1); }

void KontrolaProtokaKrozEkrane::DodajKesicuStikera(int count) {
  Log::Debug("DodajKesicuStikera: " + std::to_string(count));
  PlayerPrefs::SetInt("NeotvoreniStikeri", PlayerPrefs::GetInt("NeotvoreniStikeri", 0) + count);
  OsveziBrojStikera();
}

void KontrolaProtokaKrozEkrane::OsveziBrojStikera() {
  int broj = PlayerPrefs::GetInt("NeotvoreniStikeri", 0);
  Prikazi(notifStikeri, broj != 0);
  if (broj != 0 && notifStikeriText) notifStikeriText->text = std::to_string(broj);
}

void KontrolaProtokaKrozEkrane::UpaliZvukReward() { ZvukGlavneScene::Pusti(24); }

// --- Leaving the main scene -------------------------------------------------

Routine KontrolaProtokaKrozEkrane::LoadScene(int scene) {
  K::sceneToLoadIndex = scene;
  K::sceneChangeStart.Raise();
  co_await engine::WaitForEndOfFrame{};
  engine::SceneManager::LoadScene(K::sceneToLoadIndex);
}

void KontrolaProtokaKrozEkrane::PranjeZubaSoba() {
  ZaustaviMacku();
  StartCoroutine(LoadScene(15));
}

void KontrolaProtokaKrozEkrane::UpaliSobuFidget() { StartCoroutine(LoadScene(14)); }

void KontrolaProtokaKrozEkrane::UpaliHowToPlay() {
  UgasiSobe(true);
  StartCoroutine(LoadScene(13));
}

void KontrolaProtokaKrozEkrane::UpaliBojanke() {
  K::vremePaljenjaBojankice = static_cast<float>(engine::Time::time());
  K::igraoBojankice = true;
  StartCoroutine(LoadScene(3));
}

void KontrolaProtokaKrozEkrane::UpaliSobuStikeri() { Prikazi(loaderStikeri, true); }
void KontrolaProtokaKrozEkrane::UpaliManikir() { Prikazi(loaderManikir, true); }
void KontrolaProtokaKrozEkrane::UpaliSminkanje() { Prikazi(loaderSminkanje, true); }

void KontrolaProtokaKrozEkrane::UpaliPregled() {
  if (K::level >= K::maksimalniLevel || !PlayerPrefs::HasKey("Ordinacija" + std::to_string(K::level)))
    Prikazi(loaderPregled, true);
}

#define PURR_M(name) .Method(#name, &KontrolaProtokaKrozEkrane::name)
ENGINE_CLASS(KontrolaProtokaKrozEkrane, engine::Component)
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, ekrani3d))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, hudEkrani))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, fullscreenEkrani))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, dijalozi))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, animacije))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, kontrolaBubbles))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, podModela))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, ZajednickoZaSobe))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, xmlParser))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, loaderStikeri))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, loaderManikir))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, loaderSminkanje))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, loaderPregled))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, levelUpNovi))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, fortuneCookie))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, rewardText))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, dugmeZaInstallGame))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, brojeviStranaZaStikere))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, facebookLogInDugmici))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, dressFaceDugme))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, notifStikeri))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkrane, notifStikeriText))
    PURR_M(UgasiSobe) PURR_M(PodesiPrePaljenjaDialoga) PURR_M(UgasiSveBubblove) PURR_M(UgasiSveBubbloveZaSpavacu)
    PURR_M(SkloniObeBubble) PURR_M(UgasiSveDijaloge) PURR_M(UgasiSveDijalogeBezPustanjeAnimcije)
    PURR_M(UgasiSve2di3DSobe) PURR_M(UpaliPrethodnuSobu) PURR_M(UpaliZajednickoZaSobeZbogSpavanja)
    PURR_M(UpaliBubble) PURR_M(UpaliBubbleZaSpavacu)
    PURR_M(UpaliSobuDnevnu) PURR_M(UpaliSobuKuhinju) PURR_M(UpaliSobuKupatilo) PURR_M(UpaliSobuSpavacu)
    PURR_M(UpaliDecorSobuDnevnu) PURR_M(UpaliDecorSobuKuhinju) PURR_M(UpaliDecorSobuKupatilo)
    PURR_M(UpaliDecorSobuSpavacu) PURR_M(UpaliSobuGdePisa) PURR_M(UpaliKupanjeSobu) PURR_M(UpaliDressUpSobu)
    PURR_M(UpaliSobuDnevnuZaLevelUp) PURR_M(UpaliMusicPlayerSobu) PURR_M(UpaliSlikanjeKameromSobu)
    PURR_M(UpaliMiniGames) PURR_M(UpaliShopZaCoins) PURR_M(UpaliShopZaDijamante) PURR_M(UpaliShopZaPremium)
    PURR_M(UpaliShare) PURR_M(UpaliFrizider) PURR_M(UpaliDnevneNagradeEkran) PURR_M(UpaliCredits)
    PURR_M(UpaliShareSlikeFortuneCookie) PURR_M(UpaliWheelOfFortuneEkran) PURR_M(UpaliMisijeEkran)
    PURR_M(UpaliSubscribeEkran)
    PURR_M(PromenaJezikaDijalog) PURR_M(LegalSupportDijalog) PURR_M(UpaliSharePonude) PURR_M(UpaliFollowPonude)
    PURR_M(UpaliRewardDijalog) PURR_M(UpaliWatchVideoDijalog) PURR_M(UpaliSleepTajmerDijalogNormal)
    PURR_M(UpaliSleepTajmerDijalogBezDijamanta) PURR_M(UpaliToTiredDijalog) PURR_M(UpaliNotEnoughCoinsDijalog)
    PURR_M(UpaliVolumeDijalog) PURR_M(UpaliQuitDijalog) PURR_M(DijalogZaInstallGame)
    PURR_M(PrikaziDijalogZaGameStone) PURR_M(UpaliAboutDeveloperDijalog) PURR_M(UpaliSaveLoadDijalog)
    PURR_M(UpaliDeletePhotoDijalog) PURR_M(UpaliMikrofonEkranIOS) PURR_M(OverwriteDijalog) PURR_M(AreYouSureDijalog)
    PURR_M(GreskaUSnimanjuNaClaud) PURR_M(ProveriNetIliClaud) PURR_M(UspesnoSnimljenoNaClaud)
    PURR_M(UpaliPermisujuNotifikacijeDijalog) PURR_M(UpaliSaveGameEkran) PURR_M(UpaliLoadGameEkran)
    PURR_M(UpaliMenjacnicuDijalog) PURR_M(UpaliUnlockNowDijalog) PURR_M(UpaliRewardDoubledDijalog)
    PURR_M(UpaliMusicTutorialDijalog) PURR_M(UpaliRate1Dijalog) PURR_M(UpaliRate2Dijalog)
    PURR_M(UpaliTellUsWhyDijalog) PURR_M(UpaliDijalogDaCePonovoDaZatrudni) PURR_M(UpaliDijalogPreVidea)
    PURR_M(UpaliDijalogKupanjeVideo) PURR_M(UpaliDijalogZdranjeVideo) PURR_M(UpaliMainSceneMicDijalog1)
    PURR_M(UpaliMainSceneMicDijalog2) PURR_M(UpaliUpdateDostupanDialog) PURR_M(UpaliLockedUntilLevelDijalog)
    PURR_M(KameraPermisijaDijalog1) PURR_M(KameraPermisijaDijalog2) PURR_M(UpaliPraznaGalerijaDijalog)
    PURR_M(PodesiRewardDijalog) PURR_M(UpaliLevelUp) PURR_M(UpaliLevelUpMaxNivoi)
    PURR_M(UhvatiSlikuZaFortuneCookie) PURR_M(ProveriFacebookLogIn) PURR_M(OsveziBrojStikera)
    PURR_M(UpaliZvukReward) PURR_M(PranjeZubaSoba) PURR_M(UpaliSobuFidget) PURR_M(UpaliHowToPlay)
    PURR_M(UpaliBojanke) PURR_M(UpaliSobuStikeri) PURR_M(UpaliManikir) PURR_M(UpaliSminkanje)
    PURR_M(UpaliPregled)
    .Method("DodajKesicuStikera", static_cast<void (KontrolaProtokaKrozEkrane::*)(int)>(
                                      &KontrolaProtokaKrozEkrane::DodajKesicuStikera));
#undef PURR_M
