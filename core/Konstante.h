#pragma once
// The game's shared state: flags and numbers that scenes, rooms and screens
// leave for each other, a few fixed tables and the remote switches. Nothing
// here is stored; every field takes its default once per process and keeps
// its last value across scene loads. Values that outlive the process live in
// the preferences and are copied in by their owners.
#include <memory>
#include <string>
#include <vector>

#include "care/NativeButtonSpavaca.h"
#include "engine/base/Math.h"
#include "engine/core/Event.h"

class Konstante {
 public:
  enum class TipStora { GooglePlay = 0, Amazon = 1, Samsung = 2, iOS = 3, Windows = 4, GooglePlayPro = 5, iOSPRO = 6 };
  // What unlocks an item.
  enum class DayType {
    Default = 0, Day5 = 1, Day10 = 2, Day15 = 3, Day20 = 4, Day25 = 5, Day30 = 6,
    Chest1 = 7, Chest2 = 8, Chest3 = 9, ColecctStones = 10, InstallGame1 = 11, InstallGame2 = 12,
    StickerCollection1 = 13, StickerCollection2 = 14, StickerCollection3 = 15, StickerCollection4 = 16,
    StickerCollection5 = 17, WatchVideo = 18, Diamonds = 19
  };
  enum class micPermissionState { Allowed = 0, Denied = 1, Undeterment = 2 };

  // A dialog registers its fixed name when shown and removes it when hidden;
  // rooms ignore taps while any name is registered (dialogActive).
  static void ActivateDialog(const std::string& dialog);
  // Removes every entry equal to `dialog` ignoring case.
  static void DeactivateDialog(const std::string& dialog);

  // Every field back to its start value (process start, and the engine's
  // process reset for tests).
  static void ResetToDefaults();

  // Scene and room navigation.
  static inline int kojaSoba;
  static inline int prethodnaSoba;
  static inline int sceneToLoadIndex;
  static inline engine::Event<> sceneChangeStart;
  static inline bool izMiniIgrica;
  static inline bool BioUManikir;
  static inline bool uPranjeZubaJe;
  static inline bool prviputMainScene;
  static inline bool RasteSad;
  static inline bool toTiredIzMiniGames;

  // Input blocks and open dialogs.
  static inline bool blockAllClicks;
  static inline bool zabranaKlika;
  static inline bool dialogActive;
  static inline std::vector<std::string> activeDialogs;
  static inline bool drawerActive;
  static inline bool NativeInterstitialDialogOn;
  static inline bool prikazanNativeInterstitial;
  static inline bool mazisAvatara;
  static inline bool levelUpAktivan;
  static inline bool animacijaLevelUpUToku;

  // The cat and her needs.
  static inline bool smorenJe;
  static inline bool gladanJe;
  static inline bool pishkiMuSe;
  static inline bool umoranJe;
  static inline bool prljavJe;
  static inline bool prljaviZubi;
  static inline bool spavaAvatar;
  static inline bool uSpavacojSobi;
  static inline bool upravoOpran;
  static inline int vremePovecanjaSpavanja1;
  static inline int konacnoVremePovecanjaSpavanja;
  static inline int brojDijamanataZaBudjenje;
  static inline float BellyBlendShapeWeight;
  static inline bool aktivanBubble;
  static inline bool uSobuZaMuzikuJe;
  static inline bool dressUpSobaAktivna;
  static inline bool aktivanDailyReward;
  static inline bool blokirajPaljenjeKamereZbogSnimanja;
  static inline bool promenioOutFit;
  static inline bool promenioDecorSobe;
  static inline bool posleLevelUp;

  // Progress and economy.
  static inline int level;
  static inline int maksimalniLevel;
  static inline int brojKoina;
  static inline int brojDijamanata;
  static inline int cenaNivoaUDijamantima;
  static inline int cenaDijamantaUKoinima;
  static inline int brojDijamantaZaTrade;
  static inline int brojKoinaKojiFaleDoCene;
  static inline int brojDijamanataZaUnlockNow;
  static inline bool omoguciLevelUpPosleTutorijala;
  static inline bool FirstTimeUser;

