/*
 * Runs a wheel of years whose middle slot is the choice, and hands the age worked out from it to
 * acceptBtnAction. The objects in TransformsArray change slots as the wheel turns, while the
 * initial positions, scales and alphas belong to the slots and stay put. Update reads the finger,
 * then eases the objects toward their neighbours' places. When a step's time is up, ShiftUp or
 * ShiftDown rotates the array, snaps the objects to their slots, moves currentIndex by one and
 * rewrites the texts.
 */
#include "startup/consent/NeutralAgeScreenController.h"

#include <algorithm>
#include <cmath>

#include "core/ButtonAnimationHelper.h"
#include "core/Konstante.h"
#include "core/Physics.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/TextMesh.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/values/DateTime.h"

namespace {
engine::TextMesh* TekstSlota(engine::GameObject* o) {
  return o ? o->GetComponentInChildren<engine::TextMesh>(true) : nullptr;
}
}  // namespace

void NeutralAgeScreenController::Awake() {
  // A year set on the object is kept; 0 stands for the current one.
  if (endYear == 0) endYear = engine::DateTime::Now().Year();
}

void NeutralAgeScreenController::Start() {
  // One entry more than there are years, for the dashes at initialIndex. With 1920 to 2020 and an
  // initilAge of 20 there are 101 years, so yearRange is 102 and initialIndex 80.
  yearRange = endYear - startYear + 2;
  currentIndex = initialIndex = endYear - startYear - initilAge;
  ScrollerSize = static_cast<int>(TransformsArray.size());
  ScrollerMiddleIndex = ScrollerSize / 2;
  lerpTime = initialLerpTime;
  initialPositions.clear();
  initialScales.clear();
  initialAlphas.clear();
  for (int i = 0; i < ScrollerSize; ++i) {
    auto* o = TransformsArray[static_cast<size_t>(i)].get();
    // Scale and alpha are powers of the distance from the middle: five slots with a scaleFactor of
    // 0.8 get 0.64, 0.8, 1, 0.8 and 0.64.
    int d = std::abs(i - ScrollerMiddleIndex);
    float s = std::pow(scaleFactor, static_cast<float>(d));
    float a = std::pow(alphaFactor, static_cast<float>(d));
    // An unset slot gets an entry too, so that the three lists keep the indexes of
    // TransformsArray.
    initialPositions.push_back(o ? o->transform().localPosition() : engine::Vector3{});
    initialScales.push_back({s, s, 0});
    initialAlphas.push_back(a);
    if (o) o->transform().setLocalScale({s, s, 0});
    if (auto* t = TekstSlota(o)) t->color.a = a;
  }
  SetupValues();
  if (ScrollerSize % 2 == 0) engine::Log::Error("Scroller has to have odd number of elements!!!");
  started_ = true;
}

std::string NeutralAgeScreenController::ReturnStringValueForIndex(int index) const {
  // The second remainder brings negative indexes into range: -1 of 102 becomes 101. With 1920 as
  // the first year and the dashes at 80, index 79 reads 1999 and 81 reads 2000, since the dashes
  // push the later years up by one.
  int k = ((index % yearRange) + yearRange) % yearRange;
  if (k == initialIndex) return "----";
  return std::to_string(k < initialIndex ? startYear + k : startYear + k - 1);
}

int NeutralAgeScreenController::AgeForIndex(int index) const {
  // The result is one less than the difference in years, the age before that year's birthday. With
  // 1920 to 2020 and the dashes at 80, index 79 (1999) gives 21 - 1 = 20, and index 88 (2007)
  // gives 12 directly, because the dashes have already added the one.
  int age = endYear - index - startYear;
  return index < initialIndex ? age - 1 : age;
}

