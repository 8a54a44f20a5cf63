/*
 * Holds the active in-scene ads service and the offline one's start, which after two seconds
 * reports its pictures downloaded.
 */
#include "platform/InSceneAds.h"

#include "platform/Slot.h"
#include "platform/Timers.h"

namespace platform {
namespace {
Slot<InSceneAdsService, OfflineInSceneAds> gInScene;
}

InSceneAdsService& InSceneAds() { return gInScene.Get(); }
void SetInSceneAds(std::unique_ptr<InSceneAdsService> s) { gInScene.Set(std::move(s)); }
OfflineInSceneAds* OfflineInSceneAdsOrNull() { return gInScene.Offline(); }

void OfflineInSceneAds::Start() {
  if (started_) return;
  started_ = true;
  Timers::After(kDownloadSeconds, life_.Guard([this] {
    // Fill is checked when the delay ends, so turning it off meanwhile also stops the report.
    if (!fill_) return;
    downloaded_ = true;
    if (ready_) ready_("all house pictures downloaded");
  }));
}

}  // namespace platform
