/*
 * Stands in for an ad network with house ads: a load finishes after a fixed delay of game time,
 * and an ad can be shown, paid for and clicked like a real one. Timers and ad state belong to the
 * main thread, while the game's callbacks are posted to the service's worker. The service owns the
 * Core; ads, banners and timers link to it weakly, so they do not keep it alive. A console command
 * reports the state and switches filling and rewards.
 */
#include "platform/Ads.h"

#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "platform/InSceneAds.h"
#include "platform/ServiceCommands.h"
#include "platform/Settings.h"
#include "platform/Slot.h"
#include "platform/Timers.h"
#include "platform/WebOpener.h"
#include "platform/Worker.h"

namespace platform {

struct OfflineAds::Core {
  Worker worker;  // the service's own thread: every callback runs there
  // Guards the fields both sides may touch: fill, rewardWatched, refuseRegistration, config and
  // native.
  std::mutex mutex;
  bool fill = true, rewardWatched = true, refuseRegistration = false;
  AdRequestConfiguration config;
  // Set by the driver or a test; the house ad otherwise, whose pictures
  // (3 MB) are made for each ad that loads rather than held all along.
  std::optional<NativeAdContent> native;
  // Main thread only.
  AdPresenter presenter;
  // One full-screen ad at a time: Show sets this and the ad's finish clears it.
  bool showing = false;
  // Counts full-screen and native requests, failed ones included; banner loads are not counted.
  int loads = 0;
};

namespace {
using Core = OfflineAds::Core;
Slot<AdsService, OfflineAds> gAds;

const char* kAdapter = "HouseAdsAdapter";

AdValue HouseValue(AdFormat f) {
  switch (f) {
    case AdFormat::Interstitial: return {4000, "USD", AdPrecision::Estimated};
    case AdFormat::Rewarded: return {12000, "USD", AdPrecision::Estimated};
    case AdFormat::AppOpen: return {2000, "USD", AdPrecision::Estimated};
    case AdFormat::Native: return {1500, "USD", AdPrecision::Estimated};
    case AdFormat::Banner: return {300, "USD", AdPrecision::Estimated};
  }
  // A format without a case above gets a default value.
  return {};
}

// Paints opaque RGBA pixels, four bytes each, in diagonal bands of the colour and its half.
AdPicture Stripes(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  AdPicture p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * static_cast<size_t>(h) * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows follow each other: with w = 128, the pixel x = 2, y = 1 starts at byte (128 + 2) * 4
      // = 520.
      uint8_t* px = &p.rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
      // The band changes every 16 steps of x + y: a sum of 15 is light, 16 is dark, 32 is light
      // again.
      bool light = ((x + y) / 16) % 2 == 0;
      px[0] = light ? r : r / 2;
      px[1] = light ? g : g / 2;
      px[2] = light ? b : b / 2;
      px[3] = 255;
    }
  return p;
}

// Runs `f(core)` on the main thread after `seconds` of game time, unless the
// service is gone by then.
void After(const std::weak_ptr<Core>& core, double seconds, std::function<void(Core&)> f) {
  // The timer holds a weak link, so a waiting one does not prolong the service's life.
  Timers::After(seconds, [core, f = std::move(f)] {
    if (auto c = core.lock()) f(*c);
  });
}

// The job is dropped when the service is gone; otherwise the lock keeps the Core alive while it is
// being posted.
template <class F>
void OnServiceThread(const std::weak_ptr<Core>& core, F job) {
  if (auto c = core.lock()) c->worker.Post(std::move(job));
}

// A full-screen ad good for one showing. Posted jobs hold a shared pointer to it, so it outlives
// its last callback even if the game lets go of it earlier.
class HouseFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<HouseFullScreenAd> {
 public:
  HouseFullScreenAd(std::weak_ptr<Core> core, AdFormat format, std::string unit)
      : core_(std::move(core)), format_(format), unit_(std::move(unit)) {}
  AdFormat Format() const override { return format_; }
  std::string UnitId() const override { return unit_; }
  std::string AdapterClassName() const override { return kAdapter; }
  void SetEvents(FullScreenEvents events) override {
    std::lock_guard lock(mutex_);
    events_ = std::move(events);
  }
  // Tells about this ad alone; Show can still refuse because another ad is on screen.
  bool CanShow() const override { return !shown_ && !destroyed_; }
  void Destroy() override { destroyed_ = true; }

