/*
 * Runs the shop screen: shows one of three sections, trades diamonds for coin packs and chests,
 * and routes taps. Update pairs a press with its release and hands the name to KlikNa2DObjekat,
 * where PosebanKlik may answer before the common table does. Konstante::coinsShop and diamondsShop
 * hold the current tab, both false meaning chests, and the pack and video taps read coinsShop.
 * Purchases go through CoinsKontroler, and a refusal leads to the diamonds tab. Zatvori and Nazad
 * leave by the first return flag they find set.
 */
#include "progression/ShopZaCoinsEkran.h"

#include <initializer_list>
#include <utility>

#include "core/ButtonAnimationHelper.h"
#include "core/CoinsKontroler.h"
#include "core/ItemsControllScript.h"
#include "core/Konstante.h"
#include "core/MiscellaneousHelper.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/core/ClassRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/ui/Canvas.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"
#include "progression/KovceziSoba.h"
#include "services/ads/GameAds.h"
#include "services/analytics/EventLogManager.h"

using K = Konstante;
using Nav = KontrolaProtokaKrozEkrane;

namespace {
// An unwired reference is skipped, so callers need not check theirs.
void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

constexpr int kUcitana = 3;  // the ads' loaded state

// Indexed by chest number minus one: chest 2 logs luxurychest_unlocked.
const std::vector<std::string>& DogadjajiKovcega() {
  static const std::vector<std::string> d = {"premiumchest_unlocked", "luxurychest_unlocked", "royalchest_unlocked"};
  return d;
}

// The pack buttons by pack number.
int Paket(const std::string& ime) {
  // The position is the pack number that KupiKoine uses as its index, so DugmeShopItemPile gives
  // 2. Reordering the names would sell the wrong pack.
  static const std::vector<std::string> imena = {"DugmeShopItemSpecial", "DugmeShopItemHandfull", "DugmeShopItemPile",
                                                 "DugmeShopItemBag", "DugmeShopItemChest", "DugmeShopItemSafe"};
  for (size_t i = 0; i < imena.size(); ++i)
    if (imena[i] == ime) return static_cast<int>(i);
  // Not a pack; the click table then goes on to its other names.
  return -1;
}

void Tost(const std::string& tekst) {
  if (auto* m = MiscellaneousHelper::_instance.get()) m->ShowToastMessage(tekst);
}
}  // namespace

// Indexed by pack number. KupiKoine logs from pack 1 up, so it does not use entry 0.
const std::vector<std::string>& ShopZaCoinsEkran::DogadjajiPaketa() {
  static const std::vector<std::string> d = {
      "", "coins_bought_pileofcoins_for_50_diamonds", "coins_bought_bagofcoins_for_125_diamonds",
      "coins_bought_sackofcoins_for_250_diamonds", "coins_bought_chestofcoins_for_550_diamonds",
      "coins_bought_potofcoins_for_1250_diamonds"};
  return d;
}

void ShopZaCoinsEkran::Start() {
  // STAND-IN, until the ads manager raises its ad-state event: the video
  // entry follows PromenaStanjaReklame, which that event is to call.
}

void ShopZaCoinsEkran::OnEnable() {
  DijalogSkelet::OnEnable();
  // The special shop answers false here, so it does not take the slot.
  if (GlavniShop()) instance = this;
  // OnDisable stops the coroutine that would have ended a drag, so a flag left set would swallow
  // the first click of this showing.
  aktivanSlajder = false;
  Prikazi(CodeShareIngDeo, false);
  IzaberiTab();
  PodesiCenu();
  if (auto* hub = Komunikacija::instance.get()) hub->ProveriNet();
  // This is only the starting look; later changes arrive through PromenaStanjaReklame.
  PrikaziVideo(K::imaVideoReklame || test);
}

// A list tab opens only when its flag is set alone. Both set or both clear lead to the chests, and
// that tab then clears both.
void ShopZaCoinsEkran::IzaberiTab() {
  if (K::coinsShop && !K::diamondsShop) {
    UpaliShopZaKoine();
  } else if (K::diamondsShop && !K::coinsShop) {
    UpaliShopZaDijamante();
  } else {
    UpaliShopZaKovcege();
  }
}

void ShopZaCoinsEkran::OnDisable() {
  DijalogSkelet::OnDisable();
  instance.Clear(this);
  // Drops a pending resume refresh or end of drag, so neither acts on a hidden shop.
  StopAllCoroutines();
}

