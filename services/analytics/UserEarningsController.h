#pragma once
// The revenue the player has brought in, in dollars, across launches: one
// object for the whole run. Paid ads reach it through
// addNewUserEarningsEvent; it keeps the lifetime totals and the analytics
// user property with the total, logs each milestone once, logs the
// session's revenue at every pause, counts sessions and the time in the
// app, and downloads the currency rates at most once a day.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "engine/values/DateTime.h"
#include "engine/values/TimeSpan.h"
#include "services/analytics/UserEarningsFloors.h"

namespace engine {
class HttpRequest;
}

class UserEarningsController : public engine::Component {
 public:
  static constexpr const char* rev_property_name = "total_rev_property";
  // Minutes between two downloads of the rates.
  static constexpr int min_time_diff_between_requests = 1440;
  // Seconds away after which coming back starts a new session.
  static constexpr double kNovaSesijaPosle = 30;

  static inline engine::InstanceSlot<UserEarningsController> instance;
  // (dollars, is an ad): raised for every paid ad.
  static engine::Event<float, bool>& addNewUserEarningsEvent();

  engine::DateTime currentDate;
  engine::DateTime oldDate;
  std::vector<UserEarningsFloors> _userEarningsFloorList = UserEarningsFloors::Lista();
  float currentSessionRevenue = 0;
  float currentSessionRevenueForAds = 0;
  engine::TimeSpan totalTimeSpan;
  engine::TimeSpan currentSessionTimeSpan;
  engine::DateTime currentSessionStartTime;
  // The rates document's address (default: the platform settings' ratesUrl).
  std::string ratesUrl;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  // The earnings step of one paid event.
  void DodajZaradu(float amount, bool isAd);
  void ResetRevenueForCurrentSession();
  // Whether a rates download is due now.
  bool TrebaOsveziti() const;
  // Stores a downloaded rates answer when it is a rates document; false
  // (and the old document and time kept) otherwise.
  static bool SacuvajKurseve(int status, const std::string& telo);
  engine::Routine OsveziKurseve();
  // A rates download is under way.
  bool SkidaKurseve() const { return zahtev_ != nullptr; }

 private:
  void FokusDobijen();
  void FokusIzgubljen();
  std::shared_ptr<engine::HttpRequest> zahtev_;
};
