#pragma once
// The main scene's navigator: the one way anything changes what is on
// screen. Rooms by room index (0 living room, 1 kitchen, 2 bathroom,
// 3 bedroom, 4-7 decoration views of rooms 0-3, 8 toilet, 9 bath and shower,
// 10 dress-up, 11 level-up view, 12 music room), full-screen panels by
// full-screen index and dialogs by dialog index, through the four switches.
// Konstante::kojaSoba changes only for rooms 0-3 and 9, so everything else
// returns to the room it was opened from with UpaliPrethodnuSobu.
//
// Reached from everywhere through `instance` (set while enabled); callers
// outside the main scene test it first.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"

class KontrolaEkrana3D;
class KontrolaEkranaHUD;
class KontrolaFullScreenEkrana;
class KontrolaDijaloga;
class KontrolaAnimacija;
class KontrolaBubbles;
class PodesavanjeModela;
class LevelKontroler;
class CoinsKontroler;
class xmlParserKojiVracaTekst;
namespace engine {
class Text;
class TextMesh;
}  // namespace engine

class KontrolaProtokaKrozEkrane : public engine::Component {
 public:
  static inline engine::InstanceSlot<KontrolaProtokaKrozEkrane> instance;

  engine::Ref<KontrolaEkrana3D> ekrani3d;
  engine::Ref<KontrolaEkranaHUD> hudEkrani;
  engine::Ref<KontrolaFullScreenEkrana> fullscreenEkrani;
  engine::Ref<KontrolaDijaloga> dijalozi;
  engine::Ref<KontrolaAnimacija> animacije;
  engine::Ref<KontrolaBubbles> kontrolaBubbles;
  engine::Ref<PodesavanjeModela> podModela;
  // Used by the start: the level step after the tutorial, the gift for a long absence.
  engine::Ref<LevelKontroler> lvlKontroler;
  engine::Ref<CoinsKontroler> coinsKontroler;
  // The interface the four care rooms share; shown only in rooms 0-3.
  engine::Ref<engine::GameObject> ZajednickoZaSobe;
  engine::Ref<engine::GameObject> xmlParser;
  // Switched on to leave for the album, the nail salon, make-up, the doctor.
  engine::Ref<engine::GameObject> loaderStikeri;
  engine::Ref<engine::GameObject> loaderManikir;
  engine::Ref<engine::GameObject> loaderSminkanje;
  engine::Ref<engine::GameObject> loaderPregled;
  engine::Ref<engine::GameObject> levelUpNovi;
  engine::Ref<engine::GameObject> fortuneCookie;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Text> textStikeri;
  engine::Ref<engine::GameObject> dugmeZaInstallGame;
  engine::Ref<engine::Text> textIgre;
  std::vector<int> brojeviStranaZaStikere{1, 2, 4, 5, 6};
  std::vector<engine::Ref<engine::GameObject>> facebookLogInDugmici;
  engine::Ref<engine::GameObject> dressFaceDugme;
  engine::Ref<engine::GameObject> notifStikeri;
  engine::Ref<engine::TextMesh> notifStikeriText;

  // The first launch's times: the last exit is now, and the daily rewards
  // fall due 4 seconds later.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The room she comes back to and, in the living room, at most one start
  // dialog, in a fixed order; the one-shot flags it acts on are cleared.
  void Start() override;

  // Common steps.
  void UgasiSobe(bool ugasiSveZvuke);
  void PodesiPrePaljenjaDialoga(bool ugasiSveZvuke);
  void UgasiSveBubblove();
  void UgasiSveBubbloveZaSpavacu();
  void SkloniObeBubble();
  void UgasiSveDijaloge();
  void UgasiSveDijalogeBezPustanjeAnimcije();
  void UgasiSve2di3DSobe();
  bool IsAnyFullScreenOrDialogOpen() const;
  void UpaliPrethodnuSobu();
  void UpaliZajednickoZaSobeZbogSpavanja();
  void UpaliBubble(int arg);
  void UpaliBubbleZaSpavacu(int arg);

  // Rooms.
  void UpaliSobuDnevnu();
  void UpaliSobuKuhinju();
  void UpaliSobuKupatilo();
  void UpaliSobuSpavacu();
  void UpaliDecorSobuDnevnu();
  void UpaliDecorSobuKuhinju();
  void UpaliDecorSobuKupatilo();
  void UpaliDecorSobuSpavacu();
  void UpaliSobuGdePisa();
  void UpaliKupanjeSobu();
  void UpaliDressUpSobu();  // marks the first visit (Kljuc::firsttimedressup)
  void UpaliSobuDnevnuZaLevelUp();
  void UpaliMusicPlayerSobu();
  void UpaliSlikanjeKameromSobu();

  // Full screens.
  void UpaliMiniGames();
  void UpaliShopZaCoins();
  void UpaliShopZaDijamante();
  void UpaliShopZaPremium();
  void UpaliShare();
  void UpaliFrizider();
  void UpaliDnevneNagradeEkran();
  void UpaliCredits();
  void UpaliShareSlikeFortuneCookie();
  void UpaliWheelOfFortuneEkran();
  void UpaliMisijeEkran();
  void UpaliSubscribeEkran();

