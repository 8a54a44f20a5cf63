/*
 * Shows one state of a shop button by switching child objects on and off, and runs the countdown
 * of a timed unlock. Activate picks the children from the state's number. While the unlocking
 * child is visible, Update calls SetUnlockAtTime about once a second with the stored end and
 * length. When the end has passed, that call starts the Istekao blink, which finally returns the
 * button to Select.
 */
#include "core/SelectButtonInterface.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using Tip = SelectButtonInterface::SelectButtonType;

namespace {
// The enum values double as child indices, so the order of the children and of the enum must
// change together.
constexpr int kUnlocking = static_cast<int>(Tip::Unlocking);
constexpr int kBuyDiamonds = static_cast<int>(Tip::BuyDiamonds);
constexpr int kWatchVideo = static_cast<int>(Tip::WatchVideo);
// The marker's x at an empty and at a full bar.
constexpr float kMarkerPocetak = -54.45f;
constexpr float kMarkerRaspon = 34.64f;
constexpr float kTreptaj = 0.1f;
constexpr int kTreptaja = 5;
}  // namespace

// A missing child gives null, which Upali ignores, but n must not be negative because only the
// upper bound is tested.
engine::GameObject* SelectButtonInterface::Dete(int n) const {
  engine::Transform& tr = transform();
  return n < tr.childCount() ? &tr.GetChild(n)->gameObject() : nullptr;
}

void SelectButtonInterface::Upali(int n, bool on) const {
  if (auto* o = Dete(n)) o->SetActive(on);
}

void SelectButtonInterface::Tekst(const engine::Ref<engine::Text>& text, const std::string& s) const {
  if (text) text->text = s;
}

void SelectButtonInterface::Activate(SelectButtonType type) {
  const int n = static_cast<int>(type);
  Upali(3, false);
  if (n >= 0 && n <= 8) {
    // Exactly the child whose index equals the state is switched on; the others up to kUnlocking
    // go dark.
    for (int i = 0; i <= kUnlocking; ++i) Upali(i, i == n);
  } else if (n == kBuyDiamonds || n == kWatchVideo) {
    for (int i = 0; i <= kUnlocking; ++i) Upali(i, false);
  }
  // Only the object named kDressUp has its diamond and video children switched here; they light up
  // for their own state and go dark for the others.
  if (n >= 0 && n <= kWatchVideo && n != kUnlocking && gameObject().name() == kDressUp) {
    Upali(kBuyDiamonds, n == kBuyDiamonds);
    Upali(kWatchVideo, n == kWatchVideo);
  }
  auto* box = gameObject().GetComponent<engine::BoxCollider>();
  auto* capsule = gameObject().GetComponent<engine::CapsuleCollider>();
  const bool unlocking = n == kUnlocking;
  // The two colliders trade places: the capsule takes touches during an unlock, the box in the
  // other states.
  if (capsule) capsule->setEnabled(unlocking);
  if (box) box->setEnabled(!unlocking);
  if (imeDela) imeDela->SetActive(!unlocking);
  if (unlocking) {
    for (int i = 0; i <= 8; ++i) Upali(i, false);
    t = 0;  // the countdown shows on the next frame
    Upali(kUnlocking, true);
  }
}

void SelectButtonInterface::SetUnlockAtLevelText(int lvl) { Tekst(lockedUntilText, "lvl " + std::to_string(lvl)); }
void SelectButtonInterface::SetBuyPriceText(int price) { Tekst(priceText, std::to_string(price)); }
void SelectButtonInterface::SetBuyPriceTextDiamonds(int price) { Tekst(priceTextDiamonds, std::to_string(price)); }
void SelectButtonInterface::SetUnlockNowPriceText(int price) { Tekst(unlockNowPriceText, std::to_string(price)); }

// Five minutes and seven seconds read "05:07"; with one hour more it is "1:05:07".
std::string SelectButtonInterface::Odbrojavanje(engine::TimeSpan r) {
  char buf[32];
  if (r.Hours() == 0) std::snprintf(buf, sizeof buf, "%02d:%02d", r.Minutes(), r.Seconds());
  else std::snprintf(buf, sizeof buf, "%d:%02d:%02d", r.Hours(), r.Minutes(), r.Seconds());
  return buf;
}

