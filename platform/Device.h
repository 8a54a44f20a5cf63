#pragma once
// The phone itself: the maker's device-helper library (network, language,
// settings pages, toast, contact message, emoji decoding, clipboard, move
// to background), the audio manager's music stream and the system facts
// the game reads (SDK level, model).
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class SettingsPage { WiFi, Microphone, Camera, ExternalStorage, Ads };

class DeviceService {
 public:
  virtual ~DeviceService() = default;
  virtual bool IsAndroid() = 0;
  virtual int SdkLevel() = 0;
  virtual std::string Model() = 0;
  virtual bool IsNetworkAvailable() = 0;
  // One of the game's 27 language names ("Engleski", "Nemacki", ...).
  virtual std::string LanguageName() = 0;
  // The system locale as the phone reports it ("pt_BR", "he", "nb").
  virtual std::string LocaleCode() = 0;
  virtual int VolumeLevel() = 0;
  virtual void OpenSettings(SettingsPage page) = 0;
  virtual void Toast(const std::string& message) = 0;
  virtual bool IsPackageInstalled(const std::string& package) = 0;
  virtual void ContactUs(const std::string& appId, const std::string& email) = 0;
  // Turns %XX escapes of UTF-8 bytes into the characters.
  virtual std::string DecodeEmoji(const std::string& text) = 0;
  virtual void CopyToClipboard(const std::string& text) = 0;
  virtual void MoveToBackground(const std::string& reason) = 0;

  // Audio manager, music stream.
  virtual int MusicVolume() = 0;
  virtual int MusicVolumeMax() = 0;
  virtual void SetMusicVolume(int index, bool showUi) = 0;
};

DeviceService& Device();
void SetDevice(std::unique_ptr<DeviceService> device);

// The 27 language names in the game's order.
const std::vector<std::string>& LanguageNames();
// Maps a locale ("de_DE.UTF-8", "pt-BR", "nb") or a language name to one of
// the 27 names; "Engleski" for anything else.
std::string LanguageNameForLocale(const std::string& locale);
// The same, or nothing for a name or locale of none of the 27 languages.
std::optional<std::string> KnownLanguageName(const std::string& languageOrLocale);
std::string PercentDecode(const std::string& text);

// Offline default: an Android 13 phone that is online, speaks the system
// locale's language, and records what it is asked to do.
class OfflineDevice : public DeviceService {
 public:
  bool IsAndroid() override { return true; }
  int SdkLevel() override { return sdk_; }
  std::string Model() override;
  bool IsNetworkAvailable() override { return online_; }
  std::string LocaleCode() override;
  std::string LanguageName() override;
  int VolumeLevel() override { return volume_; }
  void OpenSettings(SettingsPage page) override;
  void Toast(const std::string& message) override;
  bool IsPackageInstalled(const std::string& package) override;
  void ContactUs(const std::string& appId, const std::string& email) override;
  std::string DecodeEmoji(const std::string& text) override { return PercentDecode(text); }
  void CopyToClipboard(const std::string& text) override { clipboard_ = text; }
  void MoveToBackground(const std::string& reason) override;
  int MusicVolume() override { return volume_; }
  int MusicVolumeMax() override { return maxVolume_; }
  void SetMusicVolume(int index, bool showUi) override;

  void SetOnline(bool on) { online_ = on; }
  void SetSdkLevel(int level) { sdk_ = level; }
  // A language name or a locale; empty: the system locale again.
  void SetLanguage(const std::string& languageOrLocale) { language_ = languageOrLocale; }
  void SetVolume(int index);

  const std::vector<std::string>& Toasts() const { return toasts_; }
  const std::vector<SettingsPage>& SettingsOpened() const { return settingsOpened_; }
  const std::vector<std::string>& Contacts() const { return contacts_; }
  const std::string& Clipboard() const { return clipboard_; }
  int MovedToBackground() const { return movedToBackground_; }

 private:
  bool online_ = true;
  int sdk_ = 33;
  int volume_ = 10, maxVolume_ = 15;
  std::string language_;
  std::vector<std::string> toasts_, contacts_;
  std::vector<SettingsPage> settingsOpened_;
  std::string clipboard_;
  int movedToBackground_ = 0;
};

OfflineDevice* OfflineDeviceOrNull();

}  // namespace platform