  // Dialogs (the dialog index in the comment).
  void PromenaJezikaDijalog();                   // 0
  void LegalSupportDijalog();                    // 1
  void UpaliSharePonude();                       // 2
  void UpaliFollowPonude();                      // 3
  void UpaliRewardDijalog();                     // 4
  void UpaliWatchVideoDijalog();                 // 5
  void UpaliSleepTajmerDijalogNormal();          // 5
  void UpaliSleepTajmerDijalogBezDijamanta();    // 6
  void UpaliToTiredDijalog();                    // 9
  void UpaliNotEnoughCoinsDijalog();             // 10
  void UpaliVolumeDijalog();                     // 11
  void UpaliQuitDijalog();                       // 12
  void DijalogZaInstallGame(int arg);            // 13: sibling game 1 or 2, its name in the text
  void PrikaziDijalogZaGameStone(int arg);       // 14: sticker collection 0-4, its page in the text
  void UpaliAboutDeveloperDijalog();             // 16
  void UpaliSaveLoadDijalog();                   // 17
  void UpaliDeletePhotoDijalog();                // 20
  void UpaliMikrofonEkranIOS();                  // 21
  void OverwriteDijalog();                       // 22
  void AreYouSureDijalog();                      // 23
  void GreskaUSnimanjuNaClaud();                 // 24
  void ProveriNetIliClaud();                     // 25
  void UspesnoSnimljenoNaClaud();                // 26
  void UpaliPermisujuNotifikacijeDijalog();      // 27, delayed, over the others
  void UpaliSaveGameEkran();                     // 28
  void UpaliLoadGameEkran();                     // 29
  void UpaliMenjacnicuDijalog();                 // 30
  void UpaliUnlockNowDijalog();                  // 31
  void UpaliRewardDoubledDijalog();              // 32
  void UpaliMusicTutorialDijalog();              // 33
  void UpaliRate1Dijalog();                      // 34
  void UpaliRate2Dijalog();                      // 35
  void UpaliTellUsWhyDijalog();                  // 36
  void UpaliDijalogDaCePonovoDaZatrudni();       // 37
  void UpaliDijalogPreVidea();                   // 38
  void UpaliDijalogKupanjeVideo();               // 39
  void UpaliDijalogZdranjeVideo();               // 39
  void UpaliMainSceneMicDijalog1();              // 40
  void UpaliMainSceneMicDijalog2();              // 41
  // Only the pre-dialog step; they show nothing of their own.
  void UpaliUpdateDostupanDialog();
  void UpaliLockedUntilLevelDijalog();
  void KameraPermisijaDijalog1();
  void KameraPermisijaDijalog2();
  // Offered nowhere in this game.
  void UpaliLeagalandSupport() {}
  void UpaliOdabirJezika() {}
  void UpaliFacebookEkran() {}
  void UpaliFacebookEkranPrikazModela() {}
  void UpaliFacebookLogInDijalog() {}
  void UpaliDugmeZaGledanjePrijatelja() {}
  void PodesiPosleLogOut() {}
  void UpaliPraznaGalerijaDijalog();

  // Set-up before opening, the level-up screen and small helpers.
  void PodesiRewardDijalog(int vrednost);
  void UpaliLevelUp();
  void UpaliLevelUpMaxNivoi();
  void UhvatiSlikuZaFortuneCookie();
  void ProveriFacebookLogIn();
  // The badge of unopened sticker bags (Kljuc::NeotvoreniStikeri).
  void DodajKesicuStikera();
  void DodajKesicuStikera(int count);
  void OsveziBrojStikera();
  void UpaliZvukReward();
  // The settings drawer (also behind the level button), slid open once.
  void UpaliDrawer();
  void UpaliSettings() { UpaliDrawer(); }
  void UpaliLevelInfo() { UpaliDrawer(); }
  void ZabraniKlikNaInputField(bool zabrani);
  // There is no social login to check: it only waits 0.5 s.
  engine::Routine ProveriLogOut();

  // Leaving the main scene.
  engine::Routine LoadScene(int scene);
  void PranjeZubaSoba();
  void UpaliSobuFidget();
  void UpaliHowToPlay();
  void UpaliBojanke();
  void UpaliSobuStikeri();
  void UpaliManikir();
  void UpaliSminkanje();
  void UpaliPregled();

 private:
  // Stores the room in kojaSoba (old value to prethodnaSoba) when `pamti`.
  void OtvoriSobu(int soba, bool zajednicko, bool pamti, bool zaustaviMacku);
  void OtvoriEkran(int ekran, bool ugasiSveZvuke);
  void OtvoriDijalog(int dijalog, int korak);  // korak: -1 none, 0 quiet, 1 all sounds off
  xmlParserKojiVracaTekst* Tekstovi() const;  // the interface-text loader on `xmlParser`
  void ZaustaviMacku();
  // The living room's start dialog, at most one.
  void OtvoriPocetniDijalog(double daniOdsustva);
  engine::Routine UpaliDijalog();
};
