#pragma once
// The tutorial's living room: the first step is logged as it starts, and a
// touch on her belly or head is petting, which fills the fun meter and so
// brings the kitchen button; its skip button and the back key leave.
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}
class KontrolaAnimacijaTut;
class KontrolaEnergijaTut;
class KontrolaProtokaKrozEkraneTut;
class PodesavanjeModela;

class DnevnaSobaTut : public engine::Component {
 public:
  engine::Ref<PodesavanjeModela> podModela;
  engine::Ref<engine::Camera> HudCamera, MainCamera;
  engine::Ref<KontrolaProtokaKrozEkraneTut> kontrolaProtokaKrozEkrane;
  engine::Ref<KontrolaEnergijaTut> energije;
  engine::Ref<KontrolaAnimacijaTut> animacije;
  engine::Ref<engine::GameObject> AktivnoDugmeZaSobu;
  bool OnemoguciKlik = false;
  bool drziPristisnuto = false;
  bool PoceoStomak = false;
  bool PoceoSwipePrazno = false, pratiGlavom = false;
  engine::Vector3 PozicijaMisPocetna{}, PozicijaMisKrajnja{};
  engine::Ref<engine::GameObject> rez2dKamera, rez3dKamera;
  float Sirina = 0;
  engine::Ref<engine::GameObject> BubbleMazenja;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void PoceoStomakGolicanje();
  void ZavrsiStomakGolicanje();
  void KlikNa2DObjekat(const std::string& imeObjekta);
  void KlikNa3DObjekat(const std::string&) {}
  void PodesiModel();
  bool IspitivanjeSvajpa() const;
};
