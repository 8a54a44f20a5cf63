#include "services/ads/AdsManager.h"

#include "core/Konstante.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/core/ClassRegistry.h"

void AdsManager::LoadAd(const GameAdInfo* gameAdInfo) {
  if (!gameAdInfo) return;
  std::string id = gameAdInfo->adUnitId;
  ads_.try_emplace(id);
  engine::Ref<AdsManager> self(this);
  platform::Ads().LoadFullScreen(gameAdInfo->format, id,
                                 [self, id](std::shared_ptr<platform::FullScreenAd> ad,
                                            const std::optional<platform::AdError>& error) {
                                   AdsManager* me = self.get();
                                   if (!me) return;
                                   if (error) {
                                     engine::Log::Warning("ad " + id + " failed to load: " + error->message);
                                     return;
                                   }
                                   me->ads_[id] = std::move(ad);
                                   if (id == GameAds::RewardedVideo().adUnitId) Konstante::imaVideoReklame = true;
                                 });
}

bool AdsManager::PrikaziNagradniVideo(std::function<void()> nagrada) {
  auto it = ads_.find(GameAds::RewardedVideo().adUnitId);
  if (it == ads_.end() || !it->second || !it->second->CanShow()) return false;
  Konstante::imaVideoReklame = false;
  // The service rewards on its own thread.
  it->second->Show([nagrada = std::move(nagrada)](const platform::AdReward&) { engine::MainThread::Post(nagrada); });
  return true;
}

ENGINE_CLASS(AdsManager, engine::Component);