  // Shop tables (fixed).
  static inline std::vector<int> dobitakCoinShop;
  static inline std::vector<int> cenaKoinaUDijamantima;
  static inline std::vector<int> ceneKovcezi;
  static inline std::vector<char> numpadFigures;
  static inline std::vector<std::string> paketiEksternihIgara;

  // Wardrobe display orders: position -> element index.
  static inline std::vector<int> displayOrderOci;
  static inline std::vector<int> displayOrderKrzna;
  static inline std::vector<int> displayOrderKostimi;
  static inline std::vector<int> displayOrderOutfiti;
  static inline std::vector<int> displayOrderNaocare;
  static inline std::vector<int> displayOrderKapeKose;
  static inline std::vector<int> displayOrderMaske;

  // Cat-model pose tables: position, scale, rotation per belly size 1..6.
  static inline engine::Vector3 pozModela1;
  static inline engine::Vector3 pozModela2;
  static inline engine::Vector3 pozModela3;
  static inline engine::Vector3 pozModela4;
  static inline engine::Vector3 pozModela5;
  static inline engine::Vector3 pozModela6;
  static inline engine::Vector3 velModela1;
  static inline engine::Vector3 velModela2;
  static inline engine::Vector3 velModela3;
  static inline engine::Vector3 velModela4;
  static inline engine::Vector3 velModela5;
  static inline engine::Vector3 velModela6;
  static inline engine::Vector3 rotModela1;
  static inline engine::Vector3 rotModela2;
  static inline engine::Vector3 rotModela3;
  static inline engine::Vector3 rotModela4;
  static inline engine::Vector3 rotModela5;
  static inline engine::Vector3 rotModela6;
  static inline engine::Vector3 pozModelaKuh1;
  static inline engine::Vector3 pozModelaKuh2;
  static inline engine::Vector3 pozModelaKuh3;
  static inline engine::Vector3 pozModelaKuh4;
  static inline engine::Vector3 pozModelaKuh5;
  static inline engine::Vector3 pozModelaKuh6;
  static inline engine::Vector3 velModelaKuh1;
  static inline engine::Vector3 velModelaKuh2;
  static inline engine::Vector3 velModelaKuh3;
  static inline engine::Vector3 velModelaKuh4;
  static inline engine::Vector3 velModelaKuh5;
  static inline engine::Vector3 velModelaKuh6;
  static inline engine::Vector3 rotModelaKuh1;
  static inline engine::Vector3 rotModelaKuh2;
  static inline engine::Vector3 rotModelaKuh3;
  static inline engine::Vector3 rotModelaKuh4;
  static inline engine::Vector3 rotModelaKuh5;
  static inline engine::Vector3 rotModelaKuh6;
  static inline engine::Vector3 pozModelaKup1;
  static inline engine::Vector3 pozModelaKup2;
  static inline engine::Vector3 pozModelaKup3;
  static inline engine::Vector3 pozModelaKup4;
  static inline engine::Vector3 pozModelaKup5;
  static inline engine::Vector3 pozModelaKup6;
  static inline engine::Vector3 velModelaKup1;
  static inline engine::Vector3 velModelaKup2;
  static inline engine::Vector3 velModelaKup3;
  static inline engine::Vector3 velModelaKup4;
  static inline engine::Vector3 velModelaKup5;
  static inline engine::Vector3 velModelaKup6;
  static inline engine::Vector3 rotModelaKup1;
  static inline engine::Vector3 rotModelaKup2;
  static inline engine::Vector3 rotModelaKup3;
  static inline engine::Vector3 rotModelaKup4;
  static inline engine::Vector3 rotModelaKup5;
  static inline engine::Vector3 rotModelaKup6;
  static inline engine::Vector3 pozModelaSpav1;
  static inline engine::Vector3 pozModelaSpav2;
  static inline engine::Vector3 pozModelaSpav3;
  static inline engine::Vector3 pozModelaSpav4;
  static inline engine::Vector3 pozModelaSpav5;
  static inline engine::Vector3 pozModelaSpav6;
  static inline engine::Vector3 velModelaSpav1;
  static inline engine::Vector3 velModelaSpav2;
  static inline engine::Vector3 velModelaSpav3;
  static inline engine::Vector3 velModelaSpav4;
  static inline engine::Vector3 velModelaSpav5;
  static inline engine::Vector3 velModelaSpav6;
  static inline engine::Vector3 rotModelaSpav1;
  static inline engine::Vector3 rotModelaSpav2;
  static inline engine::Vector3 rotModelaSpav3;
  static inline engine::Vector3 rotModelaSpav4;
  static inline engine::Vector3 rotModelaSpav5;
  static inline engine::Vector3 rotModelaSpav6;
  static inline engine::Vector3 pozModelaTusiranje1;
  static inline engine::Vector3 pozModelaTusiranje2;
  static inline engine::Vector3 pozModelaTusiranje3;
  static inline engine::Vector3 pozModelaTusiranje4;
  static inline engine::Vector3 pozModelaTusiranje5;
  static inline engine::Vector3 pozModelaTusiranje6;
  static inline engine::Vector3 velModelaTusiranje1;
  static inline engine::Vector3 velModelaTusiranje2;
  static inline engine::Vector3 velModelaTusiranje3;
  static inline engine::Vector3 velModelaTusiranje4;
  static inline engine::Vector3 velModelaTusiranje5;
  static inline engine::Vector3 velModelaTusiranje6;
  static inline engine::Vector3 rotModelaTusiranje1;
  static inline engine::Vector3 rotModelaTusiranje2;
  static inline engine::Vector3 rotModelaTusiranje3;
  static inline engine::Vector3 rotModelaTusiranje4;
  static inline engine::Vector3 rotModelaTusiranje5;
  static inline engine::Vector3 rotModelaTusiranje6;
  // The shower's upper position family has no values of its own yet (all zero).
  static inline engine::Vector3 pozModelaTusiranjeGore1;
  static inline engine::Vector3 pozModelaTusiranjeGore2;
  static inline engine::Vector3 pozModelaTusiranjeGore3;
  static inline engine::Vector3 pozModelaTusiranjeGore4;
  static inline engine::Vector3 pozModelaTusiranjeGore5;
  static inline engine::Vector3 pozModelaTusiranjeGore6;
  static inline engine::Vector3 pozModelaPisanje1;
  static inline engine::Vector3 pozModelaPisanje2;
  static inline engine::Vector3 pozModelaPisanje3;
  static inline engine::Vector3 pozModelaPisanje4;
  static inline engine::Vector3 pozModelaPisanje5;
  static inline engine::Vector3 pozModelaPisanje6;
  static inline engine::Vector3 velModelaPisanje1;
  static inline engine::Vector3 velModelaPisanje2;
  static inline engine::Vector3 velModelaPisanje3;
  static inline engine::Vector3 velModelaPisanje4;
  static inline engine::Vector3 velModelaPisanje5;
  static inline engine::Vector3 velModelaPisanje6;
  static inline engine::Vector3 rotModelaPisanje1;
  static inline engine::Vector3 rotModelaPisanje2;
  static inline engine::Vector3 rotModelaPisanje3;
  static inline engine::Vector3 rotModelaPisanje4;
  static inline engine::Vector3 rotModelaPisanje5;
  static inline engine::Vector3 rotModelaPisanje6;
  static inline engine::Vector3 pozModelaSranje1;
  static inline engine::Vector3 pozModelaSranje2;
  static inline engine::Vector3 pozModelaSranje3;
  static inline engine::Vector3 pozModelaSranje4;
  static inline engine::Vector3 pozModelaSranje5;
  static inline engine::Vector3 pozModelaSranje6;
  static inline engine::Vector3 velModelaSranje1;
  static inline engine::Vector3 velModelaSranje2;
  static inline engine::Vector3 velModelaSranje3;
  static inline engine::Vector3 velModelaSranje4;
  static inline engine::Vector3 velModelaSranje5;
  static inline engine::Vector3 velModelaSranje6;
  static inline engine::Vector3 rotModelaSranje1;
  static inline engine::Vector3 rotModelaSranje2;
  static inline engine::Vector3 rotModelaSranje3;
  static inline engine::Vector3 rotModelaSranje4;
  static inline engine::Vector3 rotModelaSranje5;
  static inline engine::Vector3 rotModelaSranje6;
  static inline engine::Vector3 pozModelaPosleNuzde1;
  static inline engine::Vector3 pozModelaPosleNuzde2;
  static inline engine::Vector3 pozModelaPosleNuzde3;
  static inline engine::Vector3 pozModelaPosleNuzde4;
  static inline engine::Vector3 pozModelaPosleNuzde5;
  static inline engine::Vector3 pozModelaPosleNuzde6;
  static inline engine::Vector3 velModelaPosleNuzde1;
  static inline engine::Vector3 velModelaPosleNuzde2;
  static inline engine::Vector3 velModelaPosleNuzde3;
  static inline engine::Vector3 velModelaPosleNuzde4;
  static inline engine::Vector3 velModelaPosleNuzde5;
  static inline engine::Vector3 velModelaPosleNuzde6;
  static inline engine::Vector3 rotModelaPosleNuzde1;
  static inline engine::Vector3 rotModelaPosleNuzde2;
  static inline engine::Vector3 rotModelaPosleNuzde3;
  static inline engine::Vector3 rotModelaPosleNuzde4;
  static inline engine::Vector3 rotModelaPosleNuzde5;
  static inline engine::Vector3 rotModelaPosleNuzde6;
  static inline engine::Vector3 pozModelaPranjeZuba;
  static inline engine::Vector3 velModelaPranjeZuba;
  static inline engine::Vector3 rotModelaPranjeZuba;
  static inline engine::Vector3 pozModelaDressUp;
  static inline engine::Vector3 velModelaDressUp;
  static inline engine::Vector3 pozSlusalicaZaVelicinu1;
  static inline engine::Vector3 velSlusalicaZaVelicinu1;
  static inline engine::Vector3 rotSlusalicaZaVelicinu1;
  static inline engine::Vector3 pozSlusalicaZaVelicinu2;
  static inline engine::Vector3 velSlusalicaZaVelicinu2;
  static inline engine::Vector3 rotSlusalicaZaVelicinu2;
  static inline engine::Vector3 pozSlusalicaZaVelicinu3;
  static inline engine::Vector3 velSlusalicaZaVelicinu3;
  static inline engine::Vector3 rotSlusalicaZaVelicinu3;
  static inline engine::Vector3 pozSlusalicaZaVelicinu4;
  static inline engine::Vector3 velSlusalicaZaVelicinu4;
  static inline engine::Vector3 rotSlusalicaZaVelicinu4;
  static inline engine::Vector3 pozSlusalicaZaVelicinu5;
  static inline engine::Vector3 velSlusalicaZaVelicinu5;
  static inline engine::Vector3 rotSlusalicaZaVelicinu5;
  static inline engine::Vector3 pozSlusalicaZaVelicinu6;
  static inline engine::Vector3 velSlusalicaZaVelicinu6;
  static inline engine::Vector3 rotSlusalicaZaVelicinu6;

