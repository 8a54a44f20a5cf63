#include "core/Konstante.h"

#include <algorithm>
#include <numeric>

#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/values/Text.h"

namespace {
using k = Konstante;

std::vector<int> Ascending(int n) {
  std::vector<int> v(n);
  std::iota(v.begin(), v.end(), 0);
  return v;
}
}  // namespace

void Konstante::ActivateDialog(const std::string& dialog) {
  activeDialogs.push_back(dialog);
  dialogActive = true;
}

void Konstante::DeactivateDialog(const std::string& dialog) {
  std::erase_if(activeDialogs, [&](const std::string& d) { return engine::Text::EqualsIgnoreCase(d, dialog); });
  if (activeDialogs.empty()) dialogActive = false;
}

void Konstante::ResetToDefaults() {
  // Scene and room navigation
  k::kojaSoba = 0;
  k::prethodnaSoba = 0;
  k::sceneToLoadIndex = 0;
  k::sceneChangeStart.Clear();
  k::izMiniIgrica = false;
  k::BioUManikir = false;
  k::uPranjeZubaJe = false;
  k::prviputMainScene = true;
  k::RasteSad = false;
  k::toTiredIzMiniGames = false;
  // Input blocks and open dialogs
  k::blockAllClicks = false;
  k::zabranaKlika = false;
  k::dialogActive = false;
  k::activeDialogs = {};
  k::drawerActive = false;
  k::NativeInterstitialDialogOn = false;
  k::prikazanNativeInterstitial = false;
  k::mazisAvatara = false;
  k::levelUpAktivan = false;
  k::animacijaLevelUpUToku = false;
  // The cat and her needs
  k::smorenJe = false;
  k::gladanJe = false;
  k::pishkiMuSe = false;
  k::umoranJe = false;
  k::prljavJe = false;
  k::prljaviZubi = false;
  k::spavaAvatar = false;
  k::uSpavacojSobi = false;
  k::upravoOpran = false;
  k::vremePovecanjaSpavanja1 = 9;
  k::konacnoVremePovecanjaSpavanja = 9;
  k::brojDijamanataZaBudjenje = 1;
  k::BellyBlendShapeWeight = 60;
  k::aktivanBubble = false;
  k::uSobuZaMuzikuJe = false;
  k::dressUpSobaAktivna = false;
  k::aktivanDailyReward = false;
  k::blokirajPaljenjeKamereZbogSnimanja = false;
  k::promenioOutFit = false;
  k::promenioDecorSobe = false;
  k::posleLevelUp = false;
  // Progress and economy
  k::level = 1;
  k::maksimalniLevel = 30;
  k::brojKoina = 100;
  k::brojDijamanata = 100;
  k::cenaNivoaUDijamantima = 6;
  k::cenaDijamantaUKoinima = 80;
  k::brojDijamantaZaTrade = 0;
  k::brojKoinaKojiFaleDoCene = 0;
  k::brojDijamanataZaUnlockNow = 0;
  k::omoguciLevelUpPosleTutorijala = false;
  k::FirstTimeUser = false;
  // Shop tables (fixed)
  k::dobitakCoinShop = {25000, 200, 4000, 10000, 20000, 40000, 100000};
  k::cenaKoinaUDijamantima = {50, 50, 125, 250, 500, 1250, 5000};
  k::ceneKovcezi = {200, 500, 1200};
  k::numpadFigures = {'1', '2', '3', 'A', 'B', 'C', 'D', 'E', 'F', 'G'};
  k::paketiEksternihIgara = {"com.purrnova.puzzles", "com.purrnova.bakery"};
  // Wardrobe display orders: position -> element index
  k::displayOrderOci = {1, 3, 5, 7, 9, 11, 13, 2, 4, 6, 0, 8, 10, 12, 14};
  k::displayOrderKrzna = Ascending(7);
  k::displayOrderKostimi = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 10, 11, 12, 13, 14, 15};
  k::displayOrderOutfiti = {0, 1, 29, 2, 23, 3, 4, 5, 6, 25, 7, 8, 30, 9, 10, 27, 11, 12, 24, 13, 26, 14, 15, 31, 16, 17, 28, 18, 19, 20, 21, 22};
  k::displayOrderNaocare = Ascending(20);
  k::displayOrderKapeKose = Ascending(17);
  k::displayOrderMaske = Ascending(21);
  // Cat-model pose tables: position, scale, rotation per belly size 1..6
  k::pozModela1 = {0.0f, -1.031f, 0.49f};
  k::pozModela2 = {0.0f, -1.031f, 0.49f};
  k::pozModela3 = {0.0f, -1.031f, 0.49f};
  k::pozModela4 = {0.0f, -1.031f, 0.49f};
  k::pozModela5 = {0.0f, -1.031f, 0.49f};
  k::pozModela6 = {0.0f, -1.031f, 0.49f};
  k::velModela1 = {1.8f, 1.8f, 1.8f};
  k::velModela2 = {1.8f, 1.8f, 1.8f};
  k::velModela3 = {1.8f, 1.8f, 1.8f};
  k::velModela4 = {1.8f, 1.8f, 1.8f};
  k::velModela5 = {1.8f, 1.8f, 1.8f};
  k::velModela6 = {1.8f, 1.8f, 1.8f};
  k::rotModela1 = {2.25f, -180.0f, 0.0f};
  k::rotModela2 = {2.25f, -180.0f, 0.0f};
  k::rotModela3 = {2.25f, -180.0f, 0.0f};
  k::rotModela4 = {2.25f, -180.0f, 0.0f};
  k::rotModela5 = {2.25f, -180.0f, 0.0f};
  k::rotModela6 = {2.25f, -180.0f, 0.0f};
  k::pozModelaKuh1 = {0.01f, -0.19f, -0.03f};
  k::pozModelaKuh2 = {0.01f, -0.19f, -0.03f};
  k::pozModelaKuh3 = {0.01f, -0.19f, -0.03f};
  k::pozModelaKuh4 = {0.01f, -0.19f, -0.03f};
  k::pozModelaKuh5 = {0.01f, -0.19f, -0.03f};
  k::pozModelaKuh6 = {0.01f, -0.19f, -0.03f};
  k::velModelaKuh1 = {0.9f, 0.9f, 0.9f};
  k::velModelaKuh2 = {0.9f, 0.9f, 0.9f};
  k::velModelaKuh3 = {0.9f, 0.9f, 0.9f};
  k::velModelaKuh4 = {0.9f, 0.9f, 0.9f};
  k::velModelaKuh5 = {0.9f, 0.9f, 0.9f};
  k::velModelaKuh6 = {0.9f, 0.9f, 0.9f};
  k::rotModelaKuh1 = {8.0f, 180.0f, 0.0f};
  k::rotModelaKuh2 = {8.0f, 180.0f, 0.0f};
  k::rotModelaKuh3 = {8.0f, 180.0f, 0.0f};
  k::rotModelaKuh4 = {8.0f, 180.0f, 0.0f};
  k::rotModelaKuh5 = {8.0f, 180.0f, 0.0f};
  k::rotModelaKuh6 = {8.0f, 180.0f, 0.0f};
  k::pozModelaKup1 = {0.046f, 0.049f, -0.18f};
  k::pozModelaKup2 = {0.046f, 0.049f, -0.18f};
  k::pozModelaKup3 = {0.046f, 0.049f, -0.18f};
  k::pozModelaKup4 = {0.046f, 0.049f, -0.18f};
  k::pozModelaKup5 = {0.046f, 0.049f, -0.18f};
  k::pozModelaKup6 = {0.046f, 0.049f, -0.18f};
  k::velModelaKup1 = {0.29f, 0.29f, 0.29f};
  k::velModelaKup2 = {0.29f, 0.29f, 0.29f};
  k::velModelaKup3 = {0.29f, 0.29f, 0.29f};
  k::velModelaKup4 = {0.29f, 0.29f, 0.29f};
  k::velModelaKup5 = {0.29f, 0.29f, 0.29f};
  k::velModelaKup6 = {0.29f, 0.29f, 0.29f};
  k::rotModelaKup1 = {0.0f, -180.0f, 0.0f};
  k::rotModelaKup2 = {0.0f, -180.0f, 0.0f};
  k::rotModelaKup3 = {0.0f, -180.0f, 0.0f};
  k::rotModelaKup4 = {0.0f, 180.0f, 0.0f};
  k::rotModelaKup5 = {0.0f, -180.0f, 0.0f};
  k::rotModelaKup6 = {0.0f, -180.0f, 0.0f};
  k::pozModelaSpav1 = {0.0109024f, -0.112f, 0.1352f};
  k::pozModelaSpav2 = {0.0109024f, -0.112f, 0.1352f};
  k::pozModelaSpav3 = {0.0109024f, -0.112f, 0.1352f};
  k::pozModelaSpav4 = {0.0109024f, -0.112f, 0.1352f};
  k::pozModelaSpav5 = {0.0109024f, -0.112f, 0.1352f};
  k::pozModelaSpav6 = {0.0109024f, -0.112f, 0.1352f};
  k::velModelaSpav1 = {0.3f, 0.3f, 0.3f};
  k::velModelaSpav2 = {0.3f, 0.3f, 0.3f};
  k::velModelaSpav3 = {0.3f, 0.3f, 0.3f};
  k::velModelaSpav4 = {0.3f, 0.3f, 0.3f};
  k::velModelaSpav5 = {0.3f, 0.3f, 0.3f};
  k::velModelaSpav6 = {0.3f, 0.3f, 0.3f};
  k::rotModelaSpav1 = {4.0f, -180.0f, 0.0f};
  k::rotModelaSpav2 = {4.0f, -180.0f, 0.0f};
  k::rotModelaSpav3 = {4.0f, -180.0f, 0.0f};
  k::rotModelaSpav4 = {4.0f, -180.0f, 0.0f};
  k::rotModelaSpav5 = {4.0f, -180.0f, 0.0f};
  k::rotModelaSpav6 = {4.0f, -180.0f, 0.0f};
  k::pozModelaTusiranje1 = {1.4f, -53.1f, 120.6f};
  k::pozModelaTusiranje2 = {1.4f, -53.1f, 120.6f};
  k::pozModelaTusiranje3 = {1.4f, -53.1f, 120.6f};
  k::pozModelaTusiranje4 = {1.4f, -53.1f, 120.6f};
  k::pozModelaTusiranje5 = {1.4f, -53.1f, 120.6f};
  k::pozModelaTusiranje6 = {1.4f, -53.1f, 120.6f};
  k::velModelaTusiranje1 = {45.2f, 45.2f, 45.2f};
  k::velModelaTusiranje2 = {45.2f, 45.2f, 45.2f};
  k::velModelaTusiranje3 = {45.2f, 45.2f, 45.2f};
  k::velModelaTusiranje4 = {45.2f, 45.2f, 45.2f};
  k::velModelaTusiranje5 = {45.2f, 45.2f, 45.2f};
  k::velModelaTusiranje6 = {45.2f, 45.2f, 45.2f};
  k::rotModelaTusiranje1 = {0.0f, -180.0f, 0.0f};
  k::rotModelaTusiranje2 = {0.0f, -180.0f, 0.0f};
  k::rotModelaTusiranje3 = {0.0f, -180.0f, 0.0f};
  k::rotModelaTusiranje4 = {0.0f, -180.0f, 0.0f};
  k::rotModelaTusiranje5 = {0.0f, -180.0f, 0.0f};
  k::rotModelaTusiranje6 = {0.0f, -180.0f, 0.0f};
  k::pozModelaTusiranjeGore1 = {};
  k::pozModelaTusiranjeGore2 = {};
  k::pozModelaTusiranjeGore3 = {};
  k::pozModelaTusiranjeGore4 = {};
  k::pozModelaTusiranjeGore5 = {};
  k::pozModelaTusiranjeGore6 = {};
  k::pozModelaPisanje1 = {0.0152f, 0.0047f, 0.0228f};
  k::pozModelaPisanje2 = {0.0152f, 0.0047f, 0.0228f};
  k::pozModelaPisanje3 = {0.0152f, 0.0047f, 0.0228f};
  k::pozModelaPisanje4 = {0.0152f, 0.0047f, 0.0228f};
  k::pozModelaPisanje5 = {0.0152f, 0.0047f, 0.0228f};
  k::pozModelaPisanje6 = {0.0152f, 0.0047f, 0.0228f};
  k::velModelaPisanje1 = {0.185f, 0.185f, 0.185f};
  k::velModelaPisanje2 = {0.185f, 0.185f, 0.185f};
  k::velModelaPisanje3 = {0.185f, 0.185f, 0.185f};
  k::velModelaPisanje4 = {0.185f, 0.185f, 0.185f};
  k::velModelaPisanje5 = {0.185f, 0.185f, 0.185f};
  k::velModelaPisanje6 = {0.185f, 0.185f, 0.185f};
  k::rotModelaPisanje1 = {-5.0f, -180.0f, 0.0f};
  k::rotModelaPisanje2 = {-5.0f, -180.0f, 0.0f};
  k::rotModelaPisanje3 = {-5.0f, -180.0f, 0.0f};
  k::rotModelaPisanje4 = {-5.0f, -180.0f, 0.0f};
  k::rotModelaPisanje5 = {-5.0f, -180.0f, 0.0f};
  k::rotModelaPisanje6 = {-5.0f, -180.0f, 0.0f};
  k::pozModelaSranje1 = {0.017f, 0.03498f, 0.0228f};
  k::pozModelaSranje2 = {0.017f, 0.03498f, 0.0228f};
  k::pozModelaSranje3 = {0.017f, 0.03498f, 0.0228f};
  k::pozModelaSranje4 = {0.017f, 0.03498f, 0.0228f};
  k::pozModelaSranje5 = {0.017f, 0.03498f, 0.0228f};
  k::pozModelaSranje6 = {0.017f, 0.03498f, 0.0228f};
  k::velModelaSranje1 = {0.2f, 0.2f, 0.2f};
  k::velModelaSranje2 = {0.2f, 0.2f, 0.2f};
  k::velModelaSranje3 = {0.2f, 0.2f, 0.2f};
  k::velModelaSranje4 = {0.2f, 0.2f, 0.2f};
  k::velModelaSranje5 = {0.2f, 0.2f, 0.2f};
  k::velModelaSranje6 = {0.2f, 0.2f, 0.2f};
  k::rotModelaSranje1 = {6.0f, -180.0f, 0.0f};
  k::rotModelaSranje2 = {6.0f, -180.0f, 0.0f};
  k::rotModelaSranje3 = {6.0f, -180.0f, 0.0f};
  k::rotModelaSranje4 = {6.0f, -180.0f, 0.0f};
  k::rotModelaSranje5 = {6.0f, -180.0f, 0.0f};
  k::rotModelaSranje6 = {6.0f, -180.0f, 0.0f};
  k::pozModelaPosleNuzde1 = {0.021f, 0.0023f, -0.0712f};
  k::pozModelaPosleNuzde2 = {0.021f, 0.0023f, -0.0712f};
  k::pozModelaPosleNuzde3 = {0.021f, 0.0023f, -0.0712f};
  k::pozModelaPosleNuzde4 = {0.021f, 0.0023f, -0.0712f};
  k::pozModelaPosleNuzde5 = {0.021f, 0.0023f, -0.0712f};
  k::pozModelaPosleNuzde6 = {0.021f, 0.0023f, -0.0712f};
  k::velModelaPosleNuzde1 = {0.2f, 0.2f, 0.2f};
  k::velModelaPosleNuzde2 = {0.2f, 0.2f, 0.2f};
  k::velModelaPosleNuzde3 = {0.2f, 0.2f, 0.2f};
  k::velModelaPosleNuzde4 = {0.2f, 0.2f, 0.2f};
  k::velModelaPosleNuzde5 = {0.2f, 0.2f, 0.2f};
  k::velModelaPosleNuzde6 = {0.2f, 0.2f, 0.2f};
  k::rotModelaPosleNuzde1 = {-3.0f, -180.0f, 0.0f};
  k::rotModelaPosleNuzde2 = {-3.0f, -180.0f, 0.0f};
  k::rotModelaPosleNuzde3 = {-3.0f, -180.0f, 0.0f};
  k::rotModelaPosleNuzde4 = {-3.0f, -180.0f, 0.0f};
  k::rotModelaPosleNuzde5 = {-3.0f, -180.0f, 0.0f};
  k::rotModelaPosleNuzde6 = {-3.0f, -180.0f, 0.0f};
  k::pozModelaPranjeZuba = {100.0f, -30.0f, 21.15f};
  k::velModelaPranjeZuba = {50.0f, 50.0f, 50.0f};
  k::rotModelaPranjeZuba = {5.0f, -180.0f, 0.0f};
  k::pozModelaDressUp = {0.0f, -1.25f, 1.0f};
  k::velModelaDressUp = {1.6f, 1.6f, 1.6f};
  k::pozSlusalicaZaVelicinu1 = {0.004f, 0.019f, -0.049f};
  k::velSlusalicaZaVelicinu1 = {0.5f, 0.5f, 0.5f};
  k::rotSlusalicaZaVelicinu1 = {};
  k::pozSlusalicaZaVelicinu2 = {0.0012f, 0.0259f, -0.0408f};
  k::velSlusalicaZaVelicinu2 = {0.6f, 0.6f, 0.6f};
  k::rotSlusalicaZaVelicinu2 = {};
  k::pozSlusalicaZaVelicinu3 = {0.0011f, 0.0134f, -0.0474f};
  k::velSlusalicaZaVelicinu3 = {0.7f, 0.7f, 0.7f};
  k::rotSlusalicaZaVelicinu3 = {};
  k::pozSlusalicaZaVelicinu4 = {0.0011f, 0.0134f, -0.0474f};
  k::velSlusalicaZaVelicinu4 = {0.8f, 0.8f, 0.8f};
  k::rotSlusalicaZaVelicinu4 = {};
  k::pozSlusalicaZaVelicinu5 = {0.0011f, 0.0134f, -0.0474f};
  k::velSlusalicaZaVelicinu5 = {0.9f, 0.9f, 0.9f};
  k::rotSlusalicaZaVelicinu5 = {};
  k::pozSlusalicaZaVelicinu6 = {0.0f, 0.0f, 0.0f};
  k::velSlusalicaZaVelicinu6 = {1.0f, 1.0f, 1.0f};
  k::rotSlusalicaZaVelicinu6 = {};
  // Where the coin shop was opened from
  k::shopIzDressUp = false;
  k::shopIzDnevne = false;
  k::shopIzKuhinje = false;
  k::shopIzKupatila = false;
  k::shopIzSpavace = false;
  k::shopIzFrizidera = false;
  k::vratiMeNaDijalogSpavanja = false;
  k::upaliShopIzBojanke = false;
  k::upaliShopIzStikera = false;
  k::upaliShopIzManikira = false;
  k::coinsShop = false;
  k::diamondsShop = false;
  k::kojiEkranOtvoritiGameStone = 0;
  k::upaliDnevnenagradeEkran = false;
  // Mini-games and colouring
  k::odigraoMiniIgricu = false;
  k::vremePaljenjaMiniIgrice = 0;
  k::poceoMiniIgricu = false;
  k::igraoBojankice = false;
  k::vremePaljenjaBojankice = 0;
  k::namestioDragulje = false;
  k::brojacPartijaMiniGames = 0;
  k::pustenVideoIzMiniIgrica = false;
  // Ads and remote switches
  k::ingame_ads_onoff = false;
  k::native_bubble_ads_onoff = false;
  k::cross_promo_bubble_ads_onoff = false;
  k::native_int_button_ads_onoff = false;
  k::ad_lvl_up_native = false;
  k::ad_sleep_native = false;
  k::ad_makeup_native = false;
  k::ad_shower_native = false;
  k::ad_teeth_native = false;
  k::ad_ulaz_native = false;
  k::ad_minigame_native = false;
  k::ad_minigame_native_AB = false;
  k::ad_dailybonus_native = false;
  k::native_minigames = false;
  k::newNativeTypeLiving = "";
  k::newNativeTypeBedroom = "";
  k::newNativeTypeAB = "";
  k::userIsChurn = false;
  k::highLtvDevice = false;
  k::countryType = "";
  k::userFromGDPRcountries = false;
  k::hasAdInMoAds = false;
  k::AdInMoRefresh.Clear();
  k::standardnativeAdLoaded.Clear();
  k::imaVideoReklame = false;
  k::imaInterstitial = false;
  k::imaNativeBubble = false;
  k::adtitleFace = "";
  k::adDescription = "";
  k::adAdChoiceUrl = "";
  k::adCalltoActionFace = "Install now";
  k::logStringForNativeAdClickLocation = "";
  k::logNativeAdClickLocation = false;
  k::pustenVideoZaDressUp = false;
  k::pustenVideoZaHranu = false;
  k::pustenVideoZaDoubleReward = false;
  k::pustenVideoZaSkipSleep = false;
  k::prilagodiPozicijuNativeBtnSpavaca = nullptr;
  k::animacijaPremotavanja = nullptr;
  // Device, settings and sound
  k::MasterSoundSwitch = true;
  k::muzika = true;
  k::notifDozvojene = true;
  k::moguNotifikacije = true;
  k::testLocalNotifications = false;
  k::ImaNet = true;
  k::tipStora = TipStora::GooglePlay;
  k::defaultJezik = "Engleski";
  k::versionTest = "3.0.2";
  k::trenutnaVerzijaIgre = -1;
  k::imaUpdate = false;
  k::upaliVolumeEkran = false;
  k::upaliMicPermEkranUMain = false;
  k::upaliMikrofonGlavnaScena = false;
  k::upaljenMikrofonEkranGlavnaScena = false;
  k::micPermissionRequested = false;
  k::currentMicPermissionState = micPermissionState::Undeterment;
  k::noviRate = false;
  k::podrzanoSnimanje = false;
  k::prijavljenNaGoogle = false;
  k::imaSaveGame = false;
  k::updateLog = true;
}

