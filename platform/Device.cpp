/*
 * Plays the part of the phone for the rest of the program: language and locale come from a set
 * value or the environment, volume and similar state from memory, and requests such as toasts or
 * settings pages are recorded and logged. The language tables turn locales into the game's
 * language names and back. The "device" console command reads and changes this state, and passes
 * package and permission changes on to the offline host and permission services, which hold them.
 */
#include "platform/Device.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "platform/HostActivity.h"
#include "platform/Permissions.h"
#include "platform/ServiceCommands.h"
#include "platform/Settings.h"
#include "platform/Slot.h"

namespace platform {
namespace {
Slot<DeviceService, OfflineDevice> gDevice;

// These names appear both in the log and in the command's report. "?" is reached only by a value
// outside the enum.
const char* PageName(SettingsPage p) {
  switch (p) {
    case SettingsPage::WiFi: return "wifi";
    case SettingsPage::Microphone: return "microphone";
    case SettingsPage::Camera: return "camera";
    case SettingsPage::ExternalStorage: return "storage";
    case SettingsPage::Ads: return "ads";
  }
  return "?";
}

// The cast is needed because tolower is undefined for negative values, which bytes above 0x7f are
// where char is signed.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

DeviceService& Device() { return gDevice.Get(); }
void SetDevice(std::unique_ptr<DeviceService> device) { gDevice.Set(std::move(device)); }
OfflineDevice* OfflineDeviceOrNull() { return gDevice.Offline(); }

// The spelling is the key that ties the tables together: the code tables in KnownLanguageName and
// LocaleCode repeat these strings, so a new or renamed language has to be changed in all three
// places.
const std::vector<std::string>& LanguageNames() {
  static const std::vector<std::string> names = {
      "Engleski", "Francuski", "Spanski", "Ruski", "Portugalski", "Nemacki", "Arapski",
      "Holandski", "Turski", "Danski", "Italijanski", "Vijetnamski", "Malezijski", "Indonezanski",
      "Tajlandski", "Poljski", "Srpski", "Hrvatski", "Kineski", "Norveski", "Svedski",
      "Japanski", "Ceski", "Koreanski", "Madjarski", "Rumunski", "Finski"};
  return names;
}

// Tries the text as a language name first, then as a locale, both without regard to case. "srpski"
// matches directly; "pt_BR.UTF-8" is cut to "pt" and gives "Portugalski". "C" and "" give nothing.
std::optional<std::string> KnownLanguageName(const std::string& languageOrLocale) {
  for (auto& n : LanguageNames())
    if (Lower(n) == Lower(languageOrLocale)) return n;
  // Several codes may share a name: "in" is the older code for Indonesian beside "id", and the two
  // written forms of Norwegian, "nb" and "nn", join "no".
  static const std::map<std::string, std::string> byCode = {
      {"en", "Engleski"}, {"fr", "Francuski"}, {"es", "Spanski"}, {"ru", "Ruski"},
      {"pt", "Portugalski"}, {"de", "Nemacki"}, {"ar", "Arapski"}, {"nl", "Holandski"},
      {"tr", "Turski"}, {"da", "Danski"}, {"it", "Italijanski"}, {"vi", "Vijetnamski"},
      {"ms", "Malezijski"}, {"id", "Indonezanski"}, {"in", "Indonezanski"}, {"th", "Tajlandski"},
      {"pl", "Poljski"}, {"sr", "Srpski"}, {"hr", "Hrvatski"}, {"zh", "Kineski"},
      {"no", "Norveski"}, {"nb", "Norveski"}, {"nn", "Norveski"}, {"sv", "Svedski"},
      {"ja", "Japanski"}, {"cs", "Ceski"}, {"ko", "Koreanski"}, {"hu", "Madjarski"},
      {"ro", "Rumunski"}, {"fi", "Finski"}};
  // A locale is its language code, then a region, encoding or modifier.
  size_t n = 0;
  while (n < languageOrLocale.size() && std::isalpha(static_cast<unsigned char>(languageOrLocale[n]))) ++n;
  // The letters must end the text or be followed by a separator, so "en1" is refused and not read
  // as "en".
  if (n < languageOrLocale.size() && std::string_view("_-.@").find(languageOrLocale[n]) == std::string_view::npos)
    return std::nullopt;
  auto it = byCode.find(Lower(languageOrLocale.substr(0, n)));
  if (it == byCode.end()) return std::nullopt;
  return it->second;
}

// Hides the difference between English and an unknown locale; use KnownLanguageName where that
// matters, as the language command does.
std::string LanguageNameForLocale(const std::string& locale) {
  return KnownLanguageName(locale).value_or("Engleski");
}

// Decodes in a single pass, so "%2541" becomes "%41" and not "A". Incomplete or non-hex escapes
// such as "%4" or "%zz" are kept as written, and '+' stays '+'.
std::string PercentDecode(const std::string& text) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text; for "%41" at i = 0 the last index is 2 and the size 3,
    // so it just fits.
    if (text[i] == '%' && i + 2 < text.size()) {
      int hi = hex(text[i + 1]), lo = hex(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        // Skips the two digits; the loop's own step skips the '%'.
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string OfflineDevice::Model() { return Settings::Current().deviceModel; }

// A language set on the device wins, then the first variable that is not empty. That variable
// decides even when its locale is unknown: LC_ALL=C gives "Engleski" without a look at LANG.
std::string OfflineDevice::LanguageName() {
  if (!language_.empty()) return LanguageNameForLocale(language_);
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return LanguageNameForLocale(v);
  return "Engleski";
}

// Gives a code for a set language name, but hands anything else back unchanged: "Nemacki" becomes
// "de", while "pt-BR" or an environment value like "de_DE.UTF-8" keeps its region and encoding.
// Callers must therefore not expect a bare two-letter code.
std::string OfflineDevice::LocaleCode() {
  if (!language_.empty()) {
    // A language name set on the phone stands for its language's locale.
    static const std::map<std::string, std::string> codes = {
        {"Engleski", "en"}, {"Francuski", "fr"}, {"Spanski", "es"}, {"Ruski", "ru"}, {"Portugalski", "pt"},
        {"Nemacki", "de"}, {"Arapski", "ar"}, {"Holandski", "nl"}, {"Turski", "tr"}, {"Danski", "da"},
        {"Italijanski", "it"}, {"Vijetnamski", "vi"}, {"Malezijski", "ms"}, {"Indonezanski", "in"},
        {"Tajlandski", "th"}, {"Poljski", "pl"}, {"Srpski", "sr"}, {"Hrvatski", "hr"}, {"Kineski", "zh"},
        {"Norveski", "nb"}, {"Svedski", "sv"}, {"Japanski", "ja"}, {"Ceski", "cs"}, {"Koreanski", "ko"},
        {"Madjarski", "hu"}, {"Rumunski", "ro"}, {"Finski", "fi"}};
    // The comparison ignores case, because the set language may be spelled in any case that
    // KnownLanguageName accepts.
    for (auto& [name, code] : codes)
      if (Lower(name) == Lower(language_)) return code;
    return language_;
  }
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return v;
  return "en";
}

// Opens nothing; the page is kept in order of request, and the "device" command without arguments
// lists it.
void OfflineDevice::OpenSettings(SettingsPage page) {
  settingsOpened_.push_back(page);
  engine::Log::Debug(std::string("device: settings page ") + PageName(page));
}

void OfflineDevice::Toast(const std::string& message) {
  toasts_.push_back(message);
  engine::Log::Debug("device: toast " + message);
}

// The host activity holds the installed packages, so "device installed" changes them there and not
// in this class.
bool OfflineDevice::IsPackageInstalled(const std::string& package) { return Host().HasLaunchIntent(package); }

void OfflineDevice::ContactUs(const std::string& appId, const std::string& email) {
  contacts_.push_back(appId + " " + email);
  // Only the app id is logged; the address stays in the recorded contact.
  engine::Log::Debug("device: contact message for " + appId);
}

void OfflineDevice::MoveToBackground(const std::string& reason) {
  // Only counts the request; nothing is paused or hidden here.
  ++movedToBackground_;
  engine::Log::Debug("device: moved to background (" + reason + ")");
}

// The second argument has no effect here. Indexes out of range are clamped and not refused, so -3
// sets 0.
void OfflineDevice::SetMusicVolume(int index, bool) { SetVolume(index); }
void OfflineDevice::SetVolume(int index) { volume_ = std::clamp(index, 0, maxVolume_); }

// Registers one command: without arguments it reports the state, otherwise the first argument
// picks what to change. Most branches answer with the value read back from the service, so the
// reply shows what really took effect.
void AddDeviceCommands() {
  engine::Commands::Add(
      "device KEY VALUE [ANSWER]",
      "set the phone: online yes|no, language NAME|LOCALE, volume N, installed PKG yes|no, "
      "permission NAME granted|denied|forever, granted NAME yes|no, sdk N",
      [](const engine::CommandArgs& a) -> engine::Json {
        // Looked up on every run and not captured, because SetDevice may have replaced the service
        // since the command was added.
        auto& d = NeedOffline(OfflineDeviceOrNull(), "device");
        if (a.empty()) {
          std::vector<std::string> pages;
          for (SettingsPage p : d.SettingsOpened()) pages.emplace_back(PageName(p));
          return {{"online", d.IsNetworkAvailable()}, {"language", d.LanguageName()},
                  {"volume", d.MusicVolume()}, {"max_volume", d.MusicVolumeMax()}, {"sdk", d.SdkLevel()},
                  {"settingsOpened", pages}, {"movedToBackground", d.MovedToBackground()}};
        }
        const std::string& key = a[0];
        // The count includes the key itself: 2 for KEY VALUE, 3 for KEY NAME VALUE. Each branch
        // calls this before it touches a[1] or a[2].
        auto need = [&](size_t n) {
          if (a.size() != n) throw engine::CommandError("usage: device " + key + (n == 3 ? " NAME VALUE" : " VALUE"));
        };
        if (key == "online") { need(2); d.SetOnline(YesNo(a[1])); return {{"online", d.IsNetworkAvailable()}}; }
        if (key == "language") {
          need(2);
          // Checked here because LanguageName would otherwise quietly report "Engleski" for a
          // mistyped language.
          if (!KnownLanguageName(a[1])) throw engine::CommandError("no language of the game for " + a[1]);
          d.SetLanguage(a[1]);
          return {{"language", d.LanguageName()}};
        }
        if (key == "volume") {
          need(2);
          // The upper limit is the device's current maximum, so the command checks against the
          // same range that SetVolume clamps to.
          d.SetVolume(static_cast<int>(engine::Commands::Integer(a[1], 0, d.MusicVolumeMax())));
          return {{"volume", d.MusicVolume()}};
        }
        if (key == "sdk") {
          need(2);
          d.SetSdkLevel(static_cast<int>(engine::Commands::Integer(a[1], 1, 99)));
          return {{"sdk", d.SdkLevel()}};
        }
        if (key == "installed") {
          need(3);
          NeedOffline(OfflineHost(), "host activity").SetInstalled(a[1], YesNo(a[2]));
          return {{"installed", YesNo(a[2])}};
        }
        // Both keys act on the permission service: "granted" sets whether NAME is held,
        // "permission" sets the answer stored for it.
        if (key == "permission" || key == "granted") {
          need(3);
          auto& p = NeedOffline(OfflinePermissionsOrNull(), "permissions");
          if (key == "granted") {
            p.SetGranted(a[1], YesNo(a[2]));
            return {{"granted", p.IsGranted(a[1])}};
          }
          auto answer = ParsePermissionAnswer(a[2]);
          // Thrown before SetAnswer, so a mistyped answer leaves the earlier one in place.
          if (!answer) throw engine::CommandError("answer is granted, denied or forever");
          p.SetAnswer(a[1], *answer);
          return {{"answer", a[2]}};
        }
        throw engine::CommandError("unknown device key: " + key);
      });
}

}  // namespace platform
