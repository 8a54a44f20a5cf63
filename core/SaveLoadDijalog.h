#pragma once
// The save-or-load dialog (dialog 17, object "17.SaveLoadEkran"): the
// game services' saved game in the cloud, and the ways to this phone's save
// slots. The cloud buttons talk to the object "GooglePlay" when the scene
// has one.
#include "mainscene/DijalogSkelet.h"

class SaveLoadDijalog : public DijalogSkelet {
 public:
  engine::Ref<engine::GameObject> loadDugme;
  engine::Ref<engine::GameObject> loadDugmeNeAktivno;  // greyed: nothing saved in the cloud
  engine::Ref<engine::GameObject> loaderCekanje;

  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override;

  void ImaSaveove(bool ima);
  void OsveziPosleSnimanja();
  void SkloniLoader();

 private:
  KontrolaProtokaKrozEkrane* Navigator() const;
};
