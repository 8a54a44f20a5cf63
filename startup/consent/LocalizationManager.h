#pragma once
// The consent scene's own texts: it runs before the game's language is
// stored, so it takes the phone's system language (one of 18), loads that
// language's document "GdprLocalizations/<code>" (English when missing) and
// hands out texts by index and a font per script.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"

class LocalizationManager : public engine::Component {
 public:
  enum class LaguageEnums {
    NotDefined = 0, en, ar, ja, ko, sr, zh, da, de, es, fr, pt, it, ru, tr, vi, nb, sv, nl
  };
  static constexpr int kBrojJezika = 18;
  static constexpr const char* kFolder = "GdprLocalizations/";

  std::string universalFont = "Fonts/Standard";
  std::string arabicFont = "Fonts/Arabic";
  std::string koreanFont = "Fonts/CJK";
  std::string japanFont = "Fonts/CJK";
  std::string thaiFont = "Fonts/Thai";
  std::string chineseFont = "Fonts/CJK";
  int tempValueForTestingLocalisation = 1;

  static inline engine::InstanceSlot<LocalizationManager> instance;
  static inline bool systemLangDetected = false;
  static inline LaguageEnums _SystemDeviceLang = LaguageEnums::en;  // NOLINT(bugprone-reserved-identifier): the scenes' name for it
  static engine::Event<>& LocalizeUITexts();

  static LaguageEnums deviceLanguageLocalization();
  static void SetDeviceLanguageLocalization(LaguageEnums l);
  // The language of a system locale code: its first two letters compared
  // with the list, case-sensitively; English for none.
  static LaguageEnums JezikZaKod(const std::string& kod);
  static std::string Ime(LaguageEnums l);

  void Awake() override { instance = this; }
  void OnDestroy() override { instance.Clear(this); }
  void Start() override;
  void Update() override;

  std::string ReturnLocalizedText(int indexInXml);
  std::string ReturnAppropriateFont() const;
  void InvalidateXmlNode() { xmlHolder_.reset(); }

 private:
  std::optional<std::vector<std::string>> xmlHolder_;
};
