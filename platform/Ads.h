#pragma once
// The mobile-ads service: request configuration, initialisation, full-screen
// formats (interstitial, rewarded, app-open), banner views and native ads.
// Like the real service it calls back on its own thread: load results,
// full-screen events, rewards and paid values all arrive there, and the
// game hands them to the main thread itself.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, Native };
enum class AdPrecision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

struct AdValue {
  int64_t micros = 0;
  std::string currency;
  AdPrecision precision = AdPrecision::Unknown;
};
struct AdError {
  int code = 0;
  std::string message;
};
struct AdReward {
  std::string type;
  double amount = 0;
};
struct AdRequestConfiguration {
  std::optional<bool> childDirected;  // unset: not said
  std::string maxContentRating;       // "", "G", "PG", "T", "MA"
};
// RGBA8 pixels, rows top first.
struct AdPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

struct FullScreenEvents {
  std::function<void()> opened, closed, impression, clicked;
  std::function<void(const std::string& message)> failedToShow;
  std::function<void(const AdValue&)> paid;
};

class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual AdFormat Format() const = 0;
  virtual std::string UnitId() const = 0;
  virtual std::string AdapterClassName() const = 0;  // of the response
  virtual void SetEvents(FullScreenEvents events) = 0;
  virtual bool CanShow() const = 0;
  // `onReward` is for rewarded ads, called when the player has earned it.
  virtual void Show(std::function<void(const AdReward&)> onReward = {}) = 0;
  virtual void Destroy() = 0;
};

enum class NativeAsset { Headline, Body, CallToAction, Icon, AdChoices };

class NativeAd {
 public:
  virtual ~NativeAd() = default;
  virtual std::string Headline() const = 0;
  virtual std::string Body() const = 0;
  virtual std::string CallToAction() const = 0;
  virtual const AdPicture* Icon() const = 0;  // null: none
  virtual const std::vector<AdPicture>& Images() const = 0;
  virtual std::string AdapterClassName() const = 0;
  virtual void SetPaid(std::function<void(const AdValue&)> paid) = 0;
  // Registers one of the game's own views (by name) for an asset; false
  // when the service refuses it.
  virtual bool RegisterAsset(NativeAsset asset, const std::string& view) = 0;
  virtual bool RegisterImages(const std::vector<std::string>& views) = 0;
  // A tap on a registered view: the service opens the advertiser's page.
  virtual void Click(const std::string& view) = 0;
  virtual void Destroy() = 0;
};

struct NativeLoadCallbacks {
  std::function<void(std::shared_ptr<NativeAd>)> loaded;
  std::function<void(const AdError&)> failed;
  std::function<void()> clicked;
};

enum class BannerSize { Standard, AdaptiveFullWidth };
enum class BannerPosition { Top, Bottom };

struct BannerEvents {
  std::function<void()> loaded, impression, clicked, opened, closed;
  std::function<void(const AdError&)> failed;
  std::function<void(const AdValue&)> paid;
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void SetEvents(BannerEvents events) = 0;
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual bool Visible() const = 0;
};

using FullScreenLoaded = std::function<void(std::shared_ptr<FullScreenAd>, const std::optional<AdError>&)>;

class AdsService {
 public:
  virtual ~AdsService() = default;
  virtual void SetRequestConfiguration(const AdRequestConfiguration& config) = 0;
  virtual AdRequestConfiguration RequestConfiguration() = 0;
  virtual void Initialize(std::function<void()> done) = 0;
  // Interstitial, rewarded or app-open.
  virtual void LoadFullScreen(AdFormat format, const std::string& unitId, FullScreenLoaded done) = 0;
  virtual void LoadNative(const std::string& unitId, NativeLoadCallbacks callbacks) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                                   BannerPosition position) = 0;
};

AdsService& Ads();
void SetAds(std::unique_ptr<AdsService> ads);
// The state of each of the game's ad units by slot name, as the game's ads
// library reports it, for the driver's `ads`.
using AdUnitStates = std::function<std::map<std::string, std::string>()>;
void SetAdUnitStates(AdUnitStates states);

// What a shown full-screen ad looks like, for the window's card.
struct AdCard {
  AdFormat format;
  std::string headline;
  double seconds;  // countdown
  bool rewarded;
};
// The window host shows the card and calls `finish` on the main thread:
// true when the countdown ran out, false when closed early.
using AdPresenter = std::function<void(const AdCard& card, std::function<void(bool watchedToEnd)> finish)>;

struct NativeAdContent {
  std::string headline = "Purrnova Puzzles";
  std::string body = "Match the yarn balls with the cat!";
  std::string callToAction = "Install";
  std::optional<AdPicture> icon;
  std::vector<AdPicture> images;
  static NativeAdContent House();  // headline, body, call to action, icon and one big image
};

// Offline default, "house ads": every request is filled after a short delay
// (unless told there is no fill). Headless a shown ad runs its countdown on
// the game's clock and a rewarded one grants its reward when watched to the
// end (unless told the player closes it early); in the window the host's
// presenter shows a card instead.
class OfflineAds : public AdsService {
 public:
  static constexpr double kLoadSeconds = 1.0;
  static constexpr double kShowSeconds = 5.0;
  struct Core;

  OfflineAds();
  ~OfflineAds() override;
  void SetRequestConfiguration(const AdRequestConfiguration& config) override;
  AdRequestConfiguration RequestConfiguration() override;
  void Initialize(std::function<void()> done) override;
  void LoadFullScreen(AdFormat format, const std::string& unitId, FullScreenLoaded done) override;
  void LoadNative(const std::string& unitId, NativeLoadCallbacks callbacks) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size, BannerPosition position) override;

  void SetFill(bool fill);
  void SetRewardWatched(bool watched);
  void SetPresenter(AdPresenter presenter);
  void SetNativeContent(NativeAdContent content);
  void SetRefuseRegistration(bool refuse);
  bool Showing() const;
  int Loads() const;
  // Waits until every event queued so far has been delivered.
  bool Drain(double timeoutSeconds = 5.0);

 private:
  std::shared_ptr<Core> core_;
};

OfflineAds* OfflineAdsOrNull();

}  // namespace platform
