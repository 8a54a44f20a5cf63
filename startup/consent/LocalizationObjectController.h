#pragma once
// One consent-scene text: text `indexInXml` of the consent documents in its
// object's text, with the language's font; Arabic laid out right to left.
// Refreshed when the language changes.
#include "engine/core/Component.h"
#include "startup/consent/LocalizationManager.h"

class LocalizationObjectController : public engine::Component {
 public:
  int indexInXml = 0;
  LocalizationManager::LaguageEnums lastTextLocalizationLanguage = LocalizationManager::LaguageEnums::NotDefined;

  void OnEnable() override;
  void OnDisable() override;
  void LocalizeText();
};
