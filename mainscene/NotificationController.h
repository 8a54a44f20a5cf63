#pragma once
// Books single notifications on the phone's local-notification service, and
// on every resume cancels what is booked and reads which notification, if
// any, opened the game. Persistent: made in the first scene, used through
// `instance`.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

class NotificationController : public engine::Component {
 public:
  static inline engine::InstanceSlot<NotificationController> instance;
  static constexpr const char* kKanal = "purrnova";
  static constexpr const char* kDozvola = "android.permission.POST_NOTIFICATIONS";

  // With Konstante::testLocalNotifications each booking fires 10 s after
  // the previous one.
  int testAddSec = 0;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // `notif_id_forImage` is not used. Booking an id again replaces it.
  void ScheduleNotification(const std::string& notifText, int notif_id_forImage, int64_t secondsUntilNotif,
                            int notifId_xml);
  void CancelAllNotif();
  void CheckStatus(int id);
  void CheckStatusForAllNotif();
  // The intent data of the notification that opened the game ("" when it
  // has none), or "no notification"; everything booked is cancelled.
  std::string GetInfoOfNotificationWhichOpenedTheApp();
};
