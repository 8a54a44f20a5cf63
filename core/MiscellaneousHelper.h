#pragma once
// The bridge to the maker's Android device library (network state, device
// language, settings pages, toast, contact message, emoji decoding,
// clipboard, moving the app to the background). Off Android every
// operation answers its fallback and does nothing else.
//
// Lives on a persistent object of the first scene; reached through _instance.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

class MiscellaneousHelper : public engine::Component {
 public:
  static inline engine::InstanceSlot<MiscellaneousHelper> _instance;
  static constexpr const char* pluginName = "com.miscellaneous.mylibrary.MiscellaneousLibrary";

  bool hasInternetInEditor = false;  // the network answer off Android

  void Awake() override;
  void OnDestroy() override;

  bool HasNetworkConnection();
  // One of the 27 language names; "Engleski" off Android.
  std::string ReturnDeviceLocalizationFullNameOnSerbianOldGames();
  int ReturnDeviceVolumeLevel();
  void OpenSettingsWifi();
  void OpenSettingsMicrophone();
  void OpenSettingsCamera();
  void OpenSettingsExternalStorage();
  void OpenAdsSettings();
  void ShowToastMessage(const std::string& message);
  bool IsPackageInstalled(const std::string& arg);
  void ContactUS(const std::string& gameName, const std::string& email);
  // Escaped emoji codes to the characters; the input unchanged off Android.
  std::string EmojiDecoder(const std::string& arg);
  void CopyTextToClipboard(const std::string& textToCopy);
  void MoveAppToBackground(const std::string& arg);
};
