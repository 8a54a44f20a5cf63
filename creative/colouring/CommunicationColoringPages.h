#pragma once
// The colouring scene's frame (its object is "CommunicationColoringPages"):
// it starts the scene, holds the pages' shared statics and forwards sharing,
// toasts and leaving to the rest of the game.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ScreensControl;

class CommunicationColoringPages : public engine::Component {
 public:
  static inline bool Editor = false;
  static inline bool smallScreen = true;
  static inline int numOfImages = 10;
  static inline float verScrollPoz = 0;
  static inline std::vector<int> imagesArrangeArray = std::vector<int>(10, 0);
  static inline std::vector<int> OriginalImagesArrangeArray = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

  engine::Ref<ScreensControl> scrControl;
  engine::Ref<engine::GameObject> loader;  // switched on to leave the scene
  bool pauza = false;

  void Start() override;
  void OnDestroy() override;

  void FaceImageShare(const std::string& path);
  void TwitterImageShare(const std::string& path);
  void InstagramImageShare(const std::string& path);
  void DefaultImageShare(const std::string& path);
  void SaveImage(const std::string& path);
  void Toastuj(const std::string&);
  void QuitFromApp();
  void LogFlurryEvent(const std::string&) {}
  void InterstitialAds(const std::string&) {}
  void VideoWatchReaward(const std::string&) {}
  void VKImageShare(const std::string&) {}
  void TurnOnBanner() {}
  void TurnOffBanner() {}

  // The scene's frame, or null outside it.
  static CommunicationColoringPages* Nadji();
};
