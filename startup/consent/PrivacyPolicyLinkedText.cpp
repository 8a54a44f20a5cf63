/*
 * Builds the consent paragraph from localized texts, with two placeholders turned into links, and
 * passes a tap on a link to the callback set for it. Start finds the text component if none was
 * assigned and fills it. While enabled, the component is registered with the localization event
 * under its own pointer, so Localize rebuilds the whole paragraph each time that event fires.
 */
#include "startup/consent/PrivacyPolicyLinkedText.h"

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Camera.h"
#include "engine/ui/Text.h"
#include "startup/consent/LocalizationManager.h"

namespace {
// The search goes on after the inserted text, so a replacement that contains the placeholder is
// not expanded again. The placeholder must not be empty: an empty string matches everywhere and
// the loop would not end.
void Zameni(std::string& s, const std::string& sta, const std::string& cime) {
  for (size_t at = s.find(sta); at != std::string::npos; at = s.find(sta, at + cime.size()))
    s.replace(at, sta.size(), cime);
}
}  // namespace

std::string PrivacyPolicyLinkedText::Link(const std::string& id, const std::string& text) {
  return "<#80ff80><link=\"" + id + "\"><u>" + text + "</u></link></color >";
}

std::string PrivacyPolicyLinkedText::Paragraph(std::string paragraph, const std::string& privacy,
                                               const std::string& terms) {
  Zameni(paragraph, "{{TERMS_OF_USE}}", Link(kTermsId, terms));
  Zameni(paragraph, "{{PRIVACY_POLICY}}", Link(kPrivacyId, privacy));
  return paragraph;
}

void PrivacyPolicyLinkedText::Start() {
  if (!m_textMeshPro) m_textMeshPro = gameObject().GetComponent<engine::Text>();
  Localize();
}

void PrivacyPolicyLinkedText::OnEnable() {
  LocalizationManager::LocalizeUITexts().Add(this, [this] { Localize(); });
}

void PrivacyPolicyLinkedText::OnDisable() { LocalizationManager::LocalizeUITexts().Remove(this); }

void PrivacyPolicyLinkedText::Localize() {
  auto* m = LocalizationManager::instance.get();
  // A localization event that comes before Start has found the text is dropped here; Start then
  // fills the paragraph itself.
  if (!m || !m_textMeshPro) return;
  // The paragraph keeps its layout direction, also in Arabic.
  m_textMeshPro->text = Paragraph(m->ReturnLocalizedText(0), m->ReturnLocalizedText(2), m->ReturnLocalizedText(3));
  m_textMeshPro->font = m->ReturnAppropriateFont();
}

void PrivacyPolicyLinkedText::OnPointerClick(engine::PointerEventData& e) {
  engine::Log::Error("OnPointerClick fired");
  if (m_textMeshPro) LinkClicked(m_textMeshPro->FindLinkAt(e.position));
}

void PrivacyPolicyLinkedText::LinkClicked(const std::string& id) {
  if (id == kPrivacyId && privacyPolicyClicked) privacyPolicyClicked();
  else if (id == kTermsId && termsOfServicesClicked) termsOfServicesClicked();
}

ENGINE_CLASS(PrivacyPolicyLinkedText, engine::Component)
    .Field(ENGINE_FIELD(PrivacyPolicyLinkedText, cam))
    .Field(ENGINE_FIELD(PrivacyPolicyLinkedText, m_textMeshPro));
