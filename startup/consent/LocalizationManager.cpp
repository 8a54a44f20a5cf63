/*
 * Settles on a language when one is first asked for, loads its document at the first text request
 * and answers from that copy afterwards. The language and its detected flag are static, while the
 * loaded texts sit in the component's xmlHolder_ with no note of their language. Whoever changes
 * the language must therefore drop them before raising LocalizeUITexts, as Start and Update do.
 * The listeners then fetch text and font again.
 */
#include "startup/consent/LocalizationManager.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Resources.h"
#include "engine/formats/XmlDocument.h"
#include "engine/input/Input.h"
#include "platform/Device.h"

using L = LocalizationManager;

namespace {
// Indexed by the value of LaguageEnums, so both lists must keep the same order and kBrojJezika
// must stay the last index, 18. A name here is also the name of the language's document.
const char* const kImena[] = {"NotDefined", "en", "ar", "ja", "ko", "sr", "zh", "da", "de", "es",
                              "fr", "pt", "it", "ru", "tr", "vi", "nb", "sv", "nl"};
engine::Event<> gLocalize;
const bool kReg = engine::ProcessState::Register([] {
  L::systemLangDetected = false;
  L::_SystemDeviceLang = L::LaguageEnums::en;
  gLocalize.Clear();
});

// A text's index is its place among the root's children, counted from 0, so the documents of all
// languages must keep one order. A missing or unreadable document gives nullopt, which lets the
// caller try English.
std::optional<std::vector<std::string>> Ucitaj(const std::string& kod) {
  auto text = engine::Resources::LoadText(L::kFolder + kod);
  if (!text) return std::nullopt;
  auto parsed = engine::XmlDocument::Parse(*text);
  if (!parsed.document) return std::nullopt;
  std::vector<std::string> out;
  engine::XmlNode root = parsed.document->Root();
  for (const engine::XmlNode& child : root.Children()) out.push_back(child.InnerText());
  return out;
}
}  // namespace

engine::Event<>& LocalizationManager::LocalizeUITexts() { return gLocalize; }

std::string LocalizationManager::Ime(LaguageEnums l) {
  int i = static_cast<int>(l);
  return i >= 0 && i <= kBrojJezika ? kImena[i] : "en";
}

LocalizationManager::LaguageEnums LocalizationManager::JezikZaKod(const std::string& kod) {
  // "sr-RS" becomes "sr" and is found at 5; "DE" and "fi" match nothing and give English. The ten
  // letters of "NotDefined" can never equal a two-letter code.
  std::string dva = kod.size() > 2 ? kod.substr(0, 2) : kod;
  for (int i = 0; i <= kBrojJezika; ++i)
    if (dva == kImena[i]) return static_cast<LaguageEnums>(i);
  return LaguageEnums::en;
}

LocalizationManager::LaguageEnums LocalizationManager::deviceLanguageLocalization() {
  if (!systemLangDetected) {
    _SystemDeviceLang = JezikZaKod(platform::Device().LocaleCode());
    systemLangDetected = true;
  }
  return _SystemDeviceLang;
}

// The flag keeps the next lookup from putting the phone's language back. Loaded texts and
// listeners are left alone; that is up to the caller.
void LocalizationManager::SetDeviceLanguageLocalization(LaguageEnums l) {
  _SystemDeviceLang = l;
  systemLangDetected = true;
}

void LocalizationManager::Start() {
  // The phone's language is read again when the scene starts, so that the
  // texts its objects took while they were created follow a language set
  // before the first frame.
  systemLangDetected = false;
  xmlHolder_.reset();
  LocalizeUITexts().Raise();
}

void LocalizationManager::Update() {
  int pomak = engine::Input::GetKeyUp("z") ? 1 : engine::Input::GetKeyUp("x") ? -1 : 0;
  if (!pomak) return;
  tempValueForTestingLocalisation += pomak;
  // Wraps within 1 to 18 and so steps over NotDefined: 19 becomes 1, and 0 becomes 18.
  if (tempValueForTestingLocalisation > kBrojJezika) tempValueForTestingLocalisation = 1;
  if (tempValueForTestingLocalisation <= 0) tempValueForTestingLocalisation = kBrojJezika;
  xmlHolder_.reset();
  SetDeviceLanguageLocalization(static_cast<LaguageEnums>(tempValueForTestingLocalisation));
  LocalizeUITexts().Raise();
  engine::Log::Error("Test localization invoked for ---> " + Ime(_SystemDeviceLang));
}

std::string LocalizationManager::ReturnLocalizedText(int indexInXml) {
  if (!xmlHolder_) {
    xmlHolder_ = Ucitaj(Ime(deviceLanguageLocalization()));
    if (!xmlHolder_) xmlHolder_ = Ucitaj("en");
    // When English fails too, an empty list is kept, so the documents are not tried again at every
    // call and any index gives an empty text.
    if (!xmlHolder_) xmlHolder_.emplace();
  }
  if (indexInXml < 0 || indexInXml >= static_cast<int>(xmlHolder_->size())) return "";
  return (*xmlHolder_)[static_cast<size_t>(indexInXml)];
}

std::string LocalizationManager::ReturnAppropriateFont() const {
  switch (deviceLanguageLocalization()) {
    case LaguageEnums::ar: return arabicFont;
    case LaguageEnums::ja: return japanFont;
    case LaguageEnums::ko: return koreanFont;
    case LaguageEnums::zh: return chineseFont;
    default: return universalFont;
  }
}

ENGINE_CLASS(LocalizationManager, engine::Component)
    .Field(ENGINE_FIELD(LocalizationManager, universalFont))
    .Field(ENGINE_FIELD(LocalizationManager, arabicFont))
    .Field(ENGINE_FIELD(LocalizationManager, koreanFont))
    .Field(ENGINE_FIELD(LocalizationManager, japanFont))
    .Field(ENGINE_FIELD(LocalizationManager, thaiFont))
    .Field(ENGINE_FIELD(LocalizationManager, chineseFont));