// Only a resume with the shop visible and the friend-code panel closed schedules the refresh.
void ShopZaCoinsEkran::OnApplicationPause(bool paused) {
  if (paused || !gameObject().activeInHierarchy()) return;
  if (CodeShareIngDeo && CodeShareIngDeo->activeSelf()) return;
  StartCoroutine("OsveziPosleNastavka", OsveziPosleNastavka());
}

engine::Routine ShopZaCoinsEkran::OsveziPosleNastavka() {
  co_await engine::WaitForSeconds{0.5f};
  PodesiDugmice();
}

// --- Tabs -------------------------------------------------------------------

namespace {
void KameraListe(const engine::Ref<engine::GameObject>& lista, engine::Camera* kamera) {
  if (!lista) return;
  if (auto* c = lista->GetComponent<engine::Canvas>()) c->worldCamera = kamera;
}
}  // namespace

// The flags are more than a record of the tab: a pack is sold only while coinsShop is true, so
// showing coinsDeo without setting it would leave dead pack buttons.
void ShopZaCoinsEkran::UpaliShopZaKoine() {
  canvasScroll = canvasScrollCoins;
  KameraListe(canvasScroll, HudCamera.get());
  K::coinsShop = true;
  K::diamondsShop = false;
  PodesiDugmice();
  Prikazi(coinsDeo, true);
  Prikazi(diamondsDeo, false);
  Prikazi(chestsDeo, false);
}

// Also the landing place after a refused purchase. It clears coinsShop, so another pack tap buys
// nothing until the coins tab is opened again.
void ShopZaCoinsEkran::UpaliShopZaDijamante() {
  canvasScroll = canvasScrollDiamonds;
  KameraListe(canvasScroll, HudCamera.get());
  K::coinsShop = false;
  K::diamondsShop = true;
  PodesiDugmice();
  Prikazi(diamondsDeo, true);
  Prikazi(coinsDeo, false);
  Prikazi(chestsDeo, false);
}

// The chest looks are brought up to date before the section appears. canvasScroll keeps the list
// of the tab shown before, since there is no chest list to put in it.
void ShopZaCoinsEkran::UpaliShopZaKovcege() {
  K::coinsShop = false;
  K::diamondsShop = false;
  PodesiKovcege();
  Prikazi(chestsDeo, true);
  Prikazi(coinsDeo, false);
  Prikazi(diamondsDeo, false);
}

void ShopZaCoinsEkran::PodesiCenu() {
  const auto& cene = K::cenaKoinaUDijamantima;
  // Stops at the shortest of labels, prices and six packs; labels beyond that keep the text they
  // have.
  for (size_t k = 0; k < ceneInapovaTXT.size() && k < 6 && k < cene.size(); ++k)
    if (ceneInapovaTXT[k]) ceneInapovaTXT[k]->text = std::to_string(cene[k]);
  // Chest numbers start at 1 and the tables at 0. The main shop's 2 starts at index 1 and leaves
  // chest 1's label alone, while the special shop's 1 starts at index 0.
  for (size_t k = static_cast<size_t>(PrviKovcegZaDijamante() - 1); k < ceneKovceziTXT.size() && k < K::ceneKovcezi.size(); ++k)
    if (ceneKovceziTXT[k]) ceneKovceziTXT[k]->text = std::to_string(K::ceneKovcezi[k]);
}

// Hides all six entries without looking at any state. Both list tabs and the resume refresh call
// it, so an entry shown from elsewhere disappears again at the next of these.
void ShopZaCoinsEkran::PodesiDugmice() {
  for (auto* o : {&specialOfferDugme, &specialOfferDugme2, &shareGO, &shareGOdijamanti, &followGO, &followGOdijamanti})
    Prikazi(*o, false);
}