void NeutralAgeScreenController::SetupValues() {
  // Indexes fall as slots rise: of five slots, slot 0 shows currentIndex + 2, slot 2 the choice
  // itself and slot 4 currentIndex - 2.
  for (int i = 0; i < ScrollerSize; ++i)
    if (auto* t = TekstSlota(TransformsArray[static_cast<size_t>(i)].get()))
      t->text = ReturnStringValueForIndex(currentIndex + ScrollerMiddleIndex - i);
  if (confirmBtn)
    if (auto* r = confirmBtn->GetComponent<engine::MeshRenderer>()) {
      auto m = r->material();
      engine::Color c = m->color();
      c.a = ConfirmEnabled() ? 1.0f : 0.4f;
      m->setColor(c);
    }
}

void NeutralAgeScreenController::DownArrowPressed() {
  // A step still finishing from an earlier release is dropped without touching currentIndex; the
  // objects ease on from where they stand, and the next shift puts them straight.
  continueLerpDown = continueLerpUp = false;
  currentLerpTime = 0;
  lerpTime = initialLerpTime;
  if (ScrollerSize > 0) TransformsArray.front()->SetActive(false);
  LerpYearsUp = true;
}
void NeutralAgeScreenController::DownArrowReleased() {
  // Lets the step under way run to its end, so even a short tap moves the wheel by a whole year.
  continueLerpDown = true;
  LerpYearsUp = false;
}
void NeutralAgeScreenController::UpArrowPressed() {
  continueLerpDown = continueLerpUp = false;
  currentLerpTime = 0;
  lerpTime = initialLerpTime;
  if (ScrollerSize > 0) TransformsArray.back()->SetActive(false);
  LerpYearDown = true;
}
void NeutralAgeScreenController::UpArrowReleased() {
  continueLerpUp = true;
  LerpYearDown = false;
}

void NeutralAgeScreenController::ConfirmBtnClicked() {
  // SetupValues only dims the button, which still takes taps, so the condition is tested again
  // here.
  if (!ConfirmEnabled()) return;
  int age = AgeForIndex(currentIndex);
  // The age itself stays out of the log: it may be a child's.
  engine::Log::Debug("User age confirmed");
  if (acceptBtnAction) acceptBtnAction(age);
}

void NeutralAgeScreenController::Pomeri(int slot, int cilj) {
  auto* o = TransformsArray[static_cast<size_t>(slot)].get();
  if (!o) return;
  // Update calls this for one slot after another, so the clock advances once per set object and
  // not once per frame: with five objects, a frame of 0.02 s adds 0.1. Changing the number of
  // slots changes the speed.
  currentLerpTime += engine::Time::deltaTime();
  float f = std::clamp(currentLerpTime / lerpTime, 0.0f, 1.0f);
  auto c = static_cast<size_t>(cilj);
  auto& tr = o->transform();
  // The fraction is taken of the way still left, not of the whole way, so the move does not run
  // evenly; Vrati sets the exact end values.
  tr.setLocalPosition(tr.localPosition() + (initialPositions[c] - tr.localPosition()) * f);
  engine::Vector3 s = tr.localScale() + (initialScales[c] - tr.localScale()) * f;
  tr.setLocalScale({s.x, s.y, 0});
  if (auto* t = TekstSlota(o)) t->color.a += (initialAlphas[c] - t->color.a) * f;
}

void NeutralAgeScreenController::Vrati(int slot) {
  auto* o = TransformsArray[static_cast<size_t>(slot)].get();
  if (!o) return;
  auto i = static_cast<size_t>(slot);
  o->transform().setLocalPosition(initialPositions[i]);
  o->transform().setLocalScale(initialScales[i]);
  if (auto* t = TekstSlota(o)) t->color.a = initialAlphas[i];
  o->SetActive(true);
}

void NeutralAgeScreenController::ShiftUp() {
  // The object from slot 1 moves to slot 0 and the old front goes to the back. The middle then
  // holds the text of currentIndex - 1, which matches the new index below, so the rewrite causes
  // no visible jump.
  std::rotate(TransformsArray.begin(), TransformsArray.begin() + 1, TransformsArray.end());
  for (int i = 0; i < ScrollerSize; ++i) Vrati(i);
  // Vrati has just shown every object again; the front one is hidden because in the next step the
  // same way it would cross the whole wheel to the back.
  TransformsArray.front()->SetActive(false);
  currentLerpTime = 0;
  currentIndex = currentIndex - 1 < 0 ? yearRange - 1 : currentIndex - 1;
  SetupValues();
}

