#pragma once
// The game's own consent screen for the second consent path: the linked
// paragraph opens the privacy policy and the terms of service at the
// addresses set on the object, and accept calls the owner's action.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PrivacyPolicyLinkedText;

class CustomGdprScreenController : public engine::Component {
 public:
  engine::Ref<PrivacyPolicyLinkedText> _linkedText;  // NOLINT(bugprone-reserved-identifier): the scenes' names
  engine::Ref<engine::GameObject> _acceptBtn;         // NOLINT(bugprone-reserved-identifier)
  std::string _privacy_policy_link;                   // NOLINT(bugprone-reserved-identifier)
  std::string _terms_of_services_link;                // NOLINT(bugprone-reserved-identifier)
  std::function<void()> acceptBtnAction;

  void Start() override;
  void ActivateScreen() { gameObject().SetActive(true); }
  void DeactivateScreen() { gameObject().SetActive(false); }
  // The accept button's click.
  void AcceptBtnClicked();
};
