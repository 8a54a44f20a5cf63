/*
 * Simulates the consent flow: Update decides whether consent is needed, LoadForm hands out a form,
 * and answering that form moves the status from Required to Obtained. Each of the three steps can
 * be made to fail through its own stored error, which the `consent` command sets. Update and
 * LoadForm post their work to the main thread, so their callbacks run later than the call.
 */
#include "platform/Consent.h"

#include <nlohmann/json.hpp>

#include "engine/base/MainThread.h"
#include "platform/ServiceCommands.h"
#include "platform/Slot.h"

namespace platform {
namespace {
Slot<ConsentService, OfflineConsent> gConsent;
}

ConsentService& Consent() { return gConsent.Get(); }
void SetConsent(std::unique_ptr<ConsentService> c) { gConsent.Set(std::move(c)); }
OfflineConsent* OfflineConsentOrNull() { return gConsent.Offline(); }

// Holds its service by raw pointer, so the weak token must be checked before each use of owner_:
// once in Show and again when the answer arrives, since the service may go away in between.
class OfflineConsentForm : public ConsentForm {
 public:
  OfflineConsentForm(OfflineConsent* owner, std::weak_ptr<char> alive) : owner_(owner), alive_(std::move(alive)) {}
  // The form may outlive the service that made it; then it does nothing.
  void Show(ConsentDone done) override {
    if (!alive_.lock()) return;
    ++owner_->formsShown_;
    // Copied now, so changing the errors while the form is up doesn't alter its result. The form
    // was already counted as shown, even if it fails.
    auto error = owner_->showError_;
    auto answered = [owner = owner_, alive = alive_, done, error] {
      if (!alive.lock()) return;
      if (!error) owner->FormAnswered();
      if (done) done(error);
    };
    // The presenter only sees forms that will succeed. Without one, the posted task answers the
    // form by itself.
    if (owner_->presenter_ && !error) owner_->presenter_(answered);
    else engine::MainThread::Post(answered);
  }

 private:
  OfflineConsent* owner_;
  std::weak_ptr<char> alive_;
};

void OfflineConsent::Update(const ConsentRequest& request, ConsentDone done) {
  requests_.push_back(request);
  engine::MainThread::Post(life_.Guard([this, request, done = std::move(done)] {
    if (!updateError_) {
      // A debug geography counts only with debug set: debug off and geography 1 still leaves the
      // decision to regulated_.
      bool applies = (request.debug && request.debugGeography == 1) || regulated_;
      // Obtained survives repeated updates while the rules apply, but an update where they don't
      // resets it to NotRequired, and the next one that applies asks again. A failed update leaves
      // the status as it was.
      if (request.childDirected || !applies) status_ = ConsentStatus::NotRequired;
      else if (status_ != ConsentStatus::Obtained) status_ = ConsentStatus::Required;
    }
    if (done) done(updateError_);
  }));
}

// Obtained still counts, so the form can be opened again after it was answered.
bool OfflineConsent::IsFormAvailable() {
  return status_ == ConsentStatus::Required || status_ == ConsentStatus::Obtained;
}

void OfflineConsent::LoadForm(std::function<void(std::shared_ptr<ConsentForm>, const std::optional<std::string>&)> done) {
  engine::MainThread::Post(life_.Guard([this, done = std::move(done)] {
    std::shared_ptr<ConsentForm> form;
    // loadError_ is read when the task runs, not when LoadForm is called. On error the callback
    // gets a null form.
    if (!loadError_) form = std::make_shared<OfflineConsentForm>(this, life_.Token());
    if (done) done(form, loadError_);
  }));
}

// Replaces all three errors at once; an empty one clears its step.
void OfflineConsent::SetErrors(std::optional<std::string> update, std::optional<std::string> load,
                               std::optional<std::string> show) {
  updateError_ = std::move(update);
  loadError_ = std::move(load);
  showError_ = std::move(show);
}

// Changes one step and leaves the others; an unknown step name is ignored.
void OfflineConsent::SetError(const std::string& step, std::optional<std::string> error) {
  if (step == "update") updateError_ = std::move(error);
  else if (step == "load") loadError_ = std::move(error);
  else if (step == "show") showError_ = std::move(error);
}

std::vector<std::string> OfflineConsent::FailingSteps() const {
  std::vector<std::string> out;
  if (updateError_) out.push_back("update");
  if (loadError_) out.push_back("load");
  if (showError_) out.push_back("show");
  return out;
}

void OfflineConsent::FormAnswered() {
  // Answering a form again, or when consent isn't required, changes nothing.
  if (status_ == ConsentStatus::Required) status_ = ConsentStatus::Obtained;
}

void AddConsentCommands() {
  engine::Commands::Add(
      "consent [region eea|other | fail update|load|show|none]",
      "the consent service: its status, forms shown and requests; the phone's region; a step that fails",
      [](const engine::CommandArgs& a) -> engine::Json {
        auto& c = NeedOffline(OfflineConsentOrNull(), "consent");
        const char* usage = "usage: consent | consent region eea|other | consent fail update|load|show|none";
        if (a.empty()) {
          engine::Json requests = engine::Json::array();
          for (auto& r : c.Requests()) requests.push_back({{"childDirected", r.childDirected}, {"debug", r.debug}});
          return {{"status", static_cast<int>(c.Status())}, {"formsShown", c.FormsShown()},
                  {"region", c.InRegulatedRegion() ? "eea" : "other"}, {"requests", requests},
                  {"failing", c.FailingSteps()}};
        }
        engine::Commands::NeedArgs(a, 2, usage);
        if (a[0] == "region" && (a[1] == "eea" || a[1] == "other")) {
          c.SetInRegulatedRegion(a[1] == "eea");
          return {{"region", a[1]}};
        }
        if (a[0] != "fail") throw engine::CommandError(usage);
        // Failures add up: `fail load` then `fail show` leaves both failing until `none` clears
        // them.
        if (a[1] == "none") c.SetErrors({}, {}, {});
        else if (a[1] == "update" || a[1] == "load" || a[1] == "show") c.SetError(a[1], "consent " + a[1] + " failed");
        else throw engine::CommandError(usage);
        return {{"failing", c.FailingSteps()}};
      });
}

}  // namespace platform