  void Show(std::function<void(const AdReward&)> onReward) override {
    auto c = core_.lock();
    // Without the service nothing happens, and no failure is reported either.
    if (!c) return;
    auto self = shared_from_this();
    // A refusal leaves shown_ untouched, so an ad turned away because another was showing can be
    // tried again later.
    const char* refusal = destroyed_ ? "The ad was destroyed."
                          : shown_   ? "The ad has already been shown."
                          : c->showing ? "Another ad is already showing." : nullptr;
    if (refusal) {
      c->worker.Post([self, msg = std::string(refusal)] {
        if (auto e = self->Events(); e.failedToShow) e.failedToShow(msg);
      });
      return;
    }
    // Both flags are set before the presenter runs, so a second Show from inside it is refused.
    shown_ = true;
    c->showing = true;
    const AdValue value = HouseValue(format_);
    c->worker.Post([self, value] {
      // One copy of the handlers serves all three calls, which come in the order opened,
      // impression, paid.
      auto e = self->Events();
      if (e.opened) e.opened();
      if (e.impression) e.impression();
      if (e.paid) e.paid(value);
    });
    // Shared by every copy of finish, so only the first call counts even if a presenter calls it
    // twice.
    auto finished = std::make_shared<bool>(false);
    auto finish = [weak = core_, self, onReward, finished](bool watched) {
      if (*finished) return;
      *finished = true;
      auto core = weak.lock();
      if (!core) return;
      // The place is freed before closed is posted, so a handler that goes on to the next ad does
      // not find this one in the way.
      core->showing = false;
      // A reward needs all three: watched to the end, the rewarded format and a handler.
      const bool reward = watched && self->format_ == AdFormat::Rewarded && onReward;
      core->worker.Post([self, reward, onReward] {
        // The reward comes before closed, so the game already knows of it when it handles the
        // closing.
        if (reward) onReward(AdReward{"coins", 1});
        if (auto e = self->Events(); e.closed) e.closed();
      });
    };
    AdCard card{format_, format_ == AdFormat::Rewarded ? "Watch to the end for your reward" : "Purrnova house ad",
                OfflineAds::kShowSeconds, format_ == AdFormat::Rewarded};
    // A presenter decides when the ad ends and whether it was watched; without one a timer ends it
    // after kShowSeconds.
    if (c->presenter) {
      c->presenter(card, finish);
    } else {
      After(core_, OfflineAds::kShowSeconds, [finish](Core& core) {
        bool watched;
        {
          std::lock_guard lock(core.mutex);
          // Read when the showing ends, so a switch made while the ad is up still counts. The lock
          // is released before finish runs.
          watched = core.rewardWatched;
        }
        finish(watched);
      });
    }
  }

 private:
  // Hands out a copy, so handlers run without the mutex held and may call SetEvents themselves.
  FullScreenEvents Events() {
    std::lock_guard lock(mutex_);
    return events_;
  }
  std::weak_ptr<Core> core_;
  AdFormat format_;
  std::string unit_;
  std::mutex mutex_;
  FullScreenEvents events_;
  bool shown_ = false, destroyed_ = false;  // main thread
};

// A native ad whose content is fixed when it is made. The game registers its views by name; clicks
// count for those names only, and the first successful registration brings the payment.
class HouseNativeAd : public NativeAd, public std::enable_shared_from_this<HouseNativeAd> {
 public:
  HouseNativeAd(std::weak_ptr<Core> core, NativeAdContent content, std::function<void()> clicked)
      : core_(std::move(core)), content_(std::move(content)), clicked_(std::move(clicked)) {}
  std::string Headline() const override { return content_.headline; }
  std::string Body() const override { return content_.body; }
  std::string CallToAction() const override { return content_.callToAction; }
  // Points into the ad's own content, so it is valid no longer than the ad.
  const AdPicture* Icon() const override { return content_.icon ? &*content_.icon : nullptr; }
  const std::vector<AdPicture>& Images() const override { return content_.images; }
  std::string AdapterClassName() const override { return kAdapter; }
  void SetPaid(std::function<void(const AdValue&)> paid) override {
    std::lock_guard lock(mutex_);
    paid_ = std::move(paid);
  }
  // The kind of asset makes no difference here; only the view's name is kept.
  bool RegisterAsset(NativeAsset, const std::string& view) override { return Register({view}); }
  bool RegisterImages(const std::vector<std::string>& views) override { return Register(views); }
  void Click(const std::string& view) override {
    // A click on a view that was not registered, or after Destroy, opens nothing.
    if (destroyed_ || !registered_.count(view)) return;
    Web().Open(Settings::Current().developerPage);
    OnServiceThread(core_, [clicked = clicked_] { if (clicked) clicked(); });
  }
  void Destroy() override { destroyed_ = true; }

