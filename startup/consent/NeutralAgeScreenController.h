#pragma once
// The neutral age screen: a circular list of birth years scrolled by two
// arrows, starting on a placeholder "----" that no confirm accepts; the
// middle slot is the choice. Confirm turns the year into the age the player
// has before this year's birthday and hands it to `acceptBtnAction`.
//
// The slots, arrows and confirm button are objects of the screen; the
// screen reads the finger on them itself through `kam` ("DownArrowBtn",
// "UpArrowBtn", "ConfirmBtn").
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

class NeutralAgeScreenController : public engine::Component {
 public:
  bool LerpYearsUp = false;
  bool LerpYearDown = false;
  float initialLerpTime = 2.0f;
  int endYear = 0;  // the current year when 0 at start
  std::vector<engine::Ref<engine::GameObject>> TransformsArray;
  engine::Ref<engine::GameObject> confirmBtn;
  float alphaFactor = 0.5f;
  float scaleFactor = 0.8f;
  int initilAge = 18;
  int startYear = 1900;
  engine::Ref<engine::Camera> kam;

  std::vector<engine::Vector3> initialPositions, initialScales;
  std::vector<float> initialAlphas;
  int ScrollerSize = 0;
  int currentIndex = 0;
  int initialIndex = 0;
  int ScrollerMiddleIndex = 0;
  int yearRange = 0;
  float lerpTime = 2.0f;
  std::function<void(int)> acceptBtnAction;
  bool continueLerpDown = false, continueLerpUp = false;
  float currentLerpTime = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void ActivateScreen() { gameObject().SetActive(true); }
  void DeactivateScreen() { gameObject().SetActive(false); }
  void DownArrowPressed();
  void DownArrowReleased();
  void UpArrowPressed();
  void UpArrowReleased();
  virtual void ConfirmBtnClicked();
  bool ConfirmEnabled() const { return currentIndex != initialIndex; }

  // Entry (index + yearRange) mod yearRange: a year or the placeholder.
  std::string ReturnStringValueForIndex(int index) const;
  // The age a confirm on the list entry sends.
  int AgeForIndex(int index) const;
  void SetupValues();

 private:
  void Pomeri(int slot, int cilj);
  void ShiftUp();
  void ShiftDown();
  void Vrati(int slot);
  void CitajPrst();
  engine::GameObject* Pogodak() const;
  engine::Ref<engine::GameObject> pritisnut_;
  bool started_ = false;
};
