#pragma once
// The tutorial's sleep dialog: a real countdown from an hour and a skip
// button that costs nothing here. The skip runs a fake five-minute
// countdown down to 0 in 3 s, then she wakes rested. A tap elsewhere in
// the dialog flashes the skip button for 5 s.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class TextMesh;
}  // namespace engine
class KontrolaAnimacijaTut;
class KontrolaEnergijaTut;
class KontrolaProtokaKrozEkraneTut;

class SleepTajmerNormalTut : public engine::Component {
 public:
  static inline const std::string kImeDijaloga = "SleepTajmerNormalTut";

  engine::Ref<engine::Camera> HudCamera;
  engine::Ref<engine::GameObject> rez2dKamera;
  engine::Ref<KontrolaProtokaKrozEkraneTut> kontrolaProtoka;
  engine::Ref<KontrolaAnimacijaTut> animacije;
  engine::Ref<KontrolaEnergijaTut> energije;
  bool blokirajKlik = false;
  engine::Ref<engine::GameObject> dugmeEfektKruzni;
  engine::Ref<engine::GameObject> dugmeEfektBljesak;
  float vremePravo = 3600;
  engine::Ref<engine::GameObject> ceoEkran;
  engine::Ref<engine::GameObject> skipEfekat;
  engine::Ref<engine::GameObject> pravoVremeDoKraja, laznoVremeDoKraja;
  engine::Ref<engine::TextMesh> laznoVremeText, pravoVremeText;
  bool upaliTajmer = false;
  float vremePunjenjaSec = 0;
  float korak = 300;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void KlikNa2DObjekat(const std::string& imeObjekta);
  void TajmerSpavacaSoba();

 private:
  engine::Routine SkipovaoSpavanje();
  engine::Routine EfekatBljesak();
};
