#pragma once
// The hub: one component on a persistent object made in the first scene,
// living until the process ends (later copies destroy themselves).
//
// Its launch half: language, launch counter and first-run keys, the sound
// and notification switches, the second start step the intro calls, the
// loader switch, and what happens after every scene load and on resume.
// Its service half: sharing through the phone's share sheet and the share
// offers' payments, mini-game scores and leaderboards, the rating and the
// store pages, which other apps are installed, the microphone permission
// with its explanation screens, the camera and screen-recording notices,
// the save-slot files after a cloud restore and the installed version.
//
// The host activity's messages reach its operations by name with one text;
// a message the hub has no operation for is written out even with the log
// off, and a text a message does not list does nothing. The device is
// reached through the first scene's bridges (MiscellaneousHelper,
// PermissionsController), the volume service and the host activity.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "platform/Ads.h"
#include "services/ads/BaseAd.h"

namespace engine {
class Texture2D;
}
class GPlaySkripta;

class Komunikacija : public engine::Component {
 public:
  static inline engine::InstanceSlot<Komunikacija> instance;
  // The first load of the main scene (2) and of the in-between scene (1) in
  // this process have been seen.
  static inline bool inicijalnoProsao = false;
  static inline bool inicijalnoProsao2 = false;
  // A mini-game's rewarded video paid in this run: its end screen asks
  // for no interstitial.
  static inline bool miniGamesRewardedVideoWatched = false;

  // The loader was switched on or the language was set; the delayed
  // fallback then does nothing.
  bool poceoUcitavanjeScene = false;
  // Set by the start step; pause and resume are handled only after it.
  bool pauza = false;
  // Switched on to start the game outside the first scene.
  engine::Ref<engine::GameObject> loader;
  engine::Ref<engine::GameObject> mikrofonEkranAndroid;
  engine::Ref<engine::GameObject> mikrofonEkranAndroid2;
  // Switched on once the language is set (may be empty).
  engine::Ref<engine::GameObject> xmlObjekat;
  // The first main-scene microphone dialog is offered once per run.
  bool prikaziPrviMikrofonEkran = true;
  float VremeCekanjaNaUspesanInstaShareIzShopa = 0.5f;
  engine::Ref<GPlaySkripta> gplaySkripta;
  // The save-slot count: the next file number to look for and the files
  // found so far; neither goes back in a run.
  int brojFajlova = 1;
  int brojNadjenih = 0;
  // The promotion picture of the share offer.
  std::shared_ptr<engine::Texture2D> defaultShadeTexture;

  static constexpr const char* kMikrofon = "android.permission.RECORD_AUDIO";
  // The interface text that comes before the link in every share.
  static constexpr int kTekstShare = 464;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // The second start step, called by the intro.
  void PostStart();
  // Switches the scene loader on; `pom` "pali" on a quiet device.
  void UpaliIgru(const std::string& pom);
  // The delayed fallback of PostStart.
  void UcitajGlavnuScenuIzIgre();
  void PodesiJezik(const std::string& jezik);
  // The device language again, when none is stored yet.
  void PokrenutUnityPreloader();
  void LoadStartSettings();
  void ProveriNet();
  void ProveraDozvola();
  void PodesiBalans();
  void BlockAllUnityClicks(bool block);
  void OtkaziNotifikacije();
  // An interstitial at a named place (in a mini-game scene, the game's ad
  // name), at most one per 30 s of real time.
  void Reklame(const std::string& mesto);
  // Real time of the last interstitial asked for, and its place.
  double vremePoslednjeReklame = -1e9;
  std::string mestoPoslednjeReklame;
  // A native ad shown in a room's thought bubble or on a mini-game's end
  // screen, and a tap on it: the events "nt_all_imp" and "nt_" + place +
  // "_imp" ("_cl" for the tap), the place named by the room or the game.
  bool nativeBubbleAdShown = false;
  void PrikazanNativeBubbleAd();
  void LogNativeAdClicked();

  // --- Rewarded videos (KomunikacijaReklame.cpp). A screen starts one with
  // a placement; the reward pays the placement's owner. The video
  // availability follows the rewarded slot's state, and taps are blocked
  // while a full-screen ad is on screen.
  // Placement of the last video started.
  std::string lokacijaVideoReklame;
  void PustiVideoReklame(const std::string& placement);
  // The payout of a watched video of `placement`.
  void OdgledaoVideoReklame(const std::string& placement);
  void UserReceivedReward(const GameAdInfo& slot);
  void AdStateChanged(const GameAdInfo& slot, BaseAd::AdState state);
  // Sound off while a video plays, back on after; the argument is ignored.
  void UgasiZvukZaVideoReklame(const std::string& arg);
  void UpaliZvukZaVideoReklame(const std::string& arg);
  // Less than a whole day since the last video was started.
  static bool VremenskaBlokadaVideoReklama();
  static void SaveVideoPlayDay();
  // Today's bath (Kljuc::kupanje_) or feeding (Kljuc::zdranje_) video counter + 1.
  static void DodajFullWashed1VideoStartovan(bool kupanje);
  // The per-day counters' key suffix: today at midnight, stored form.
  static std::string DanasnjiDan();
  // Counts a paid video; the 1st, 2nd, 6th and 10th are reported within
  // two days of the first launch.
  void DodajNaBrojOdgledanihVidea();
  void LogujZaSegmentacijuJedanVideo();
  void OnUserPaid(const platform::AdValue& value, const std::string& adUnitId, const std::string& response);

