#pragma once
// The level-up dialog (the object "NoviLevelUp"): a big star flies in, the
// dialog shows the new level, what it unlocks and the level's coins and
// diamonds (paid as it is filled), then offers OK or, with a rewarded video
// loaded, doubling the reward by watching one. Every camera gets a collider
// while it shows, so taps reach only the dialog. Closing it credits the
// level missions and, once the outro was watched, opens the after-outro
// dialog.
#include <string>
#include <vector>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "mainscene/DijalogSkelet.h"

namespace engine {
class BoxCollider;
class TextMesh;
}  // namespace engine
class ItemsControllScript;
class LevelKontroler;

class NoviLevelUp : public DijalogSkelet {
 public:
  static inline engine::InstanceSlot<NoviLevelUp> instance;
  static inline std::string levelText;
  static inline std::string levelNumberText;  // the new level, set by ItemsControllScript
  static inline int brojNagrada = 1;          // unlocked items shown, set by ItemsControllScript

  engine::Ref<engine::GameObject> originalStar;  // the star in its resting place
  engine::Ref<engine::GameObject> star;          // the star that flies in
  engine::Ref<LevelKontroler> levelKontrola;
  // Fills the dialog with what the level unlocks and pays its reward.
  engine::Ref<ItemsControllScript> itemsControll;
  std::vector<engine::Ref<engine::GameObject>> watchVideoButtons;
  std::vector<engine::Ref<engine::GameObject>> xButtons;
  std::vector<engine::Ref<engine::BoxCollider>> kolajderi;
  engine::Ref<engine::GameObject> rewardVideoText;
  engine::Ref<engine::TextMesh> brojLevela;
  engine::Ref<engine::GameObject> doubleRewardButton;
  engine::Ref<engine::GameObject> okButton;
  engine::Ref<engine::GameObject> rewardsParent;
  engine::Ref<engine::GameObject> LevelUpDijalogAnim;  // the dialog's body
  int duzinaKamera = 0;  // cameras when the colliders were added
  engine::Ref<engine::GameObject> tempTransform;
  bool odgledaoVideo = false;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void KlikNa2DObjekat(const std::string& ime) override;
  void UgasiLevelUp();
  // The double-reward video was watched: the hub has paid, the dialog goes.
  void OdgledaoVideoReward();
  void AktivirajXDugme(bool upali);
  void DodajKolajdereNaKamere();
  void SkloniKolajdereSaKamera();
  void PodesiKrajnjiDijalogZaKorisnika();
  engine::Routine LevelUpAnimation();

  // Past the last level, after the outro, the after-outro dialog is due
  // once (the doubled-reward dialog's buttons ask the same).
  static bool TrebaDijalogPosleOutra();
};
