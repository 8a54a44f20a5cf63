/*
 * Passes consent requests to the platform's library as a method name with one string, and its
 * answers back to the caller. RequestGDPRStatus keeps the three callbacks in static fields, and
 * the answer functions run the matching one. There is a single set, so a new request replaces the
 * callbacks of the one before.
 */
#include "startup/consent/GDPRBridge.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

namespace {
// The library is taken away first, so the request after it makes no call and just empties the
// three stored callbacks.
const bool kReg = engine::ProcessState::Register([] {
  GDPRBridge::SetLibrary(nullptr);
  GDPRBridge::RequestGDPRStatus(false, {}, {}, {});
});
}  // namespace

void GDPRBridge::SetTestMode(const TestMode& t) {
  if (library_)
    library_->Call("setTesModeForGdpr", std::string(t.testModeActive ? "true" : "false") + " " + t.testDeviceHasId);
}

void GDPRBridge::SetNewKillSwitchLink(const std::string& link) {
  if (library_) library_->Call("setNewKillSwitchLink", link);
}

void GDPRBridge::RequestGDPRStatus(bool isUnderAge, Callback formAccepted, Callback formNotRequired,
                                   Callback presentCustomForm, const TestMode&) {
  RequestGDPRStatus(isUnderAge, std::move(formAccepted), std::move(formNotRequired), std::move(presentCustomForm));
}

void GDPRBridge::RequestGDPRStatus(bool isUnderAge, Callback formAccepted, Callback formNotRequired,
                                   Callback presentCustomForm) {
  // Stored before the call, so a library that answers inside Call already finds the new callbacks.
  accepted_ = std::move(formAccepted);
  notRequired_ = std::move(formNotRequired);
  custom_ = std::move(presentCustomForm);
  if (library_) library_->Call("RequestGDPRStatus", isUnderAge ? "true" : "false");
}

void GDPRBridge::GoogleFormAccepted() {
  engine::Log::Debug("GDPRBridge: GoogleFormAccepted");
  if (accepted_) accepted_();
}

void GDPRBridge::GoogleFormNotRequired() {
  engine::Log::Debug("GDPRBridge: GoogleFormNotRequired");
  if (notRequired_) notRequired_();
}

void GDPRBridge::PresentCustomGdprFormIfNeeded() {
  engine::Log::Debug("GDPRBridge: PresentCustomGdprFormIfNeeded");
  if (custom_) custom_();
}