void ShopZaCoinsEkran::PodesiKovcege() {
  const engine::Ref<engine::GameObject>* otvoreni[] = {&kovceg1Otvoren, &kovceg2Otvoren, &kovceg3Otvoren};
  const engine::Ref<engine::GameObject>* zatvoreni[] = {&kovceg1Zatvoren, &kovceg2Zatvoren, &kovceg3Zatvoren};
  for (int n = 1; n <= 3; ++n) {
    // Owning a chest means that its saved key exists; the stored value is not looked at.
    bool kupljen = Kljuc::kovceg(n).Has();
    // The list may be shorter than three, so the index is checked. Rewards are only hidden here,
    // not shown again.
    if (kupljen && static_cast<size_t>(n - 1) < rewards.size()) Prikazi(rewards[static_cast<size_t>(n - 1)], false);
    Prikazi(*otvoreni[n - 1], kupljen);
    Prikazi(*zatvoreni[n - 1], !kupljen);
  }
}

// Exactly one look of each pair is on, in both tabs at once.
void ShopZaCoinsEkran::PrikaziVideo(bool dostupan) {
  Prikazi(videoAktivanDugme, dostupan);
  Prikazi(videoAktivanDugme2, dostupan);
  Prikazi(videoNeaktivanDugme, !dostupan);
  Prikazi(videoNeaktivanDugme2, !dostupan);
}

void ShopZaCoinsEkran::PromenaStanjaReklame(const GameAdInfo* slot, int stanje) {
  // The posted task holds a Ref instead of the raw pointer and looks it up when it runs, so a shop
  // that is gone by then is skipped.
  engine::Ref<ShopZaCoinsEkran> self(this);
  // The ads may report from their own thread; the entries change on the main one.
  engine::MainThread::Post([self, slot, stanje] {
    ShopZaCoinsEkran* shop = self.get();
    // Slots are told apart by address; reports about other ads leave the entry as it is.
    if (!shop || slot != &GameAds::RewardedVideo()) return;
    shop->PrikaziVideo(stanje == kUcitana || shop->test);
  });
}

// --- Buying -------------------------------------------------------------------

void ShopZaCoinsEkran::KupiKoine(int paket) {
  const auto& cene = K::cenaKoinaUDijamantima;
  const auto& dobici = K::dobitakCoinShop;
  // Gains sit one entry further on than prices: pack 2 costs cene[2] and pays dobici[3]. Both
  // indexes are checked before any diamonds are asked for, so a short table cannot take payment
  // without a payout.
  if (paket < 0 || static_cast<size_t>(paket) >= cene.size() || static_cast<size_t>(paket) + 1 >= dobici.size()) return;
  CoinsKontroler* novac = coinsKontroler ? coinsKontroler.get() : CoinsKontroler::instance.get();
  if (!novac) return;
  // On refusal the player is taken to the diamonds tab and no coins are added.
  if (!novac->ProveriDaLiImaDovoljnoDijamanataIKupi(cene[static_cast<size_t>(paket)])) {
    UpaliShopZaDijamante();
    return;
  }
  novac->PovecajBrojKoina(dobici[static_cast<size_t>(paket) + 1]);
  // Pack 0 is left out of the log.
  if (paket >= 1 && EventLogManager::instance)
    EventLogManager::instance->LogujFlurryDogadjaj(DogadjajiPaketa()[static_cast<size_t>(paket)]);
}

void ShopZaCoinsEkran::KupiKovceg(int kovceg) {
  // Chests are numbered from 1, so chest 3 costs ceneKovcezi[2].
  if (kovceg < 1 || kovceg > 3) return;
  // A chest already bought is not sold again, whatever button is still reachable.
  if (Kljuc::kovceg(kovceg).Has()) return;
  CoinsKontroler* novac = coinsKontroler ? coinsKontroler.get() : CoinsKontroler::instance.get();
  if (!novac || static_cast<size_t>(kovceg - 1) >= K::ceneKovcezi.size()) return;
  if (!novac->ProveriDaLiImaDovoljnoDijamanataIKupi(K::ceneKovcezi[static_cast<size_t>(kovceg - 1)])) {
    UpaliShopZaDijamante();
    return;
  }
  // The key must be saved before PodesiKovcege, which reads it to choose the open or closed look.
  // KupljenKovceg comes last because it hides the shop.
  Kljuc::kovceg(kovceg).Set("aaaa");
  PodesiKovcege();
  KupljenKovceg(kovceg);
}

