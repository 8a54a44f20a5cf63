#pragma once
// The consent paragraph (text 0) with its two links put in: the terms of
// service and the privacy policy, each green and underlined. A tap on a
// link calls the action the owning screen set for it; elsewhere nothing.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

class PrivacyPolicyLinkedText : public engine::Component, public engine::IPointerClickHandler {
 public:
  static constexpr const char* kPrivacyId = "privacy_policy_id";
  static constexpr const char* kTermsId = "terms_of_services_id";

  std::function<void()> privacyPolicyClicked;
  std::function<void()> termsOfServicesClicked;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Text> m_textMeshPro;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(engine::PointerEventData& e) override;

  void Localize();
  // The link id's action, if it is one of the two.
  void LinkClicked(const std::string& id);
  // One link: green, the link tag, underlined.
  static std::string Link(const std::string& id, const std::string& text);
  // The paragraph with "{{TERMS_OF_USE}}" and then "{{PRIVACY_POLICY}}" replaced by their links.
  static std::string Paragraph(std::string paragraph, const std::string& privacy, const std::string& terms);
};
