#pragma once
// Local notifications: channels, booking with an explicit id (booking an id
// again replaces it), cancel all, status by id, and the notification whose
// tap opened the app. Due notifications are delivered by the wall clock.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct NotificationChannel {
  std::string id, name, description;
  int importance = 4;  // high
};

struct LocalNotification {
  int id = 0;
  std::string channel;
  std::string title, text;
  std::string smallIcon, largeIcon;
  int64_t fireUtcMicros = 0;
  bool bigText = false;
  int number = 0;
  std::string intentData;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

class NotificationsService {
 public:
  virtual ~NotificationsService() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Books `n` under its id, replacing what that id held.
  virtual void Send(const LocalNotification& n) = 0;
  virtual void CancelAll() = 0;
  virtual NotificationStatus Status(int id) = 0;
  virtual std::optional<LocalNotification> OpenedBy() = 0;
  // Called by Services::Update: delivers what has become due.
  virtual void Update() {}
};

NotificationsService& Notifications();
void SetNotifications(std::unique_ptr<NotificationsService> n);

const char* ToString(NotificationStatus s);

// Offline default. A due notification is shown through the desktop hook when
// the window host has set one that can show it, else logged.
class OfflineNotifications : public NotificationsService {
 public:
  using DesktopShower = std::function<bool(const LocalNotification&)>;

  void RegisterChannel(const NotificationChannel& channel) override;
  void Send(const LocalNotification& n) override;
  void CancelAll() override;
  NotificationStatus Status(int id) override;
  std::optional<LocalNotification> OpenedBy() override { return openedBy_; }
  void Update() override;

  void SetDesktopShower(DesktopShower shower) { shower_ = std::move(shower); }
  // As if the player had tapped the notification with this id to open the app.
  bool TapToOpen(int id);
  void SetOpenedBy(std::optional<LocalNotification> n) { openedBy_ = std::move(n); }

  // Booked and delivered, by id.
  std::vector<LocalNotification> Booked() const;
  const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }

 private:
  struct Entry {
    LocalNotification n;
    NotificationStatus status;
  };
  std::map<std::string, NotificationChannel> channels_;
  std::map<int, Entry> entries_;
  std::optional<LocalNotification> openedBy_;
  DesktopShower shower_;
};

OfflineNotifications* OfflineNotificationsOrNull();

}  // namespace platform
