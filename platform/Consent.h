#pragma once
// The ads service's consent service: consent-information update, form
// availability, status, and loading and showing the consent form. Its
// callbacks arrive on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Lifetime.h"

namespace platform {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

struct ConsentRequest {
  bool childDirected = false;
  // Debug settings: a test geography (1: the European Economic Area) for the listed test devices.
  bool debug = false;
  int debugGeography = 0;
  std::vector<std::string> testDeviceIds;
};

using ConsentDone = std::function<void(const std::optional<std::string>& error)>;

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  virtual void Show(ConsentDone done) = 0;
};

class ConsentService {
 public:
  virtual ~ConsentService() = default;
  virtual void Update(const ConsentRequest& request, ConsentDone done) = 0;
  virtual bool IsFormAvailable() = 0;
  virtual ConsentStatus Status() = 0;
  virtual void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, const std::optional<std::string>& error)> done) = 0;
};

ConsentService& Consent();
void SetConsent(std::unique_ptr<ConsentService> c);

// Offline default: consent is required only where the rules apply (the
// debug geography 1, or a phone told it is in such a region) and never for
// a child-directed request; showing the form obtains it. Errors can be
// scripted for each step.
class OfflineConsent : public ConsentService {
 public:
  void Update(const ConsentRequest& request, ConsentDone done) override;
  bool IsFormAvailable() override;
  ConsentStatus Status() override { return status_; }
  void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, const std::optional<std::string>& error)> done) override;

  void SetInRegulatedRegion(bool in) { regulated_ = in; }
  bool InRegulatedRegion() const { return regulated_; }
  void SetErrors(std::optional<std::string> update, std::optional<std::string> load, std::optional<std::string> show);
  // One step ("update", "load" or "show") fails with `error`, or works again.
  void SetError(const std::string& step, std::optional<std::string> error);
  std::vector<std::string> FailingSteps() const;
  // The window host may show the form; it calls `answered` when the player chose.
  void SetPresenter(std::function<void(std::function<void()> answered)> presenter) { presenter_ = std::move(presenter); }
  int FormsShown() const { return formsShown_; }
  const std::vector<ConsentRequest>& Requests() const { return requests_; }

 private:
  friend class OfflineConsentForm;
  void FormAnswered();
  bool regulated_ = false;
  ConsentStatus status_ = ConsentStatus::Unknown;
  std::optional<std::string> updateError_, loadError_, showError_;
  std::function<void(std::function<void()>)> presenter_;
  std::vector<ConsentRequest> requests_;
  int formsShown_ = 0;
  Lifetime life_;
};

OfflineConsent* OfflineConsentOrNull();

}  // namespace platform
