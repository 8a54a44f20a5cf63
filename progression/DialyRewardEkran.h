#pragma once
// The daily-reward screen (full screen 10): the strip of the thirty days
// scrolled to the current day's page, the day's chest and the claim button.
// The first claim opens the chest and takes the day's reward (every card is
// paid at once) and shows the first card; each further claim the next one;
// after the last a claim clears it and shows the come-back-tomorrow button.
// The player leaves only once the chest is open and every card seen; any
// other way out still takes the reward.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "mainscene/DijalogSkelet.h"

namespace engine {
class Animator;
class TextMesh;
}  // namespace engine
class KontrolaDnevnihNagrada;

class DialyRewardEkran : public DijalogSkelet {
 public:
  static constexpr const char* kKarta = "Karte/CardsWrap";
  static constexpr int kDanaNaStrani = 5;
  static constexpr float kSirinaStrane = 260;  // the strip moves this far per page

  engine::Ref<engine::GameObject> rectScroll;  // the strip's content
  engine::Ref<KontrolaDnevnihNagrada> kontroladnevnihnagrada;
  std::vector<engine::Ref<engine::TextMesh>> brojKarata;  // cards still to come
  std::vector<engine::Ref<engine::GameObject>> holderKartoniKarte;  // the card-stack pictures
  engine::Ref<engine::GameObject> ComeBackTomorow;
  engine::Ref<engine::GameObject> rukaHolder;  // the hand pointing at the claim button
  bool blokirajKlik = false;
  int brojacKarti = 0;
  engine::Ref<engine::Animator> strelicaAnim;
  bool prviPut = true;  // the day's reward is not taken in this showing
  engine::Ref<engine::Animator> anim;  // the chest's
  engine::Ref<engine::GameObject> animatorHolder;  // the chest variants
  engine::Ref<engine::GameObject> holderKarte;  // holds the shown card
  bool pauza = false;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { pauza = true; }

  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override;
  void PodesiBrojKarata();
  void ResetujStanja();
  void UpaliEkranTut(float sekundi);
  void UgasiRukuTut();
  void PodesiKartu(engine::GameObject* karta);
  engine::Routine InstancirajPodesiKartu();
  engine::Routine UnistiZadnjiKartu();

  // The strip's page of a day: five days a page, the first page also for
  // no day yet.
  static int StranaZaDan(int dan) { return dan < kDanaNaStrani ? 0 : dan / kDanaNaStrani; }

 private:
  engine::GameObject* PrikazanaKarta() const;
  void Izadji();
  engine::Routine PokaziRuku(float sekundi);
};
