#pragma once
// The coin shop (full screen 6 of the main scene): diamonds into coin packs,
// the three premium chests, a rewarded video for a small payout and the
// friend-code panel of the first chest. The tab it opens on comes from
// Konstante::coinsShop and diamondsShop, which whoever opens it sets; it
// goes back where the caller's return flag in Konstante says.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/gfx/TextMesh.h"
#include "mainscene/DijalogSkelet.h"

class CoinsKontroler;
class ItemsControllScript;
struct GameAdInfo;

class ShopZaCoinsEkran : public DijalogSkelet {
 public:
  // The shop while it is shown; the friend-code relay reaches it here.
  static inline engine::InstanceSlot<ShopZaCoinsEkran> instance;
  // Read and cleared by the mini-games menu.
  static inline bool miniGamesIzShopa = false;
  // Entries 1 to 5: the analytics events of the coin packs.
  static const std::vector<std::string>& DogadjajiPaketa();
  static constexpr const char* kNemaNeta = "No Internet";

  engine::Ref<CoinsKontroler> coinsKontroler;
  engine::Ref<ItemsControllScript> itemsControl;
  engine::Ref<engine::GameObject> shareGO, followGO, shareGOdijamanti, followGOdijamanti;
  // Price labels of coin packs 0 to 5 and of chests 1 to 3.
  std::vector<engine::Ref<engine::TextMesh>> ceneInapovaTXT;
  std::vector<engine::Ref<engine::TextMesh>> ceneKovceziTXT;
  // Pack 0's entry, in two copies; never offered.
  engine::Ref<engine::GameObject> specialOfferDugme, specialOfferDugme2;
  // The video entry's available and unavailable looks, in the coins and the diamonds tab.
  engine::Ref<engine::GameObject> videoAktivanDugme, videoNeaktivanDugme, videoAktivanDugme2, videoNeaktivanDugme2;
  engine::Ref<engine::GameObject> chestsDeo, coinsDeo, diamondsDeo;
  engine::Ref<engine::GameObject> CodeShareIngDeo;
  engine::Ref<engine::GameObject> kovceg1Otvoren, kovceg1Zatvoren, kovceg2Otvoren, kovceg2Zatvoren, kovceg3Otvoren,
      kovceg3Zatvoren;
  engine::Ref<engine::GameObject> canvasScroll, canvasScrollCoins, canvasScrollDiamonds;
  // What each chest gives, hidden once it is bought.
  std::vector<engine::Ref<engine::GameObject>> rewards;
  // Keeps the video entry available whatever the ads say.
  bool test = false;
  // A drag of a tab's list runs; the release that ends it is no click.
  bool aktivanSlajder = false;
  // The chest reveal.
  engine::Ref<engine::GameObject> dodelaNagradaEkran;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void UpaliShopZaKoine();
  void UpaliShopZaDijamante();
  void UpaliShopZaKovcege();
  void PodesiCenu();
  void PodesiKovcege();
  void PodesiDugmice();
  void PodesiDugmicePosleProvere() { PodesiDugmice(); }
  void KupiKoine(int paket);
  void KupljenKovceg1();
  void KupljenKovceg2();
  void KupljenKovceg3();
  void UpaliKodShareingSistem();
  void UgasiCodeShareingDeo();
  void MojaSifra(const std::string& sifra);
  void KupioKovcegUzPomocKoda();
  void NeispravnaSifra();
  void AktivanSlajder(bool aktivan);
  // The ads' state of a slot (a BaseAd state, 3 loaded); any thread.
  void PromenaStanjaReklame(const GameAdInfo* slot, int stanje);

  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override;
  virtual void Zatvori();

 protected:
  // What the special shop of the other scenes does its own way.
  // The main scene's shop: `instance` and the friend-code panel.
  virtual bool GlavniShop() const { return true; }
  virtual void IzaberiTab();
  // The first chest whose price label is written (chest 1 comes with a
  // friend's code here).
  virtual int PrviKovcegZaDijamante() const { return 2; }
  // A name this shop handles itself, after the click sound; false: the table.
  virtual bool PosebanKlik(const std::string&) { return false; }
  virtual void KupljenKovceg(int kovceg);
  void KupiKovceg(int kovceg);

 private:
  void PrikaziVideo(bool dostupan);
  engine::Routine OsveziPosleNastavka();
  engine::Routine KrajPrevlacenja();
};
