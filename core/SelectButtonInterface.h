#pragma once
// The action button under the item being browsed in the decoration screens
// and the dress-up room. Its children are the looks of its states, in the
// order of SelectButtonType (the dress-up room's "SelectButtonsDressUp"
// has two more, for diamonds and a video). The screens decide the state;
// the button shows it, counts a timed unlock down once a second and, when
// the unlock runs out, blinks and turns itself into Select.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/values/DateTime.h"
#include "engine/values/TimeSpan.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class SelectButtonInterface : public engine::Component {
 public:
  enum class SelectButtonType : int {
    Selected = 0,
    LockedUntilLevel = 1,
    Select = 2,
    Premium = 3,
    Buy = 4,
    LockedPainting = 5,
    DialyBonus = 6,
    InstallGame = 7,
    GameStones = 8,
    Unlocking = 9,
    BuyDiamonds = 10,
    WatchVideo = 11,
  };
  static constexpr const char* kDressUp = "SelectButtonsDressUp";

  engine::Ref<engine::Text> lockedUntilText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> priceTextDiamonds;
  engine::Ref<engine::Text> unlockingInTimeText;
  engine::Ref<engine::Text> unlockNowPriceText;
  engine::Ref<engine::GameObject> imeDela;  // the item's name, hidden while unlocking
  engine::Ref<engine::Image> fill;
  engine::Ref<engine::RectTransform> rightPart;  // rides on the end of the fill
  engine::DateTime dt;                           // when the timed unlock ends
  engine::TimeSpan ts;                           // its whole length
  float t = 0;                                   // scene time of the next refresh

  void Update() override;

  void Activate(SelectButtonType type);
  void SetUnlockAtLevelText(int lvl);
  void SetBuyPriceText(int price);
  void SetBuyPriceTextDiamonds(int price);
  void SetUnlockNowPriceText(int price);
  void SetUnlockAtTime(engine::DateTime timeToUnlock, engine::TimeSpan totalLengthOfUnlockingTime);

  // "59:59" under an hour, else "1:07:05"; whole days are not shown.
  static std::string Odbrojavanje(engine::TimeSpan preostalo);

 private:
  engine::GameObject* Dete(int n) const;
  void Upali(int n, bool on) const;
  void Tekst(const engine::Ref<engine::Text>& text, const std::string& s) const;
  engine::Routine Istekao();
};
