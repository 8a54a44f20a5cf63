#pragma once
// The rooms' rewarded-video button: shown only while a rewarded video is
// loaded, it moves the buttons stacked under it down one slot while shown
// (the first takes its place while hidden), and its tap opens the
// pre-video dialog, whose OK leads to a video that earns a spin of the
// wheel of fortune (placement "dugme_spin").
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "mainscene/DijalogSkelet.h"
#include "services/ads/BaseAd.h"

class DugmeZaVideoReklame : public DijalogSkelet {
 public:
  static constexpr const char* kPlacement = "dugme_spin";
  static constexpr const char* kDugme = "SpinTheWheelDugme";

  engine::Ref<engine::GameObject> dugmeZaVideo;
  // A tap is being handled.
  bool blokirajKlik = false;
  // Shown whatever the video's state.
  bool test = false;
  // Top first.
  std::vector<engine::Ref<engine::GameObject>> ostaliDugmici;
  float margina = 0.923f;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void AktivirajDugme(bool prikazi);
  void PodesiOstaleDugmice();
  void AdStateChanged(const GameAdInfo& slot, BaseAd::AdState state);
  void KlikNa2DObjekat(const std::string& ime) override;
  engine::Routine PustiVideo();
  void ImaAdmobVideoPrikaziDijalog(const std::string& arg);
  void PrikaziDijalogPreVideoReklama();
  // The pre-video dialog's OK: the video itself.
  void PustiVideoReklame();

 private:
  bool pretplacen_ = false;
};