// Hands over a chest already paid for or earned: logs it, unlocks its items, then swaps the shop
// for the reveal screen. It does not save the key; callers do that first.
void ShopZaCoinsEkran::KupljenKovceg(int kovceg) {
  if (EventLogManager::instance)
    EventLogManager::instance->LogujFlurryDogadjaj(DogadjajiKovcega()[static_cast<size_t>(kovceg - 1)]);
  // Chest 3 becomes Chest1 + 2, so the three chest values in DayType must stay consecutive.
  if (itemsControl) itemsControl->UnlockBoughtItems(static_cast<int>(K::DayType::Chest1) + kovceg - 1);
  // All three flags are rewritten, so one left from an earlier chest cannot stay true beside the
  // new one. They are in place before the reveal screen is switched on.
  KovceziSoba::kupioKovceg1 = kovceg == 1;
  KovceziSoba::kupioKovceg2 = kovceg == 2;
  KovceziSoba::kupioKovceg3 = kovceg == 3;
  Prikazi(dodelaNagradaEkran, true);
  gameObject().SetActive(false);
}

// These three neither charge nor save the key, so calling one directly leaves the chest unmarked.
void ShopZaCoinsEkran::KupljenKovceg1() { KupljenKovceg(1); }
void ShopZaCoinsEkran::KupljenKovceg2() { KupljenKovceg(2); }
void ShopZaCoinsEkran::KupljenKovceg3() { KupljenKovceg(3); }

// --- The friend-code panel ----------------------------------------------------

void ShopZaCoinsEkran::UpaliKodShareingSistem() { Prikazi(CodeShareIngDeo, true); }
void ShopZaCoinsEkran::UgasiCodeShareingDeo() { Prikazi(CodeShareIngDeo, false); }

// STAND-IN, until the friend-code panel lands: its my-code and enter-code
// pages get these answers.
void ShopZaCoinsEkran::MojaSifra(const std::string& sifra) { engine::Log::Debug("MojaSifra " + sifra); }
void ShopZaCoinsEkran::NeispravnaSifra() { engine::Log::Debug("NeispravnaSifra"); }

void ShopZaCoinsEkran::KupioKovcegUzPomocKoda() {
  // Closing the panel and showing the chests happens for a repeated code too; only the reward
  // below is given once.
  UgasiCodeShareingDeo();
  UpaliShopZaKovcege();
  // A second accepted code (answers can come late) opens nothing twice.
  if (Kljuc::kovceg(1).Has()) return;
  Kljuc::kovceg(1).Set("aaaa");
  PodesiKovcege();
  KupljenKovceg1();
}

// --- Taps ---------------------------------------------------------------------

void ShopZaCoinsEkran::AktivanSlajder(bool aktivan) {
  if (aktivan) {
    // A new drag within the delay cancels the pending end, which would otherwise clear the flag in
    // the middle of it.
    StopCoroutine("KrajPrevlacenja");
    aktivanSlajder = true;
  } else {
    StopCoroutine("KrajPrevlacenja");
    // The name must match the one given to StopCoroutine, or an older wait could not be cancelled.
    StartCoroutine("KrajPrevlacenja", KrajPrevlacenja());
  }
}

engine::Routine ShopZaCoinsEkran::KrajPrevlacenja() {
  // The flag outlives the drag by a tenth of a second, so Update still sees it when the finger's
  // release arrives and drops the click.
  co_await engine::WaitForSeconds{0.1f};
  aktivanSlajder = false;
}

void ShopZaCoinsEkran::Update() {
  // The back key is ignored while a native interstitial or its dialog is up. Otherwise it ends
  // this frame's work, so no tap is handled after leaving.
  if (engine::Input::GetBackUp() && !K::prikazanNativeInterstitial && !K::NativeInterstitialDialogOn) {
    Nazad();
    return;
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    rez2dKamera = RaycastFunct2DCamera(engine::Input::mousePosition());
    // The pressed object is remembered even during a drag, but only a press outside one animates.
    if (rez2dKamera && !aktivanSlajder) ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera, false);
  } else if (engine::Input::GetMouseButtonUp(0)) {
    engine::GameObject* pusten = RaycastFunct2DCamera(engine::Input::mousePosition());
    engine::GameObject* pritisnut = rez2dKamera;
    // Forgotten before the click is handled, so a later release without a press of its own finds
    // nothing to click.
    rez2dKamera = nullptr;
    if (aktivanSlajder) {
      // The release uses up the drag at once, without waiting for KrajPrevlacenja, so the next tap
      // counts.
      aktivanSlajder = false;
      if (pritisnut) ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
      return;
    }
    // A release on another object is no click, but the pressed button still gets its release
    // animation below.
    if (pritisnut && pusten == pritisnut) {
      std::string ime = pritisnut->name();
      KlikNa2DObjekat(ime);
    }
    if (pritisnut) ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
  }
}