void NeutralAgeScreenController::ShiftDown() {
  // Reverse iterators turn the array the other way: the last object comes to the front, and the
  // back is now the one to hide.
  std::rotate(TransformsArray.rbegin(), TransformsArray.rbegin() + 1, TransformsArray.rend());
  for (int i = 0; i < ScrollerSize; ++i) Vrati(i);
  TransformsArray.back()->SetActive(false);
  currentLerpTime = 0;
  currentIndex = (currentIndex + 1) % yearRange;
  SetupValues();
}

engine::GameObject* NeutralAgeScreenController::Pogodak() const {
  return Physics::Tap(kam.get(), engine::Input::mousePosition());
}

void NeutralAgeScreenController::CitajPrst() {
  if (engine::Input::GetMouseButtonDown(0)) {
    pritisnut_ = Pogodak();
    auto* o = pritisnut_.get();
    if (!o) return;
    ButtonAnimationHelper::AnimacijaDugmeta(o, false);
    if (o->name() == "DownArrowBtn") DownArrowPressed();
    else if (o->name() == "UpArrowBtn") UpArrowPressed();
  } else if (engine::Input::GetMouseButtonUp(0) && pritisnut_) {
    // The release goes to the object that was pressed, not the one under the finger. Confirm also
    // needs the finger to be over it still, so sliding off cancels the tap.
    engine::GameObject* o = pritisnut_.get();
    pritisnut_ = nullptr;
    ButtonAnimationHelper::AnimacijaDugmeta(o, true);
    // An arrow lets go wherever the finger is lifted.
    if (o->name() == "DownArrowBtn") DownArrowReleased();
    else if (o->name() == "UpArrowBtn") UpArrowReleased();
    else if (o->name() == "ConfirmBtn" && Pogodak() == o) ConfirmBtnClicked();
  }
}

void NeutralAgeScreenController::Update() {
  // Before Start has run, yearRange and the slots' home places are not set, and the steps below
  // need them.
  if (!started_) return;
  CitajPrst();
  if (LerpYearsUp || continueLerpDown) {
    // The step time closes 1.5% of its gap to 0.6 each frame, so 0.3 becomes 0.3045; the next
    // press starts again from initialLerpTime.
    lerpTime += (0.6f - lerpTime) * 0.015f;
    if (currentLerpTime >= lerpTime) {
      // Ends the step left over from a release. A held arrow still has LerpYearsUp set, so the
      // next step follows at once.
      continueLerpDown = false;
      ShiftUp();
    } else {
      for (int i = 0; i < ScrollerSize; ++i) Pomeri((i + 1) % ScrollerSize, i);
    }
  } else if (LerpYearDown || continueLerpUp) {
    lerpTime += (0.6f - lerpTime) * 0.015f;
    if (currentLerpTime >= lerpTime) {
      continueLerpUp = false;
      ShiftDown();
    } else {
      for (int i = 0; i < ScrollerSize; ++i) Pomeri(i, (i + 1) % ScrollerSize);
    }
  }
}

ENGINE_CLASS(NeutralAgeScreenController, engine::Component)
    .Field(ENGINE_FIELD(NeutralAgeScreenController, initialLerpTime))
    .Field(ENGINE_FIELD(NeutralAgeScreenController, endYear))
    .Field(ENGINE_FIELD(NeutralAgeScreenController, TransformsArray))
    .Field(ENGINE_FIELD(NeutralAgeScreenController, confirmBtn))
    .Field(ENGINE_FIELD(NeutralAgeScreenController, alphaFactor))
    .Field(ENGINE_FIELD(NeutralAgeScreenController, scaleFactor))
    .Field(ENGINE_FIELD(NeutralAgeScreenController, initilAge))
    .Field(ENGINE_FIELD(NeutralAgeScreenController, startYear))
    .Field(ENGINE_FIELD(NeutralAgeScreenController, kam))
    .Method(ENGINE_METHOD(NeutralAgeScreenController, ConfirmBtnClicked));
