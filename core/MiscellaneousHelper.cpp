/*
 * Passes each request to the platform's device service when running on Android and gives a fixed
 * answer or does nothing elsewhere. Every operation goes through Library(), whose null result is
 * the single sign of being off Android, so a new operation has to test it before use. The
 * component itself holds only the network answer used off Android.
 */
#include "core/MiscellaneousHelper.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "platform/Device.h"

namespace {
// The library's singleton on an Android phone, none elsewhere.
platform::DeviceService* Library() {
  // The platform is asked on each call and no pointer is kept between calls.
  platform::DeviceService& d = platform::Device();
  return d.IsAndroid() ? &d : nullptr;
}
}  // namespace

// Each Awake takes over the slot, so with two instances the later one is reached through
// _instance.
void MiscellaneousHelper::Awake() {
  _instance = this;
  engine::DontDestroyOnLoad(&gameObject());
}

void MiscellaneousHelper::OnDestroy() { _instance.Clear(this); }

bool MiscellaneousHelper::HasNetworkConnection() {
  auto* lib = Library();
  return lib ? lib->IsNetworkAvailable() : hasInternetInEditor;
}

// The library's name is passed on unchecked; Lokalizacija::TrenutniJezik later accepts it from the
// store only if it matches a name in ImenaLok exactly.
std::string MiscellaneousHelper::ReturnDeviceLocalizationFullNameOnSerbianOldGames() {
  auto* lib = Library();
  return lib ? lib->LanguageName() : "Engleski";
}

// Off Android the answer 0 cannot be told apart from a device whose level is 0.
int MiscellaneousHelper::ReturnDeviceVolumeLevel() {
  auto* lib = Library();
  return lib ? lib->VolumeLevel() : 0;
}

void MiscellaneousHelper::OpenSettingsWifi() {
  if (auto* lib = Library()) lib->OpenSettings(platform::SettingsPage::WiFi);
}
void MiscellaneousHelper::OpenSettingsMicrophone() {
  if (auto* lib = Library()) lib->OpenSettings(platform::SettingsPage::Microphone);
}
void MiscellaneousHelper::OpenSettingsCamera() {
  if (auto* lib = Library()) lib->OpenSettings(platform::SettingsPage::Camera);
}
void MiscellaneousHelper::OpenSettingsExternalStorage() {
  if (auto* lib = Library()) lib->OpenSettings(platform::SettingsPage::ExternalStorage);
}
void MiscellaneousHelper::OpenAdsSettings() {
  if (auto* lib = Library()) lib->OpenSettings(platform::SettingsPage::Ads);
}

void MiscellaneousHelper::ShowToastMessage(const std::string& message) {
  if (auto* lib = Library()) lib->Toast(message);
}

// Off Android false means only that nothing could be asked.
bool MiscellaneousHelper::IsPackageInstalled(const std::string& arg) {
  auto* lib = Library();
  return lib ? lib->IsPackageInstalled(arg) : false;
}

void MiscellaneousHelper::ContactUS(const std::string& gameName, const std::string& email) {
  if (auto* lib = Library()) lib->ContactUs(gameName, email);
}

std::string MiscellaneousHelper::EmojiDecoder(const std::string& arg) {
  auto* lib = Library();
  return lib ? lib->DecodeEmoji(arg) : arg;
}

void MiscellaneousHelper::CopyTextToClipboard(const std::string& textToCopy) {
  if (auto* lib = Library()) lib->CopyToClipboard(textToCopy);
}

void MiscellaneousHelper::MoveAppToBackground(const std::string& arg) {
  if (auto* lib = Library()) lib->MoveToBackground(arg);
}

// The methods registered here return nothing and take at most one string; ContactUS, with two, and
// those that return a value are not among them.
ENGINE_CLASS(MiscellaneousHelper, engine::Component)
    .Field(ENGINE_FIELD(MiscellaneousHelper, hasInternetInEditor))
    .Method(ENGINE_METHOD(MiscellaneousHelper, OpenSettingsWifi))
    .Method(ENGINE_METHOD(MiscellaneousHelper, OpenSettingsMicrophone))
    .Method(ENGINE_METHOD(MiscellaneousHelper, OpenSettingsCamera))
    .Method(ENGINE_METHOD(MiscellaneousHelper, OpenSettingsExternalStorage))
    .Method(ENGINE_METHOD(MiscellaneousHelper, OpenAdsSettings))
    .Method(ENGINE_METHOD(MiscellaneousHelper, ShowToastMessage))
    .Method(ENGINE_METHOD(MiscellaneousHelper, CopyTextToClipboard))
    .Method(ENGINE_METHOD(MiscellaneousHelper, MoveAppToBackground));
