/*
 * Keeps local notifications in memory and delivers them by the wall clock. A channel must be
 * registered before anything is sent on it; Send then books an entry as scheduled, and Update, run
 * from Send and from the frame loop, turns it to delivered once its time comes. TapToOpen takes a
 * delivered entry out of the map and remembers it as the one that opened the app. The driver
 * command lists the entries or taps one.
 */
#include "platform/Notifications.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/values/WallClock.h"
#include "platform/ServiceCommands.h"
#include "platform/Slot.h"

namespace platform {
namespace {
Slot<NotificationsService, OfflineNotifications> gNotifications;

engine::Json ToJson(const LocalNotification& n, NotificationStatus s) {
  return {{"id", n.id}, {"channel", n.channel}, {"title", n.title}, {"text", n.text},
          {"fire_utc_ms", n.fireUtcMicros / 1000}, {"number", n.number}, {"status", ToString(s)}};
}
}  // namespace

NotificationsService& Notifications() { return gNotifications.Get(); }
void SetNotifications(std::unique_ptr<NotificationsService> n) { gNotifications.Set(std::move(n)); }
OfflineNotifications* OfflineNotificationsOrNull() { return gNotifications.Offline(); }

const char* ToString(NotificationStatus s) {
  switch (s) {
    case NotificationStatus::Unknown: return "unknown";
    case NotificationStatus::Scheduled: return "scheduled";
    case NotificationStatus::Delivered: return "delivered";
  }
  return "?";
}

void OfflineNotifications::RegisterChannel(const NotificationChannel& channel) { channels_[channel.id] = channel; }

void OfflineNotifications::Send(const LocalNotification& n) {
  // The phone drops notifications on channels it does not know.
  if (!channels_.count(n.channel)) {
    engine::Log::Warning("notifications: no channel \"" + n.channel + "\", dropped " + std::to_string(n.id));
    // Returns before the map is touched, so a dropped notification leaves an earlier one with the
    // same id booked.
    return;
  }
  // Replacing a delivered entry makes it scheduled again, so it can be shown once more.
  entries_[n.id] = Entry{n, NotificationStatus::Scheduled};
  Update();  // a fire time already past is delivered at once
}

// Channels and the opening notification stay, so new ones can be sent without registering again.
void OfflineNotifications::CancelAll() { entries_.clear(); }

NotificationStatus OfflineNotifications::Status(int id) {
  auto it = entries_.find(id);
  return it == entries_.end() ? NotificationStatus::Unknown : it->second.status;
}

void OfflineNotifications::Update() {
  const int64_t now = engine::WallClock::NowUtcMicros();
  for (auto& [id, e] : entries_) {
    // A fire time equal to now counts as due: at now = 5000000, 5000000 is delivered and 5000001
    // waits.
    if (e.status != NotificationStatus::Scheduled || e.n.fireUtcMicros > now) continue;
    // Marked before showing, whatever the hook returns, so later updates skip it.
    e.status = NotificationStatus::Delivered;
    if (shower_ && shower_(e.n)) continue;
    engine::Log::Debug("notification " + std::to_string(id) + ": " + e.n.title + " - " + e.n.text);
  }
}

bool OfflineNotifications::TapToOpen(int id) {
  auto it = entries_.find(id);
  if (it == entries_.end() || it->second.status != NotificationStatus::Delivered) return false;
  // Copied before the erase, which destroys the entry; a second tap on the id then finds nothing.
  openedBy_ = it->second.n;
  entries_.erase(it);
  return true;
}

std::vector<LocalNotification> OfflineNotifications::Booked() const {
  std::vector<LocalNotification> out;
  for (auto& [id, e] : entries_) out.push_back(e.n);
  return out;
}

void AddNotificationCommands() {
  engine::Commands::Add("notifications [tap ID]",
                        "list booked notifications; tap ID opens the app from a delivered one",
                        [](const engine::CommandArgs& a) -> engine::Json {
                          auto& n = NeedOffline(OfflineNotificationsOrNull(), "notifications");
                          if (a.size() == 2 && a[0] == "tap") {
                            int id = static_cast<int>(engine::Commands::Integer(a[1], INT_MIN, INT_MAX));
                            if (!n.TapToOpen(id)) throw engine::CommandError("no delivered notification " + a[1]);
                            return {{"opened_by", id}};
                          }
                          if (!a.empty()) throw engine::CommandError("usage: notifications [tap ID]");
                          engine::Json list = engine::Json::array();
                          for (auto& b : n.Booked()) list.push_back(ToJson(b, n.Status(b.id)));
                          return {{"notifications", list}};
                        });
}

}  // namespace platform