namespace {
const bool kDefaults = [] {
  Konstante::ResetToDefaults();
  return engine::ProcessState::Register(&Konstante::ResetToDefaults);
}();
}  // namespace

ENGINE_STATICS(Konstante)
    .Static("kojaSoba", &k::kojaSoba)
    .Static("prethodnaSoba", &k::prethodnaSoba)
    .Static("sceneToLoadIndex", &k::sceneToLoadIndex)
    .Static("izMiniIgrica", &k::izMiniIgrica)
    .Static("BioUManikir", &k::BioUManikir)
    .Static("uPranjeZubaJe", &k::uPranjeZubaJe)
    .Static("prviputMainScene", &k::prviputMainScene)
    .Static("RasteSad", &k::RasteSad)
    .Static("toTiredIzMiniGames", &k::toTiredIzMiniGames)
    .Static("blockAllClicks", &k::blockAllClicks)
    .Static("zabranaKlika", &k::zabranaKlika)
    .Static("dialogActive", &k::dialogActive)
    .Static("activeDialogs", &k::activeDialogs)
    .Static("drawerActive", &k::drawerActive)
    .Static("NativeInterstitialDialogOn", &k::NativeInterstitialDialogOn)
    .Static("prikazanNativeInterstitial", &k::prikazanNativeInterstitial)
    .Static("mazisAvatara", &k::mazisAvatara)
    .Static("levelUpAktivan", &k::levelUpAktivan)
    .Static("animacijaLevelUpUToku", &k::animacijaLevelUpUToku)
    .Static("smorenJe", &k::smorenJe)
    .Static("gladanJe", &k::gladanJe)
    .Static("pishkiMuSe", &k::pishkiMuSe)
    .Static("umoranJe", &k::umoranJe)
    .Static("prljavJe", &k::prljavJe)
    .Static("prljaviZubi", &k::prljaviZubi)
    .Static("spavaAvatar", &k::spavaAvatar)
    .Static("uSpavacojSobi", &k::uSpavacojSobi)
    .Static("upravoOpran", &k::upravoOpran)
    .Static("vremePovecanjaSpavanja1", &k::vremePovecanjaSpavanja1)
    .Static("konacnoVremePovecanjaSpavanja", &k::konacnoVremePovecanjaSpavanja)
    .Static("brojDijamanataZaBudjenje", &k::brojDijamanataZaBudjenje)
    .Static("BellyBlendShapeWeight", &k::BellyBlendShapeWeight)
    .Static("aktivanBubble", &k::aktivanBubble)
    .Static("uSobuZaMuzikuJe", &k::uSobuZaMuzikuJe)
    .Static("dressUpSobaAktivna", &k::dressUpSobaAktivna)
    .Static("aktivanDailyReward", &k::aktivanDailyReward)
    .Static("blokirajPaljenjeKamereZbogSnimanja", &k::blokirajPaljenjeKamereZbogSnimanja)
    .Static("promenioOutFit", &k::promenioOutFit)
    .Static("promenioDecorSobe", &k::promenioDecorSobe)
    .Static("posleLevelUp", &k::posleLevelUp)
    .Static("level", &k::level)
    .Static("maksimalniLevel", &k::maksimalniLevel)
    .Static("brojKoina", &k::brojKoina)
    .Static("brojDijamanata", &k::brojDijamanata)
    .Static("cenaNivoaUDijamantima", &k::cenaNivoaUDijamantima)
    .Static("cenaDijamantaUKoinima", &k::cenaDijamantaUKoinima)
    .Static("brojDijamantaZaTrade", &k::brojDijamantaZaTrade)
    .Static("brojKoinaKojiFaleDoCene", &k::brojKoinaKojiFaleDoCene)
    .Static("brojDijamanataZaUnlockNow", &k::brojDijamanataZaUnlockNow)
    .Static("omoguciLevelUpPosleTutorijala", &k::omoguciLevelUpPosleTutorijala)
    .Static("FirstTimeUser", &k::FirstTimeUser)
    .Static("dobitakCoinShop", &k::dobitakCoinShop)
    .Static("cenaKoinaUDijamantima", &k::cenaKoinaUDijamantima)
    .Static("ceneKovcezi", &k::ceneKovcezi)
    .Static("numpadFigures", &k::numpadFigures)
    .Static("paketiEksternihIgara", &k::paketiEksternihIgara)
    .Static("displayOrderOci", &k::displayOrderOci)
    .Static("displayOrderKrzna", &k::displayOrderKrzna)
    .Static("displayOrderKostimi", &k::displayOrderKostimi)
    .Static("displayOrderOutfiti", &k::displayOrderOutfiti)
    .Static("displayOrderNaocare", &k::displayOrderNaocare)
    .Static("displayOrderKapeKose", &k::displayOrderKapeKose)
    .Static("displayOrderMaske", &k::displayOrderMaske)
    .Static("pozModela1", &k::pozModela1)
    .Static("pozModela2", &k::pozModela2)
    .Static("pozModela3", &k::pozModela3)
    .Static("pozModela4", &k::pozModela4)
    .Static("pozModela5", &k::pozModela5)
    .Static("pozModela6", &k::pozModela6)
    .Static("velModela1", &k::velModela1)
    .Static("velModela2", &k::velModela2)
    .Static("velModela3", &k::velModela3)
    .Static("velModela4", &k::velModela4)
    .Static("velModela5", &k::velModela5)
    .Static("velModela6", &k::velModela6)
    .Static("rotModela1", &k::rotModela1)
    .Static("rotModela2", &k::rotModela2)
    .Static("rotModela3", &k::rotModela3)
    .Static("rotModela4", &k::rotModela4)
    .Static("rotModela5", &k::rotModela5)
    .Static("rotModela6", &k::rotModela6)
    .Static("pozModelaKuh1", &k::pozModelaKuh1)
    .Static("pozModelaKuh2", &k::pozModelaKuh2)
    .Static("pozModelaKuh3", &k::pozModelaKuh3)
    .Static("pozModelaKuh4", &k::pozModelaKuh4)
    .Static("pozModelaKuh5", &k::pozModelaKuh5)
    .Static("pozModelaKuh6", &k::pozModelaKuh6)
    .Static("velModelaKuh1", &k::velModelaKuh1)
    .Static("velModelaKuh2", &k::velModelaKuh2)
    .Static("velModelaKuh3", &k::velModelaKuh3)
    .Static("velModelaKuh4", &k::velModelaKuh4)
    .Static("velModelaKuh5", &k::velModelaKuh5)
    .Static("velModelaKuh6", &k::velModelaKuh6)
    .Static("rotModelaKuh1", &k::rotModelaKuh1)
    .Static("rotModelaKuh2", &k::rotModelaKuh2)
    .Static("rotModelaKuh3", &k::rotModelaKuh3)
    .Static("rotModelaKuh4", &k::rotModelaKuh4)
    .Static("rotModelaKuh5", &k::rotModelaKuh5)
    .Static("rotModelaKuh6", &k::rotModelaKuh6)
    .Static("pozModelaKup1", &k::pozModelaKup1)
    .Static("pozModelaKup2", &k::pozModelaKup2)
    .Static("pozModelaKup3", &k::pozModelaKup3)
    .Static("pozModelaKup4", &k::pozModelaKup4)
    .Static("pozModelaKup5", &k::pozModelaKup5)
    .Static("pozModelaKup6", &k::pozModelaKup6)
    .Static("velModelaKup1", &k::velModelaKup1)
    .Static("velModelaKup2", &k::velModelaKup2)
    .Static("velModelaKup3", &k::velModelaKup3)
    .Static("velModelaKup4", &k::velModelaKup4)
    .Static("velModelaKup5", &k::velModelaKup5)
    .Static("velModelaKup6", &k::velModelaKup6)
    .Static("rotModelaKup1", &k::rotModelaKup1)
    .Static("rotModelaKup2", &k::rotModelaKup2)
    .Static("rotModelaKup3", &k::rotModelaKup3)
    .Static("rotModelaKup4", &k::rotModelaKup4)
    .Static("rotModelaKup5", &k::rotModelaKup5)
    .Static("rotModelaKup6", &k::rotModelaKup6)
    .Static("pozModelaSpav1", &k::pozModelaSpav1)
    .Static("pozModelaSpav2", &k::pozModelaSpav2)
    .Static("pozModelaSpav3", &k::pozModelaSpav3)
    .Static("pozModelaSpav4", &k::pozModelaSpav4)
    .Static("pozModelaSpav5", &k::pozModelaSpav5)
    .Static("pozModelaSpav6", &k::pozModelaSpav6)
    .Static("velModelaSpav1", &k::velModelaSpav1)
    .Static("velModelaSpav2", &k::velModelaSpav2)
    .Static("velModelaSpav3", &k::velModelaSpav3)
    .Static("velModelaSpav4", &k::velModelaSpav4)
    .Static("velModelaSpav5", &k::velModelaSpav5)
    .Static("velModelaSpav6", &k::velModelaSpav6)
    .Static("rotModelaSpav1", &k::rotModelaSpav1)
    .Static("rotModelaSpav2", &k::rotModelaSpav2)
    .Static("rotModelaSpav3", &k::rotModelaSpav3)
    .Static("rotModelaSpav4", &k::rotModelaSpav4)
    .Static("rotModelaSpav5", &k::rotModelaSpav5)
    .Static("rotModelaSpav6", &k::rotModelaSpav6)
    .Static("pozModelaTusiranje1", &k::pozModelaTusiranje1)
    .Static("pozModelaTusiranje2", &k::pozModelaTusiranje2)
    .Static("pozModelaTusiranje3", &k::pozModelaTusiranje3)
    .Static("pozModelaTusiranje4", &k::pozModelaTusiranje4)
    .Static("pozModelaTusiranje5", &k::pozModelaTusiranje5)
    .Static("pozModelaTusiranje6", &k::pozModelaTusiranje6)
    .Static("velModelaTusiranje1", &k::velModelaTusiranje1)
    .Static("velModelaTusiranje2", &k::velModelaTusiranje2)
    .Static("velModelaTusiranje3", &k::velModelaTusiranje3)
    .Static("velModelaTusiranje4", &k::velModelaTusiranje4)
    .Static("velModelaTusiranje5", &k::velModelaTusiranje5)
    .Static("velModelaTusiranje6", &k::velModelaTusiranje6)
    .Static("rotModelaTusiranje1", &k::rotModelaTusiranje1)
    .Static("rotModelaTusiranje2", &k::rotModelaTusiranje2)
    .Static("rotModelaTusiranje3", &k::rotModelaTusiranje3)
    .Static("rotModelaTusiranje4", &k::rotModelaTusiranje4)
    .Static("rotModelaTusiranje5", &k::rotModelaTusiranje5)
    .Static("rotModelaTusiranje6", &k::rotModelaTusiranje6)
    .Static("pozModelaTusiranjeGore1", &k::pozModelaTusiranjeGore1)
    .Static("pozModelaTusiranjeGore2", &k::pozModelaTusiranjeGore2)
    .Static("pozModelaTusiranjeGore3", &k::pozModelaTusiranjeGore3)
    .Static("pozModelaTusiranjeGore4", &k::pozModelaTusiranjeGore4)
    .Static("pozModelaTusiranjeGore5", &k::pozModelaTusiranjeGore5)
    .Static("pozModelaTusiranjeGore6", &k::pozModelaTusiranjeGore6)
    .Static("pozModelaPisanje1", &k::pozModelaPisanje1)
    .Static("pozModelaPisanje2", &k::pozModelaPisanje2)
    .Static("pozModelaPisanje3", &k::pozModelaPisanje3)
    .Static("pozModelaPisanje4", &k::pozModelaPisanje4)
    .Static("pozModelaPisanje5", &k::pozModelaPisanje5)
    .Static("pozModelaPisanje6", &k::pozModelaPisanje6)
    .Static("velModelaPisanje1", &k::velModelaPisanje1)
    .Static("velModelaPisanje2", &k::velModelaPisanje2)
    .Static("velModelaPisanje3", &k::velModelaPisanje3)
    .Static("velModelaPisanje4", &k::velModelaPisanje4)
    .Static("velModelaPisanje5", &k::velModelaPisanje5)
    .Static("velModelaPisanje6", &k::velModelaPisanje6)
    .Static("rotModelaPisanje1", &k::rotModelaPisanje1)
    .Static("rotModelaPisanje2", &k::rotModelaPisanje2)
    .Static("rotModelaPisanje3", &k::rotModelaPisanje3)
    .Static("rotModelaPisanje4", &k::rotModelaPisanje4)
    .Static("rotModelaPisanje5", &k::rotModelaPisanje5)
    .Static("rotModelaPisanje6", &k::rotModelaPisanje6)
    .Static("pozModelaSranje1", &k::pozModelaSranje1)
    .Static("pozModelaSranje2", &k::pozModelaSranje2)
    .Static("pozModelaSranje3", &k::pozModelaSranje3)
    .Static("pozModelaSranje4", &k::pozModelaSranje4)
    .Static("pozModelaSranje5", &k::pozModelaSranje5)
    .Static("pozModelaSranje6", &k::pozModelaSranje6)
    .Static("velModelaSranje1", &k::velModelaSranje1)
    .Static("velModelaSranje2", &k::velModelaSranje2)
    .Static("velModelaSranje3", &k::velModelaSranje3)
    .Static("velModelaSranje4", &k::velModelaSranje4)
    .Static("velModelaSranje5", &k::velModelaSranje5)
    .Static("velModelaSranje6", &k::velModelaSranje6)
    .Static("rotModelaSranje1", &k::rotModelaSranje1)
    .Static("rotModelaSranje2", &k::rotModelaSranje2)
    .Static("rotModelaSranje3", &k::rotModelaSranje3)
    .Static("rotModelaSranje4", &k::rotModelaSranje4)
    .Static("rotModelaSranje5", &k::rotModelaSranje5)
    .Static("rotModelaSranje6", &k::rotModelaSranje6)
    .Static("pozModelaPosleNuzde1", &k::pozModelaPosleNuzde1)
    .Static("pozModelaPosleNuzde2", &k::pozModelaPosleNuzde2)
    .Static("pozModelaPosleNuzde3", &k::pozModelaPosleNuzde3)
    .Static("pozModelaPosleNuzde4", &k::pozModelaPosleNuzde4)
    .Static("pozModelaPosleNuzde5", &k::pozModelaPosleNuzde5)
    .Static("pozModelaPosleNuzde6", &k::pozModelaPosleNuzde6)
    .Static("velModelaPosleNuzde1", &k::velModelaPosleNuzde1)
    .Static("velModelaPosleNuzde2", &k::velModelaPosleNuzde2)
    .Static("velModelaPosleNuzde3", &k::velModelaPosleNuzde3)
    .Static("velModelaPosleNuzde4", &k::velModelaPosleNuzde4)
    .Static("velModelaPosleNuzde5", &k::velModelaPosleNuzde5)
    .Static("velModelaPosleNuzde6", &k::velModelaPosleNuzde6)
    .Static("rotModelaPosleNuzde1", &k::rotModelaPosleNuzde1)
    .Static("rotModelaPosleNuzde2", &k::rotModelaPosleNuzde2)
    .Static("rotModelaPosleNuzde3", &k::rotModelaPosleNuzde3)
    .Static("rotModelaPosleNuzde4", &k::rotModelaPosleNuzde4)
    .Static("rotModelaPosleNuzde5", &k::rotModelaPosleNuzde5)
    .Static("rotModelaPosleNuzde6", &k::rotModelaPosleNuzde6)
    .Static("pozModelaPranjeZuba", &k::pozModelaPranjeZuba)
    .Static("velModelaPranjeZuba", &k::velModelaPranjeZuba)
    .Static("rotModelaPranjeZuba", &k::rotModelaPranjeZuba)
    .Static("pozModelaDressUp", &k::pozModelaDressUp)
    .Static("velModelaDressUp", &k::velModelaDressUp)
    .Static("pozSlusalicaZaVelicinu1", &k::pozSlusalicaZaVelicinu1)
    .Static("velSlusalicaZaVelicinu1", &k::velSlusalicaZaVelicinu1)
    .Static("rotSlusalicaZaVelicinu1", &k::rotSlusalicaZaVelicinu1)
    .Static("pozSlusalicaZaVelicinu2", &k::pozSlusalicaZaVelicinu2)
    .Static("velSlusalicaZaVelicinu2", &k::velSlusalicaZaVelicinu2)
    .Static("rotSlusalicaZaVelicinu2", &k::rotSlusalicaZaVelicinu2)
    .Static("pozSlusalicaZaVelicinu3", &k::pozSlusalicaZaVelicinu3)
    .Static("velSlusalicaZaVelicinu3", &k::velSlusalicaZaVelicinu3)
    .Static("rotSlusalicaZaVelicinu3", &k::rotSlusalicaZaVelicinu3)
    .Static("pozSlusalicaZaVelicinu4", &k::pozSlusalicaZaVelicinu4)
    .Static("velSlusalicaZaVelicinu4", &k::velSlusalicaZaVelicinu4)
    .Static("rotSlusalicaZaVelicinu4", &k::rotSlusalicaZaVelicinu4)
    .Static("pozSlusalicaZaVelicinu5", &k::pozSlusalicaZaVelicinu5)
    .Static("velSlusalicaZaVelicinu5", &k::velSlusalicaZaVelicinu5)
    .Static("rotSlusalicaZaVelicinu5", &k::rotSlusalicaZaVelicinu5)
    .Static("pozSlusalicaZaVelicinu6", &k::pozSlusalicaZaVelicinu6)
    .Static("velSlusalicaZaVelicinu6", &k::velSlusalicaZaVelicinu6)
    .Static("rotSlusalicaZaVelicinu6", &k::rotSlusalicaZaVelicinu6)
    .Static("shopIzDressUp", &k::shopIzDressUp)
    .Static("shopIzDnevne", &k::shopIzDnevne)
    .Static("shopIzKuhinje", &k::shopIzKuhinje)
    .Static("shopIzKupatila", &k::shopIzKupatila)
    .Static("shopIzSpavace", &k::shopIzSpavace)
    .Static("shopIzFrizidera", &k::shopIzFrizidera)
    .Static("vratiMeNaDijalogSpavanja", &k::vratiMeNaDijalogSpavanja)
    .Static("upaliShopIzBojanke", &k::upaliShopIzBojanke)
    .Static("upaliShopIzStikera", &k::upaliShopIzStikera)
    .Static("upaliShopIzManikira", &k::upaliShopIzManikira)
    .Static("coinsShop", &k::coinsShop)
    .Static("diamondsShop", &k::diamondsShop)
    .Static("kojiEkranOtvoritiGameStone", &k::kojiEkranOtvoritiGameStone)
    .Static("upaliDnevnenagradeEkran", &k::upaliDnevnenagradeEkran)
    .Static("odigraoMiniIgricu", &k::odigraoMiniIgricu)
    .Static("vremePaljenjaMiniIgrice", &k::vremePaljenjaMiniIgrice)
    .Static("poceoMiniIgricu", &k::poceoMiniIgricu)
    .Static("igraoBojankice", &k::igraoBojankice)
    .Static("vremePaljenjaBojankice", &k::vremePaljenjaBojankice)
    .Static("namestioDragulje", &k::namestioDragulje)
    .Static("brojacPartijaMiniGames", &k::brojacPartijaMiniGames)
    .Static("pustenVideoIzMiniIgrica", &k::pustenVideoIzMiniIgrica)
    .Static("ingame_ads_onoff", &k::ingame_ads_onoff)
    .Static("native_bubble_ads_onoff", &k::native_bubble_ads_onoff)
    .Static("cross_promo_bubble_ads_onoff", &k::cross_promo_bubble_ads_onoff)
    .Static("native_int_button_ads_onoff", &k::native_int_button_ads_onoff)
    .Static("ad_lvl_up_native", &k::ad_lvl_up_native)
    .Static("ad_sleep_native", &k::ad_sleep_native)
    .Static("ad_makeup_native", &k::ad_makeup_native)
    .Static("ad_shower_native", &k::ad_shower_native)
    .Static("ad_teeth_native", &k::ad_teeth_native)
    .Static("ad_ulaz_native", &k::ad_ulaz_native)
    .Static("ad_minigame_native", &k::ad_minigame_native)
    .Static("ad_minigame_native_AB", &k::ad_minigame_native_AB)
    .Static("ad_dailybonus_native", &k::ad_dailybonus_native)
    .Static("native_minigames", &k::native_minigames)
    .Static("newNativeTypeLiving", &k::newNativeTypeLiving)
    .Static("newNativeTypeBedroom", &k::newNativeTypeBedroom)
    .Static("newNativeTypeAB", &k::newNativeTypeAB)
    .Static("userIsChurn", &k::userIsChurn)
    .Static("highLtvDevice", &k::highLtvDevice)
    .Static("countryType", &k::countryType)
    .Static("userFromGDPRcountries", &k::userFromGDPRcountries)
    .Static("hasAdInMoAds", &k::hasAdInMoAds)
    .Static("imaVideoReklame", &k::imaVideoReklame)
    .Static("imaInterstitial", &k::imaInterstitial)
    .Static("imaNativeBubble", &k::imaNativeBubble)
    .Static("adtitleFace", &k::adtitleFace)
    .Static("adDescription", &k::adDescription)
    .Static("adAdChoiceUrl", &k::adAdChoiceUrl)
    .Static("adCalltoActionFace", &k::adCalltoActionFace)
    .Static("logStringForNativeAdClickLocation", &k::logStringForNativeAdClickLocation)
    .Static("logNativeAdClickLocation", &k::logNativeAdClickLocation)
    .Static("pustenVideoZaDressUp", &k::pustenVideoZaDressUp)
    .Static("pustenVideoZaHranu", &k::pustenVideoZaHranu)
    .Static("pustenVideoZaDoubleReward", &k::pustenVideoZaDoubleReward)
    .Static("pustenVideoZaSkipSleep", &k::pustenVideoZaSkipSleep)
    .Static("MasterSoundSwitch", &k::MasterSoundSwitch)
    .Static("muzika", &k::muzika)
    .Static("notifDozvojene", &k::notifDozvojene)
    .Static("moguNotifikacije", &k::moguNotifikacije)
    .Static("testLocalNotifications", &k::testLocalNotifications)
    .Static("ImaNet", &k::ImaNet)
    .Static("tipStora", &k::tipStora)
    .Static("defaultJezik", &k::defaultJezik)
    .Static("versionTest", &k::versionTest)
    .Static("trenutnaVerzijaIgre", &k::trenutnaVerzijaIgre)
    .Static("imaUpdate", &k::imaUpdate)
    .Static("upaliVolumeEkran", &k::upaliVolumeEkran)
    .Static("upaliMicPermEkranUMain", &k::upaliMicPermEkranUMain)
    .Static("upaliMikrofonGlavnaScena", &k::upaliMikrofonGlavnaScena)
    .Static("upaljenMikrofonEkranGlavnaScena", &k::upaljenMikrofonEkranGlavnaScena)
    .Static("micPermissionRequested", &k::micPermissionRequested)
    .Static("currentMicPermissionState", &k::currentMicPermissionState)
    .Static("noviRate", &k::noviRate)
    .Static("podrzanoSnimanje", &k::podrzanoSnimanje)
    .Static("prijavljenNaGoogle", &k::prijavljenNaGoogle)
    .Static("imaSaveGame", &k::imaSaveGame)
    .Static("updateLog", &k::updateLog);
