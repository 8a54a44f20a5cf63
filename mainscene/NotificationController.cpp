/*
 * Schedules local notifications and clears them when the player returns. On each resume
 * OnApplicationPause logs the known ids' states, then reads which notification opened the game and
 * cancels all of them, so whatever should still fire has to be scheduled again afterwards. A
 * single instance lives on across scenes.
 */
#include "mainscene/NotificationController.h"

#include "core/Konstante.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/values/WallClock.h"
#include "platform/Device.h"
#include "platform/Notifications.h"
#include "platform/Permissions.h"
#include "platform/Settings.h"

using engine::Log;

namespace {
// The highest id that CheckStatusForAllNotif asks about; a larger one would be missing from the
// log.
constexpr int kPoslednjiId = 133;
}

void NotificationController::Awake() {
  // A second controller, as when its scene loads again, removes itself and leaves the first in
  // place.
  if (instance && instance.get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(&gameObject());
}

// A duplicate destroyed in Awake comes through here too, so Clear is told which object is going.
void NotificationController::OnDestroy() { instance.Clear(this); }

void NotificationController::ScheduleNotification(const std::string& notifText, int, int64_t secondsUntilNotif,
                                                  int notifId_xml) {
  // From API level 33 on Android wants a permission granted at run time; without it nothing is
  // scheduled.
  if (platform::Device().SdkLevel() >= 33 && !platform::Permissions().IsGranted(kDozvola)) return;
  const std::string naslov = platform::Settings::Current().productName;
  if (Konstante::testLocalNotifications) {
    // In test mode the asked delay is replaced by 10, 20, 30 s and so on, counted anew after each
    // resume, so the notifications arrive one after another.
    testAddSec += 10;
    secondsUntilNotif = testAddSec;
  }
  Log::Debug("NotificationTag, ScheduleNotification: " + notifText + " notifTitleText : " + naslov +
             " t: " + std::to_string(secondsUntilNotif));
  platform::LocalNotification n;
  n.id = notifId_xml;
  n.channel = kKanal;
  n.title = naslov;
  n.text = notifText;
  n.smallIcon = "icon_small";
  n.largeIcon = "icon_large";
  // Seconds become microseconds in 64 bits: 90 s add 90,000,000.
  n.fireUtcMicros = engine::WallClock::NowUtcMicros() + secondsUntilNotif * 1'000'000;
  n.bigText = true;
  n.number = notifId_xml;
  platform::Notifications().Send(n);
}

void NotificationController::OnApplicationPause(bool paused) {
  if (paused) return;
  Log::Debug("NotificationTag  VRACA SE ili ULAZU U IGRU");
  testAddSec = 0;
  CheckStatusForAllNotif();
  // Comes after the status check, because it cancels everything that check reports on.
  GetInfoOfNotificationWhichOpenedTheApp();
}

void NotificationController::CancelAllNotif() {
  Log::Debug("NotificationTag, CancelAllNotif");
  platform::Notifications().CancelAll();
}

void NotificationController::CheckStatus(int id) {
  switch (platform::Notifications().Status(id)) {
    case platform::NotificationStatus::Scheduled:
      Log::Debug("NotificationTag, sa ID: " + std::to_string(id) + " je Scheduled");
      break;
    case platform::NotificationStatus::Delivered:
      Log::Debug("NotificationTag, sa ID: " + std::to_string(id) + " je Delivered");
      break;
    case platform::NotificationStatus::Unknown: break;
  }
}

void NotificationController::CheckStatusForAllNotif() {
  for (int id = 0; id <= kPoslednjiId; ++id) CheckStatus(id);
}

// Both ways out cancel all notifications, so asking is not a plain read. Without an opening
// notification the result is the text "no notification", not an empty string.
std::string NotificationController::GetInfoOfNotificationWhichOpenedTheApp() {
  auto n = platform::Notifications().OpenedBy();
  if (!n) {
    Log::Debug("NotificationTag, no received notification found!!!");
    CancelAllNotif();
    return "no notification";
  }
  Log::Debug("NotificationTag, id: " + std::to_string(n->id) + " number: " + std::to_string(n->number) +
             " title: " + n->title + " text: " + n->text);
  Log::Debug("NotificationTag, intent data: " + n->intentData);
  CancelAllNotif();
  return n->intentData;
}

ENGINE_CLASS(NotificationController, engine::Component)
    .Field(ENGINE_FIELD(NotificationController, testAddSec))
    .Method(ENGINE_METHOD(NotificationController, CancelAllNotif))
    .Method(ENGINE_METHOD(NotificationController, CheckStatusForAllNotif));
