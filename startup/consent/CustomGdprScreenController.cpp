/*
 * Wires the consent screen at Start: taps on the linked text open the address held in the matching
 * link field, and a click on the accept button goes through AcceptBtnClicked to whatever action
 * the owner put in acceptBtnAction.
 */
#include "startup/consent/CustomGdprScreenController.h"

#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "platform/WebOpener.h"
#include "startup/consent/PrivacyPolicyLinkedText.h"

void CustomGdprScreenController::Start() {
  if (auto* t = _linkedText.get()) {
    // The handler reads the link field at the tap, so an address set after Start is the one
    // opened.
    t->privacyPolicyClicked = [this] { platform::Web().Open(_privacy_policy_link); };
    t->termsOfServicesClicked = [this] { platform::Web().Open(_terms_of_services_link); };
  }
  if (auto* b = _acceptBtn ? _acceptBtn->GetComponent<engine::Button>() : nullptr)
    b->onClick.AddListener([this] { AcceptBtnClicked(); });
}

void CustomGdprScreenController::AcceptBtnClicked() {
  if (acceptBtnAction) acceptBtnAction();
}

ENGINE_CLASS(CustomGdprScreenController, engine::Component)
    .Field(ENGINE_FIELD(CustomGdprScreenController, _linkedText))
    .Field(ENGINE_FIELD(CustomGdprScreenController, _acceptBtn))
    .Field(ENGINE_FIELD(CustomGdprScreenController, _privacy_policy_link))
    .Field(ENGINE_FIELD(CustomGdprScreenController, _terms_of_services_link))
    .Method(ENGINE_METHOD(CustomGdprScreenController, ActivateScreen))
    .Method(ENGINE_METHOD(CustomGdprScreenController, DeactivateScreen));