  // --- Sharing. The share screens leave the game next: no call-back
  // notifications are planned for that absence.
  void FaceShareSlike(const std::string& path);
  void TwitterShareSlike(const std::string& path);
  void InstagramShareSlike(const std::string& path);
  // The share sheet with a picture of the private data folder attached.
  void DefaultShareSlike(const std::string& arg);
  // The share sheet with the promotion picture; a share that went through
  // pays the share offers.
  void DefaultShareSlikeIzSharePonude();
  void OsveziGaleriju(const std::string&) {}
  void AddWatermark(const std::string&, const std::shared_ptr<engine::Texture2D>&) {}
  // The share text in the player's language and the link to the game.
  static std::string ShareTekst();

  // Share results: the share offers pay the channel's offer.
  void UspesanFacebookShareShop(const std::string&);
  void UspesanTwitterShareShop(const std::string&);
  void UspesanDefaultShareShop(const std::string&);
  void UspesanInstaShareShop(const std::string&);
  void PodesiVremeCekanjaNaUspesanInstaShareIzShopa(const std::string& sekunde);
  void UspesanGoogleInvite(const std::string&);
  void PozoviGoogleInvite() {}

  // --- Scores, rating and store pages.
  void ScoreZaConnect(int score);
  void ScoreZaDrawLines(int score);
  void ScoreZaWatchOut(int score);
  void ScoreZaMajmune(int score);
  void ScoreZaTapTheColor(int score);
  void OtvoriLeaderBoard(int leaderboard);
  void RateTheGame(bool fromSettings);
  void OpenGamePage();
  void MoreGames();
  // Before a platform screen takes the player out of the game.
  void OnemoguciResume();

  // --- Other apps, by package name.
  bool IsAppInstalled(const std::string& bundleID);
  void OpenExtern(const std::string& bundleID);
  // The social-app marks (Kljuc::ImaTwitter, ...) from the package manager.
  void CheckApps();
  void PodesiShopInstalirane() { CheckApps(); }
  // The host's report by app name ("viber", "Facebook", ...).
  void PodesavamAkoImaInstalirane(const std::string& app);
  void PodesavamAkoNemaInstalirane(const std::string& app);
  void VracaNakonProvere(const std::string& arg);
  void OtvoriExternuIgru(const std::string&) {}
  void ProveriKojeEksterneIgriceSuInstalirane(const std::string&) {}

  // --- The host activity's own methods.
  void RazneFunkcije(const std::string& arg);
  void PozoviEclipse(const std::string& imeFunkcije, const std::string& parametar);
  void Toastuj(const std::string&) {}
  std::string GetCurrentVersionName();
  int GetCurrentVersion();

  // --- The microphone permission.
  // Whether it is granted (false without the permissions bridge).
  static bool CheckMicPermision();
  // The living room's entry check: the first dialog when it is missing.
  void ProveriPermisijuMikrofonUlazGlavneScene();
  // "nema": the first dialog, once per run; "drugiEkran": the second one
  // over no other dialog; "bezEkrana" and anything else: nothing.
  void InitCheckedMicPermission(const std::string& s);
  // Asked by the microphone screens.
  void PozoviPermisijuMicrophone();
  // Answers by permission name; "microphone", from the host, starts the
  // game from the first scene's microphone screen.
  void ImaPermisiju(const std::string& permission);
  void NemaPermisiju(const std::string& permission);
  // The host shows the first or second microphone screen ("microphone").
  void PrikaziPrviDijalog(const std::string& koji);
  void PrikaziDrugiDijalog(const std::string& koji);
  void PrikaziMic(const std::string&);
  void PrikaziMicGlavnaScena(const std::string& tekst);
  void MicPermissionStateIOS(const std::string& state);
  void GoToSettingsMicrophone() {}
  void ProveriPermPaStart() {}
  void PozoviPermisijuExternalStorage() {}
  void GoToSettingsExternalStorage() {}
  void ProveriPermisijuExternalStorage() {}

  // --- Camera, screen recording, cloud saves and the version.
  void UpaliPrviKameraPermisijaDijalog(const std::string&);
  void UpaliDrugiKameraPermisijaDijalog(const std::string&);
  void PokreniSelfieSekvencu(const std::string&);
  void ProverioSnimanje(const std::string& tekst);
  void PozoviSnimanje();
  void ZavrsenoSnimanjeVidea(const std::string& tekst);
  void ProveriSnimanje(const std::string&) {}
  // The cloud-file service fetches the slot files into the data folder.
  void SnimiFajloveSaClauda();
  void SnimljeniSuFajloviSaClauda(const std::string&) { ProveriBrojSnimljenihFajlova(); }
  void UspesnoSnimljenoNaClaud(const std::string&);
  void GreskaUSnimanju(const std::string&);
  void NijeDostupanClaud(const std::string&);
  // The installed version code, in decimal; anything else is refused.
  void TrenutnaVerzijaIgre(const std::string& verzija);
  void ProverioUpdate();
  void PodesiRatePodesavanja(const std::string& tekst);
  void PosaljiGodineIPol(int godine, int pol);
  // Counts the save-slot files from where the last count stopped.
  void ProveriBrojSnimljenihFajlova();

  // Scene-loaded handler, with the build index.
  void ucitanaScena(int index);
  engine::Routine CheckBlockedClicksOnSceneStart();
  engine::Routine ProveriInternetVisePutaPoslePauze();
  engine::Routine UspesanInstaShareSaCekanjem();
  engine::Routine PaliDrugiEkranMicPermisija();
  engine::Routine AskMicPermissionCoroutine();

 private:
  // Switches on the loader of the scene shown (the first scene's, else the
  // hub's own); false when there is none.
  bool UpaliLoader();
  void PretplatiNaReklame();
  void OtkaziReklame();
  // The four pending payouts, cleared at each start and after a video that
  // failed or closed without its reward.
  static void OcistiCekanja();
  bool nagradaZaVideo_ = false;
  void PrikaziMikrofonEkran(bool drugi);
  void ObjaviScore(int leaderboard, int score);
};