void SelectButtonInterface::SetUnlockAtTime(engine::DateTime timeToUnlock, engine::TimeSpan totalLengthOfUnlockingTime) {
  // A repeated call with the same end keeps the length it was started with.
  if (timeToUnlock != dt) {
    dt = timeToUnlock;
    ts = totalLengthOfUnlockingTime;
  }
  const engine::DateTime sada = engine::DateTime::Now();
  if (timeToUnlock <= sada) {
    // Pushes the next tick five seconds ahead. The blink lasts about 1.1 seconds, so Update does
    // not restart it halfway. Update sets its own one-second step before calling here, so this
    // later value wins.
    t = static_cast<float>(engine::Time::time()) + 5;
    engine::Log::Debug("proslo vreme u Select Button Interface skripti ");
    Tekst(unlockingInTimeText, "00:00");
    // Stopping first keeps a repeated call from running two blinks at once.
    StopCoroutine("Istekao");
    StartCoroutine("Istekao", Istekao());
    return;
  }
  // A blink left running by an unlock that ran out must not end this one.
  StopCoroutine("Istekao");
  const engine::TimeSpan r = timeToUnlock - sada;
  Tekst(unlockingInTimeText, Odbrojavanje(r));
  const double ukupno = ts.TotalSeconds();
  // With 60 seconds in total and 15 left the bar is at 0.75. A length of zero counts as full,
  // which avoids dividing by zero.
  const float popunjeno = ukupno > 0 ? static_cast<float>(1 - r.TotalSeconds() / ukupno) : 1.0f;
  if (fill) fill->setFillAmount(popunjeno);
  if (rightPart) {
    engine::Vector3 p = rightPart->transform().localPosition();
    // At half progress the marker stands at 0.5 * 34.64 - 54.45 = -37.13. Only x is replaced; y
    // and z keep their values.
    p.x = popunjeno * kMarkerRaspon + kMarkerPocetak;
    rightPart->transform().setLocalPosition(p);
  }
}

void SelectButtonInterface::Update() {
  const auto sada = static_cast<float>(engine::Time::time());
  if (sada < t) return;
  t = sada + 1;
  auto* odbrojavanje = Dete(kUnlocking);
  // A hidden countdown is not refreshed, so an expired end does not start the blink again after
  // the button has gone back to Select.
  if (odbrojavanje && odbrojavanje->activeInHierarchy()) SetUnlockAtTime(dt, ts);
}

engine::Routine SelectButtonInterface::Istekao() {
  // Five rounds of two 0.1 second waits, plus the one below, make about 1.1 seconds. Lengthening
  // this beyond the five-second pause in SetUnlockAtTime would let Update cut it off.
  for (int i = 0; i < kTreptaja; ++i) {
    Tekst(unlockingInTimeText, "00:00");
    co_await engine::WaitForSeconds{kTreptaj};
    Tekst(unlockingInTimeText, "");
    co_await engine::WaitForSeconds{kTreptaj};
  }
  co_await engine::WaitForSeconds{kTreptaj};
  Activate(SelectButtonType::Select);
}

ENGINE_CLASS(SelectButtonInterface, engine::Component)
    .Field(ENGINE_FIELD(SelectButtonInterface, lockedUntilText))
    .Field(ENGINE_FIELD(SelectButtonInterface, priceText))
    .Field(ENGINE_FIELD(SelectButtonInterface, priceTextDiamonds))
    .Field(ENGINE_FIELD(SelectButtonInterface, unlockingInTimeText))
    .Field(ENGINE_FIELD(SelectButtonInterface, unlockNowPriceText))
    .Field(ENGINE_FIELD(SelectButtonInterface, imeDela))
    .Field(ENGINE_FIELD(SelectButtonInterface, fill))
    .Field(ENGINE_FIELD(SelectButtonInterface, rightPart))
    .Method(ENGINE_METHOD(SelectButtonInterface, SetUnlockAtLevelText))
    .Method(ENGINE_METHOD(SelectButtonInterface, SetBuyPriceText))
    .Method(ENGINE_METHOD(SelectButtonInterface, SetBuyPriceTextDiamonds))
    .Method(ENGINE_METHOD(SelectButtonInterface, SetUnlockNowPriceText));