void ShopZaCoinsEkran::KlikNa2DObjekat(const std::string& ime) {
  ZvukGlavneScene::Interfejs(0);
  // True ends the handling, so a derived shop can replace a table entry or silence it.
  if (PosebanKlik(ime)) return;
  Nav* nav = kontrolaProtoka ? kontrolaProtoka.get() : Nav::instance.get();
  if (ime == "CloseDuggme") {
    Zatvori();
  } else if (ime == "DugmeShopItemWatch") {
    if (!K::ImaNet) {
      Tost(kNemaNeta);
    } else if (auto* hub = Komunikacija::instance.get()) {
      // With coinsShop false the request goes out as shopDiamonds, whichever section is showing.
      hub->PustiVideoReklame(K::coinsShop ? "shopCoins" : "shopDiamonds");
    }
  } else if (int paket = Paket(ime); paket >= 0) {
    if (!K::ImaNet) {
      Tost(kNemaNeta);
    } else if (K::coinsShop) {
      // Outside the coins tab a pack name is recognised but buys nothing.
      KupiKoine(paket);
    }
  } else if (ime == "DugmeShopItemShare") {
    if (nav) nav->UpaliSharePonude();
  } else if (ime == "DugmeShopItemFollow") {
    if (nav) nav->UpaliFollowPonude();
  } else if (ime == "CoinsShopDugme" || ime == "CoinsHolderDugme") {
    UpaliShopZaKoine();
  } else if (ime == "DiamondsShopDugme" || ime == "DiamondsHolderDugme") {
    UpaliShopZaDijamante();
  } else if (ime == "PremiumShopDugme") {
    UpaliShopZaKovcege();
  } else if (ime == "DugmeKovceg1" || ime == "DugmeCodeShareIng") {
    // Chest 1 is not sold in this shop: its button opens the friend-code panel, and
    // KupioKovcegUzPomocKoda grants it.
    UpaliKodShareingSistem();
  } else if (ime == "DugmeKovceg2") {
    KupiKovceg(2);
  } else if (ime == "DugmeKovceg3") {
    KupiKovceg(3);
  } else if (ime == "xDugmeKod") {
    // STAND-IN, until the friend-code panel lands: its close button.
    UgasiCodeShareingDeo();
  }
}

namespace {
using Povratak = std::pair<bool*, void (Nav::*)()>;

// The first return flag found wins; it is cleared before it acts.
bool PrviPovratak(std::initializer_list<Povratak> povratci, Nav& nav) {
  // Only one flag is used up per exit. With shopIzFrizidera and upaliShopIzBojanke both set,
  // Zatvori calls UpaliFrizider and leaves the second set, while Nazad calls UpaliBojanke and
  // leaves the first.
  for (const auto& [zastavica, otvori] : povratci) {
    if (!*zastavica) continue;
    *zastavica = false;
    (nav.*otvori)();
    return true;
  }
  return false;
}

// Back to the bedroom's sleep-timer dialog.
void NaDijalogSpavanja(Nav& nav) {
  // The room is changed first and the dialog opened last, on top of it. The flag is cleared in
  // between, so the next exit does not come here again.
  nav.UpaliPrethodnuSobu();
  K::vratiMeNaDijalogSpavanja = false;
  if (K::prilagodiPozicijuNativeBtnSpavaca)
    K::prilagodiPozicijuNativeBtnSpavaca->Raise(NativeButtonSpavaca::PozicijaNativeBtnSpavaca::Top);
  nav.UpaliSleepTajmerDijalogNormal();
}

// Each pair holds the flag's address, not its value, so the flag is read at the moment of leaving.
const Povratak kIzBojanke{&K::upaliShopIzBojanke, &Nav::UpaliBojanke};
const Povratak kIzStikera{&K::upaliShopIzStikera, &Nav::UpaliSobuStikeri};
const Povratak kIzFrizidera{&K::shopIzFrizidera, &Nav::UpaliFrizider};
const Povratak kIzDressUp{&K::shopIzDressUp, &Nav::UpaliDressUpSobu};
const Povratak kIzDnevne{&K::shopIzDnevne, &Nav::UpaliDecorSobuDnevnu};
const Povratak kIzKuhinje{&K::shopIzKuhinje, &Nav::UpaliDecorSobuKuhinju};
const Povratak kIzKupatila{&K::shopIzKupatila, &Nav::UpaliDecorSobuKupatilo};
const Povratak kIzSpavace{&K::shopIzSpavace, &Nav::UpaliDecorSobuSpavacu};
}  // namespace

