/*
 * Writes one consent text and its font into the TextMesh of its own object, on enabling and at
 * each language event while enabled, and skips the work when the language is the one it wrote
 * last.
 */
#include "startup/consent/LocalizationObjectController.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/TextMesh.h"
#include "engine/text/Shaping.h"

void LocalizationObjectController::OnEnable() {
  LocalizationManager::LocalizeUITexts().Add(this, [this] { LocalizeText(); });
  LocalizeText();
}

void LocalizationObjectController::OnDisable() { LocalizationManager::LocalizeUITexts().Remove(this); }

void LocalizationObjectController::LocalizeText() {
  auto* m = LocalizationManager::instance.get();
  auto* t = gameObject().GetComponent<engine::TextMesh>();
  auto jezik = LocalizationManager::deviceLanguageLocalization();
  // The language is recorded only after the text is written, so a call made before the manager
  // exists leaves the next one free to try again.
  if (!m || !t || jezik == lastTextLocalizationLanguage) return;
  bool rtl = jezik == LocalizationManager::LaguageEnums::ar;
  std::string tekst = m->ReturnLocalizedText(indexInXml);
  t->text = rtl ? engine::Shaping::RightToLeft(tekst) : tekst;
  t->fontName = m->ReturnAppropriateFont();
  lastTextLocalizationLanguage = jezik;
}

ENGINE_CLASS(LocalizationObjectController, engine::Component)
    .Field(ENGINE_FIELD(LocalizationObjectController, indexInXml));
