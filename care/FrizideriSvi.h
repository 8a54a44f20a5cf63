#pragma once
// The fridge shop (full screen 9): one food category per page, each food
// with its price in coins, diamonds or a rewarded video, whole categories
// locked until a level. A bought food's picture flies into the basket and
// one unit joins the stock, which passes to the kitchen through the
// preferences each time either screen is switched off.
#include <string>
#include <vector>

#include "care/HranaKategorija.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/SceneRecord.h"
#include "engine/core/Ref.h"
#include "engine/gfx/TextMesh.h"
#include "mainscene/DijalogSkelet.h"

class PodesiDugmeHrana;
struct LevelElement;

class FrizideriSvi : public DijalogSkelet {
 public:
  enum class TipKupovineHrane : int { Novcic = 0, Dijamanti = 1, Video = 2 };
  static constexpr int kKategorija = HranaKategorija::kBroj;
  static constexpr int kPotioni = 6;
  // The categories' stock keys and sizes, shared with the kitchen.
  static const std::vector<std::string>& kljuceviZaliha();
  static const std::vector<int>& velicineKategorija();
  static std::vector<std::string> ImenaEkrana();

  struct PodesavanjaHrane {
    std::string imeHrane;
    int tipOtkljucavanja = 0;  // TipKupovineHrane
    int cenaHrane = 0;
    int energijaHrane = 0;
    int imeIndeks = -1;  // its name among the item texts
    engine::Ref<PodesiDugmeHrana> dugmePodesavanje;
    std::vector<engine::Ref<engine::GameObject>> defaktoHrane;
    std::vector<engine::Ref<engine::GameObject>> senkeHrane;
    std::vector<float> vrednostiAlpheZaSenke;
    static constexpr auto kFields = std::make_tuple(
        ENGINE_FIELD(PodesavanjaHrane, imeHrane), ENGINE_FIELD(PodesavanjaHrane, tipOtkljucavanja),
        ENGINE_FIELD(PodesavanjaHrane, cenaHrane), ENGINE_FIELD(PodesavanjaHrane, energijaHrane),
        ENGINE_FIELD(PodesavanjaHrane, imeIndeks), ENGINE_FIELD(PodesavanjaHrane, dugmePodesavanje),
        ENGINE_FIELD(PodesavanjaHrane, defaktoHrane), ENGINE_FIELD(PodesavanjaHrane, senkeHrane),
        ENGINE_FIELD(PodesavanjaHrane, vrednostiAlpheZaSenke));
  };
  struct TipHrane {
    std::string vrstaHrane;
    bool zakljucanaHrana = true;
    int zakljucanaHranaDoNivoa = 1;
    engine::Ref<engine::GameObject> ekraniSaHranama;
    std::vector<PodesavanjaHrane> podHrane;
    static constexpr auto kFields = std::make_tuple(
        ENGINE_FIELD(TipHrane, vrstaHrane), ENGINE_FIELD(TipHrane, zakljucanaHrana),
        ENGINE_FIELD(TipHrane, zakljucanaHranaDoNivoa), ENGINE_FIELD(TipHrane, ekraniSaHranama),
        ENGINE_FIELD(TipHrane, podHrane));
  };

  engine::Ref<engine::TextMesh> imeKategorije;
  engine::Ref<engine::GameObject> holderZaKupljenuHranu;
  std::vector<engine::Ref<engine::GameObject>> TipoviHrane;
  std::vector<TipHrane> tipHrane;
  // The fridge's copy of the stock, by category.
  std::vector<std::vector<int>> zalihe;
  bool aktivanSlajder = false;
  int trenutniEkran = 0;
  int trenutnaHranaZaVideo = 0;
  int prethodnaStranica = 0;
  // The categories' page buttons (each category's name + "Dugme").
  std::vector<std::string> imenaEkrana = ImenaEkrana();
  // Which category purchases count to; -1 none.
  int aktivnaHrana = -1;
  bool pokrenut = false;

  static inline engine::InstanceSlot<FrizideriSvi> instance;

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;
  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override;

  // The categories a level unlocks, for the level-up lists.
  std::vector<LevelElement> ReturnElementsOnLevel(int level) const;
  // The payout of a rewarded video with placement "food".
  void OdgledaoVideoHrana();
  int VratiEnergijuTrenutneHrane(int kategorija, int item) const;
  void PodesiPrviEkran(int ekran) { trenutniEkran = ekran; }
  void AktivanSlajder(bool da) { aktivanSlajder = da; }

  void PodesiCeneEnergije();
  void SetujAktivnuHranu(const std::string& imeDugmeta);
  void UpaliTipHrane(int stranica, bool levo);
  void SetujZakljucane(int stranica, bool zakljucana, int nivo);
  void KupiHranu(int item);
  void InstancirajHranu(int item);
  void KupioHranu(int item);

  void UcitajZalihe();
  void SacuvajZalihe() const;
};