void ShopZaCoinsEkran::Zatvori() {
  Nav* nav = kontrolaProtoka ? kontrolaProtoka.get() : Nav::instance.get();
  if (!nav) return;
  if (PrviPovratak({kIzFrizidera, kIzDressUp, kIzDnevne, kIzKuhinje, kIzKupatila, kIzSpavace, kIzBojanke, kIzStikera},
                   *nav))
    return;
  // The sleep dialog is considered only after all eight flags; with nothing set, the shop returns
  // to the previous room.
  if (K::vratiMeNaDijalogSpavanja) NaDijalogSpavanja(*nav);
  else nav->UpaliPrethodnuSobu();
}

void ShopZaCoinsEkran::Nazad() {
  // The friend-code panel's pages take the back key themselves.
  if (CodeShareIngDeo && CodeShareIngDeo->activeSelf()) return;
  Nav* nav = kontrolaProtoka ? kontrolaProtoka.get() : Nav::instance.get();
  if (!nav) return;
  // The back key tries colouring and the album first.
  if (PrviPovratak({kIzBojanke, kIzStikera, kIzFrizidera, kIzDressUp, kIzDnevne, kIzKuhinje, kIzKupatila, kIzSpavace},
                   *nav))
    return;
  // Unlike Zatvori, the back key stays put while a dialog is active, unless one of the return
  // flags is set.
  if (K::vratiMeNaDijalogSpavanja) NaDijalogSpavanja(*nav);
  else if (!K::dialogActive) nav->UpaliPrethodnuSobu();
}

// canvasScroll is not listed, because the coins and diamonds tabs assign it at run time.
ENGINE_CLASS(ShopZaCoinsEkran, DijalogSkelet)
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, coinsKontroler))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, itemsControl))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, shareGO))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, followGO))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, shareGOdijamanti))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, followGOdijamanti))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, ceneInapovaTXT))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, ceneKovceziTXT))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, specialOfferDugme))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, specialOfferDugme2))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, videoAktivanDugme))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, videoNeaktivanDugme))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, videoAktivanDugme2))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, videoNeaktivanDugme2))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, chestsDeo))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, coinsDeo))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, diamondsDeo))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, CodeShareIngDeo))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, kovceg1Otvoren))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, kovceg1Zatvoren))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, kovceg2Otvoren))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, kovceg2Zatvoren))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, kovceg3Otvoren))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, kovceg3Zatvoren))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, canvasScrollCoins))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, canvasScrollDiamonds))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, rewards))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, test))
    .Field(ENGINE_FIELD(ShopZaCoinsEkran, dodelaNagradaEkran))
    .Method(ENGINE_METHOD(ShopZaCoinsEkran, UpaliShopZaKoine))
    .Method(ENGINE_METHOD(ShopZaCoinsEkran, UpaliShopZaDijamante))
    .Method(ENGINE_METHOD(ShopZaCoinsEkran, UpaliShopZaKovcege))
    .Method(ENGINE_METHOD(ShopZaCoinsEkran, PodesiDugmice))
    .Method(ENGINE_METHOD(ShopZaCoinsEkran, PodesiDugmicePosleProvere))
    .Method(ENGINE_METHOD(ShopZaCoinsEkran, KupiKoine))
    .Method(ENGINE_METHOD(ShopZaCoinsEkran, UpaliKodShareingSistem))
    .Method(ENGINE_METHOD(ShopZaCoinsEkran, UgasiCodeShareingDeo))
    .Method(ENGINE_METHOD(ShopZaCoinsEkran, MojaSifra))
    .Method(ENGINE_METHOD(ShopZaCoinsEkran, KupioKovcegUzPomocKoda))
    .Method(ENGINE_METHOD(ShopZaCoinsEkran, NeispravnaSifra))
    .Method(ENGINE_METHOD(ShopZaCoinsEkran, AktivanSlajder));