 private:
  bool Register(const std::vector<std::string>& views) {
    auto c = core_.lock();
    if (!c || destroyed_ || views.empty()) return false;
    {
      std::lock_guard lock(c->mutex);
      if (c->refuseRegistration) return false;
    }
    // All names are checked before any is stored, so {"a", ""} fails without registering "a".
    for (auto& v : views)
      if (v.empty()) return false;
    registered_.insert(views.begin(), views.end());
    if (!impression_) {
      // The first view on screen counts as the impression, which is paid.
      impression_ = true;
      auto self = shared_from_this();
      c->worker.Post([self] {
        std::function<void(const AdValue&)> paid;
        {
          std::lock_guard lock(self->mutex_);
          // The handler is read when the job runs, so one set after the registration but before
          // the job still gets the payment.
          paid = self->paid_;
        }
        if (paid) paid(HouseValue(AdFormat::Native));
      });
    }
    return true;
  }
  std::weak_ptr<Core> core_;
  NativeAdContent content_;
  std::function<void()> clicked_;
  std::mutex mutex_;
  std::function<void(const AdValue&)> paid_;
  std::set<std::string> registered_;
  bool impression_ = false, destroyed_ = false;
};

// A banner that goes from loaded to visible. Its load timer and jobs hold it by shared pointer
// until they have run.
class HouseBanner : public BannerView, public std::enable_shared_from_this<HouseBanner> {
 public:
  explicit HouseBanner(std::weak_ptr<Core> core) : core_(std::move(core)) {}
  void SetEvents(BannerEvents events) override {
    std::lock_guard lock(mutex_);
    events_ = std::move(events);
  }
  void Load() override {
    auto self = shared_from_this();
    After(core_, OfflineAds::kLoadSeconds, [self](Core& c) {
      bool fill;
      {
        std::lock_guard lock(c.mutex);
        // Whether the request is filled is decided at the end of the delay, not when Load is
        // called.
        fill = c.fill;
      }
      // Set before the callback is posted, so a Show that follows the loaded event finds it.
      self->loaded_ = fill;
      c.worker.Post([self, fill] {
        auto e = self->Events();
        if (fill && e.loaded) e.loaded();
        if (!fill && e.failed) e.failed(AdError{3, "No fill."});
      });
    });
  }
  void Show() override {
    // Needs a filled load; an earlier call is not remembered and has to be made again.
    if (destroyed_ || !loaded_) return;
    visible_ = true;
    // The impression is paid once per banner; hiding and showing it again adds none.
    if (impression_) return;
    impression_ = true;
    auto self = shared_from_this();
    OnServiceThread(core_, [self] {
      auto e = self->Events();
      if (e.impression) e.impression();
      if (e.paid) e.paid(HouseValue(AdFormat::Banner));
    });
  }
  void Hide() override { visible_ = false; }
  void Destroy() override {
    destroyed_ = true;
    visible_ = false;
  }
  bool Visible() const override { return visible_; }

 private:
  BannerEvents Events() {
    std::lock_guard lock(mutex_);
    return events_;
  }
  std::weak_ptr<Core> core_;
  std::mutex mutex_;
  BannerEvents events_;
  bool loaded_ = false, visible_ = false, impression_ = false, destroyed_ = false;
};

AdUnitStates& UnitStates() {
  static AdUnitStates states;
  return states;
}
}  // namespace

AdsService& Ads() { return gAds.Get(); }
void SetAdUnitStates(AdUnitStates states) { UnitStates() = std::move(states); }
void SetAds(std::unique_ptr<AdsService> ads) { gAds.Set(std::move(ads)); }
OfflineAds* OfflineAdsOrNull() { return gAds.Offline(); }

NativeAdContent NativeAdContent::House() {
  NativeAdContent c;
  c.icon = Stripes(128, 128, 250, 160, 60);
  // This picture takes 1200 * 628 * 4 = 3,014,400 bytes, the icon 65,536.
  c.images.push_back(Stripes(1200, 628, 90, 170, 240));
  return c;
}

OfflineAds::OfflineAds() : core_(std::make_shared<Core>()) {}

OfflineAds::~OfflineAds() {
  // Ads the game still holds keep only a weak link; the thread stops here.
  core_->worker.Stop();
}

void OfflineAds::SetRequestConfiguration(const AdRequestConfiguration& config) {
  std::lock_guard lock(core_->mutex);
  core_->config = config;
}

AdRequestConfiguration OfflineAds::RequestConfiguration() {
  std::lock_guard lock(core_->mutex);
  return core_->config;
}

void OfflineAds::Initialize(std::function<void()> done) {
  // The callback comes on the worker after 0.1 s, and not at all if the service is gone by then.
  After(core_, 0.1, [done = std::move(done)](Core& c) { c.worker.Post([done] { if (done) done(); }); });
}