  // Where the coin shop was opened from.
  static inline bool shopIzDressUp;
  static inline bool shopIzDnevne;
  static inline bool shopIzKuhinje;
  static inline bool shopIzKupatila;
  static inline bool shopIzSpavace;
  static inline bool shopIzFrizidera;
  static inline bool vratiMeNaDijalogSpavanja;
  static inline bool upaliShopIzBojanke;
  static inline bool upaliShopIzStikera;
  static inline bool upaliShopIzManikira;
  static inline bool coinsShop;
  static inline bool diamondsShop;
  static inline int kojiEkranOtvoritiGameStone;
  static inline bool upaliDnevnenagradeEkran;

  // Mini-games and colouring.
  static inline bool odigraoMiniIgricu;
  static inline float vremePaljenjaMiniIgrice;
  static inline bool poceoMiniIgricu;
  static inline bool igraoBojankice;
  static inline float vremePaljenjaBojankice;
  static inline bool namestioDragulje;
  static inline int brojacPartijaMiniGames;
  static inline bool pustenVideoIzMiniIgrica;

  // Ads and remote switches.
  static inline bool ingame_ads_onoff;
  static inline bool native_bubble_ads_onoff;
  static inline bool cross_promo_bubble_ads_onoff;
  static inline bool native_int_button_ads_onoff;
  static inline bool ad_lvl_up_native;
  static inline bool ad_sleep_native;
  static inline bool ad_makeup_native;
  static inline bool ad_shower_native;
  static inline bool ad_teeth_native;
  static inline bool ad_ulaz_native;
  static inline bool ad_minigame_native;
  static inline bool ad_minigame_native_AB;
  static inline bool ad_dailybonus_native;
  static inline bool native_minigames;
  static inline std::string newNativeTypeLiving;
  static inline std::string newNativeTypeBedroom;
  static inline std::string newNativeTypeAB;
  static inline bool userIsChurn;
  static inline bool highLtvDevice;
  static inline std::string countryType;
  static inline bool userFromGDPRcountries;
  static inline bool hasAdInMoAds;
  static inline engine::Event<> AdInMoRefresh;
  static inline engine::Event<> standardnativeAdLoaded;
  static inline bool imaVideoReklame;
  static inline bool imaInterstitial;
  static inline bool imaNativeBubble;
  static inline std::string adtitleFace;
  static inline std::string adDescription;
  static inline std::string adAdChoiceUrl;
  static inline std::string adCalltoActionFace;
  static inline std::string logStringForNativeAdClickLocation;
  static inline bool logNativeAdClickLocation;
  static inline bool pustenVideoZaDressUp;
  static inline bool pustenVideoZaHranu;
  static inline bool pustenVideoZaDoubleReward;
  static inline bool pustenVideoZaSkipSleep;
  static inline std::shared_ptr<engine::Event<NativeButtonSpavaca::PozicijaNativeBtnSpavaca>> prilagodiPozicijuNativeBtnSpavaca;
  static inline std::shared_ptr<engine::Event<bool>> animacijaPremotavanja;

  // Device, settings and sound.
  static inline bool MasterSoundSwitch;
  static inline bool muzika;
  static inline bool notifDozvojene;
  static inline bool moguNotifikacije;
  static inline bool testLocalNotifications;
  static inline bool ImaNet;
  static inline TipStora tipStora;
  static inline std::string defaultJezik;
  static inline std::string versionTest;
  static inline int trenutnaVerzijaIgre;
  static inline bool imaUpdate;
  static inline bool upaliVolumeEkran;
  static inline bool upaliMicPermEkranUMain;
  static inline bool upaliMikrofonGlavnaScena;
  static inline bool upaljenMikrofonEkranGlavnaScena;
  static inline bool micPermissionRequested;
  static inline micPermissionState currentMicPermissionState;
  static inline bool noviRate;
  static inline bool podrzanoSnimanje;
  static inline bool prijavljenNaGoogle;
  static inline bool imaSaveGame;
  static inline bool updateLog;
};
