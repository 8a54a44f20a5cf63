#pragma once
// The dress-up room (room 10): seven category buttons, two arrows that step
// through the category (she wears whatever is on view), and one action
// button that wears, buys with coins or diamonds, plays a video or offers
// to unlock now. Dragging the backdrop turns her round. Everything about the
// elements themselves is asked of the wardrobe model.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/gfx/TextMesh.h"

namespace engine {
class Camera;
}
class DressCharacter;
class KontrolaAnimacija;
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;
class PodesavanjeModela;
class ScreenShotKontroler;

class DressUpSoba : public engine::Component {
 public:
  enum class SelectButtonType : int {
    Selected, LockedUntil, Select, Buy, BuyDiamonds, WatchVideo, DialyBonus, InstallGame, GameStones
  };
  enum class NextOrPrev : int { next, previous };

  engine::Ref<DressCharacter> logicScript;
  engine::Ref<KontrolaAnimacija> animacije;
  engine::Ref<PodesavanjeModela> podModela;
  engine::Ref<engine::GameObject> btn_Oci, btn_Krzna, btn3_Kostimi, btn3_OutFiti, btn_Naocare, btn3_KapeKose,
      btn3_CovidMask;
  engine::Ref<engine::GameObject> btnLeft, btnRight, btnSelect;
  engine::Ref<engine::GameObject> btnCoins, btnDiamonds, btnScreenshot, btnFriends, btnManikir, btnMakeup, btnExit;
  engine::Ref<engine::GameObject> tempTransform;
  std::vector<engine::Ref<engine::GameObject>> activeButtons;
  int activeButtonIndex = 0;
  int aktivanIndeks = 0;
  std::vector<engine::Ref<engine::GameObject>> newItemBadges;
  engine::Ref<engine::GameObject> newItemDugme;
  engine::Ref<KontrolaZvuka> soundScript;
  engine::Ref<engine::GameObject> kolajderZaRotate;
  engine::Ref<engine::GameObject> rotateTutorial;
  engine::Ref<engine::GameObject> rotateTransform;
  engine::Ref<engine::TextMesh> ElementName, ElementNameFront;
  engine::Ref<engine::GameObject> ControlFlow;
  engine::Ref<engine::Camera> HUDCamera;
  engine::Ref<ScreenShotKontroler> screenShootKontroler;
  float vremeKlika = 0;
  bool poceoRotate = false;
  engine::Vector3 pocetnaPozMis;
  float pocetnaRotacija = 0;
  // The element a video was asked for: the reward goes to it, not to
  // whatever is on view when the video ends. -1: none asked.
  int videoKategorija = -1;
  int videoElement = -1;
  SelectButtonType stanje = SelectButtonType::Selected;

  // The outfit summary is still due in this run.
  static inline bool jednomPosaljiNaFirebase = true;

  // The room once it has been shown, also while hidden (a video's reward
  // may come after the player left it).
  static inline engine::InstanceSlot<DressUpSoba> instance;

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ClickOnNonCostumesButton(int c, NextOrPrev d);
  void ClickOnCostumesButton(int c, NextOrPrev d);
  void ClickedSelectedButton();
  void BuyItem();
  void UnlockNowItem();
  void OdgledaoVideoZaItem();
  void KupiItemSkuplje();
  void SetAppropriateSelectButton();
  void SetSelectButton(SelectButtonType type);
  void CheckNewElements();
  void ButtonSetActive(int c);
  void MarkNonCostumesButton(int c);
  void MarkCostumesButton() { MarkNonCostumesButton(0); }
  void ActivateArrows();
  void DeActivateArrows();
  void SetElementText(const std::string& text);
  static bool ProveriJezikZaFont(const std::string& jezik);
  void Exit();
  void UhvatiScreenshot();
  void IspitajIPosaljiNaFireBase();
  // Diamonds for m missing coins: one up to 50, else m / 50 to the nearest,
  // a half to the even neighbour.
  static int DijamantiZaKoine(int m);

 private:
  KontrolaProtokaKrozEkrane* Navigator() const;
  void Zvuk(int i) const;
  void Stajling() const;
  void Obuci();  // the element on view becomes the worn one and is stored
  void Dugme(engine::GameObject* t);
  void Listaj(int c, NextOrPrev d, bool kostimi);
  void Pritisak();
  void Otpustanje();
  engine::GameObject* Pogodak() const;
  void Okreni(float y) const;
};
