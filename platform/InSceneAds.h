#pragma once
// The in-scene advertising service that paints ad pictures on scene
// objects: it says when all its pictures are downloaded, and whether it has
// started and is paused.
#include <functional>
#include <memory>
#include <string>

#include "platform/Lifetime.h"

namespace platform {

class InSceneAdsService {
 public:
  virtual ~InSceneAdsService() = default;
  // Called on the main thread when every picture is downloaded.
  virtual void SetReadyCallback(std::function<void(const std::string& message)> ready) = 0;
  virtual void Start() = 0;
  virtual bool IsStarted() = 0;
  virtual bool IsPaused() = 0;
  virtual void SetPaused(bool paused) = 0;
};

InSceneAdsService& InSceneAds();
void SetInSceneAds(std::unique_ptr<InSceneAdsService> s);

// Offline default: started, its house pictures are ready after a short
// delay (never while there is no fill).
class OfflineInSceneAds : public InSceneAdsService {
 public:
  static constexpr double kDownloadSeconds = 2.0;
  void SetReadyCallback(std::function<void(const std::string& message)> ready) override { ready_ = std::move(ready); }
  void Start() override;
  bool IsStarted() override { return started_; }
  bool IsPaused() override { return paused_; }
  void SetPaused(bool paused) override { paused_ = paused; }
  void SetFill(bool fill) { fill_ = fill; }
  bool Ready() const { return downloaded_; }

 private:
  std::function<void(const std::string&)> ready_;
  bool started_ = false, paused_ = false, fill_ = true, downloaded_ = false;
  Lifetime life_;
};

OfflineInSceneAds* OfflineInSceneAdsOrNull();

}  // namespace platform