void OfflineAds::LoadFullScreen(AdFormat format, const std::string& unitId, FullScreenLoaded done) {
  ++core_->loads;
  std::weak_ptr<Core> weak = core_;
  After(core_, kLoadSeconds, [weak, format, unitId, done = std::move(done)](Core& c) {
    bool fill;
    {
      std::lock_guard lock(c.mutex);
      fill = c.fill;
    }
    const bool fullScreen = format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::AppOpen;
    std::shared_ptr<FullScreenAd> ad;
    std::optional<AdError> error;
    // The checks run in this order, so an empty unit id gives code 1 even with filling off. The
    // callback gets either an ad or an error.
    if (!fullScreen) error = AdError{1, "Not a full-screen format."};
    else if (unitId.empty()) error = AdError{1, "Invalid ad unit id."};
    else if (!fill) error = AdError{3, "No fill."};
    else ad = std::make_shared<HouseFullScreenAd>(weak, format, unitId);
    c.worker.Post([done, ad, error] { if (done) done(ad, error); });
  });
}

void OfflineAds::LoadNative(const std::string& unitId, NativeLoadCallbacks callbacks) {
  ++core_->loads;
  std::weak_ptr<Core> weak = core_;
  After(core_, kLoadSeconds, [weak, unitId, cb = std::move(callbacks)](Core& c) {
    bool fill, house = false;
    NativeAdContent content;
    {
      std::lock_guard lock(c.mutex);
      // An empty unit id counts as unfilled here, so it fails with code 3 and not with the code 1
      // of the full-screen ads.
      fill = c.fill && !unitId.empty();
      if (fill && c.native) content = *c.native;
      house = fill && !c.native;
    }
    // The large pictures are painted after the lock is released, so other users of the mutex do
    // not wait for them.
    if (house) content = NativeAdContent::House();
    std::shared_ptr<NativeAd> ad;
    if (fill) ad = std::make_shared<HouseNativeAd>(weak, std::move(content), cb.clicked);
    c.worker.Post([cb, ad] {
      if (ad && cb.loaded) cb.loaded(ad);
      if (!ad && cb.failed) cb.failed(AdError{3, "No fill."});
    });
  });
}

// Unit, size and position make no difference to a house banner, and nothing is loaded until its
// Load is called.
std::shared_ptr<BannerView> OfflineAds::CreateBanner(const std::string&, BannerSize, BannerPosition) {
  return std::make_shared<HouseBanner>(core_);
}

void OfflineAds::SetFill(bool fill) {
  std::lock_guard lock(core_->mutex);
  core_->fill = fill;
}
void OfflineAds::SetRewardWatched(bool watched) {
  std::lock_guard lock(core_->mutex);
  core_->rewardWatched = watched;
}
// Set without the lock, since Show reads it on the main thread too.
void OfflineAds::SetPresenter(AdPresenter presenter) { core_->presenter = std::move(presenter); }
void OfflineAds::SetNativeContent(NativeAdContent content) {
  std::lock_guard lock(core_->mutex);
  // Used by loads that finish from now on; ads already loaded keep their own copy.
  core_->native = std::move(content);
}
void OfflineAds::SetRefuseRegistration(bool refuse) {
  std::lock_guard lock(core_->mutex);
  core_->refuseRegistration = refuse;
}
bool OfflineAds::Showing() const { return core_->showing; }
int OfflineAds::Loads() const { return core_->loads; }
bool OfflineAds::Drain(double timeoutSeconds) { return core_->worker.Drain(timeoutSeconds); }


// Without arguments the command reports; with two it changes a switch.
void AddAdsCommands() {
  engine::Commands::Add("ads [fill on|off | reward yes|no]",
                        "house ads: shown and asked for, the request configuration and each unit's state; whether requests are filled, whether rewarded ads are watched to the end",
                        [](const engine::CommandArgs& a) -> engine::Json {
                          auto& ads = NeedOffline(OfflineAdsOrNull(), "ads");
                          if (a.empty()) {
                            auto config = ads.RequestConfiguration();
                            engine::Json units = engine::Json::object();
                            // The states come from the function given to SetAdUnitStates; without
                            // one the report holds an empty object.
                            if (UnitStates())
                              for (auto& [slot, state] : UnitStates()()) units[slot] = state;
                            return {{"showing", ads.Showing()},
                                    {"loads", ads.Loads()},
                                    {"child_directed", config.childDirected ? engine::Json(*config.childDirected)
                                                                            : engine::Json(nullptr)},
                                    {"max_rating", config.maxContentRating},
                                    {"units", units}};
                          }
                          engine::Commands::NeedArgs(a, 2, "ads fill on|off | ads reward yes|no");
                          bool on = YesNo(a[1]);
                          if (a[0] == "fill") {
                            ads.SetFill(on);
                            // In-scene ads have a switch of their own, so it is turned along with
                            // this one when their offline service is in use.
                            if (auto* s = OfflineInSceneAdsOrNull()) s->SetFill(on);
                          } else if (a[0] == "reward") {
                            ads.SetRewardWatched(on);
                          } else {
                            throw engine::CommandError("usage: ads fill on|off | ads reward yes|no");
                          }
                          // Echoes the change: "ads fill off" answers with fill set to false.
                          return {{a[0], on}};
                        });
}

}  // namespace platform
