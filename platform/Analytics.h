#pragma once
// The hosted analytics service (events with named parameters, user
// properties, the hosted services' readiness check) and the
// install-attribution service (start, events, stop, cross-promotion click).
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Lifetime.h"

namespace platform {

// Parameter values are text or numbers.
using EventParams = std::vector<std::pair<std::string, nlohmann::json>>;

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Whether the hosted services can run on this phone; answered on the main thread.
  virtual void CheckReady(std::function<void(bool ready)> done) = 0;
  virtual void LogEvent(const std::string& name, const EventParams& params = {}) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

struct AttributionConsent {
  bool subjectToRules = false;
  bool allowsDataUsage = false;
  bool allowsAdPersonalisation = false;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  // Keys come from Settings (attributionDevKey, attributionAppId).
  virtual void Start(bool debug, bool reportConversionData) = 0;
  virtual void SetConsent(const AttributionConsent& consent) = 0;
  virtual void EnableConsentCollection(bool on) = 0;
  virtual void LogEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
  virtual bool IsStopped() = 0;
  virtual void Stop(bool stopped) = 0;
  // Records the click and opens the promoted app's store page.
  virtual void CrossPromoClick(const std::string& appId, const std::string& campaign,
                               const std::map<std::string, std::string>& params) = 0;
  virtual std::string InstallId() = 0;
};

AnalyticsService& Analytics();
void SetAnalytics(std::unique_ptr<AnalyticsService> a);
AttributionService& Attribution();
void SetAttribution(std::unique_ptr<AttributionService> a);

// What the offline services were told, one JSON record each
// ({"service","kind","name",...}); also appended as JSON lines to
// <data folder>/platform/events.jsonl. Nothing is sent anywhere.
class EventRecord {
 public:
  static void Add(nlohmann::json record);
  static std::vector<nlohmann::json> All();
  // Records since the last call (the driver's `events`).
  static std::vector<nlohmann::json> TakeNew();
  static std::filesystem::path File();
};

class OfflineAnalytics : public AnalyticsService {
 public:
  void CheckReady(std::function<void(bool ready)> done) override;
  void LogEvent(const std::string& name, const EventParams& params = {}) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetReady(bool ready) { ready_ = ready; }
  const std::map<std::string, std::string>& UserProperties() const { return properties_; }

 private:
  bool ready_ = true;
  std::map<std::string, std::string> properties_;
};

class OfflineAttribution : public AttributionService {
 public:
  void Start(bool debug, bool reportConversionData) override;
  void SetConsent(const AttributionConsent& consent) override;
  void EnableConsentCollection(bool on) override;
  void LogEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
  bool IsStopped() override { return stopped_; }
  void Stop(bool stopped) override { stopped_ = stopped; }
  void CrossPromoClick(const std::string& appId, const std::string& campaign,
                       const std::map<std::string, std::string>& params) override;
  std::string InstallId() override;

  bool Started() const { return started_; }
  const AttributionConsent& Consent() const { return consent_; }
  bool ConsentCollection() const { return consentCollection_; }

 private:
  bool started_ = false, stopped_ = false, consentCollection_ = false;
  AttributionConsent consent_;
  std::string installId_;
};

OfflineAnalytics* OfflineAnalyticsOrNull();
OfflineAttribution* OfflineAttributionOrNull();

}  // namespace platform
