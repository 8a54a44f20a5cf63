#pragma once
// The shower: the player drags the soap over her, which leaves foam on her
// fur, then the shower head, whose water washes the foam away. When the last
// blob goes after a soaping she is washed. A cat that came in dirty pays 10
// coins for a good soaping and 10 for the rinse. Hands hint at the soap,
// then at the shower; a finger held on empty space makes her head follow.
//
// The water keeps the meters' washing state on (no toilet or dirt fall)
// only while the shower head is held: letting it go before she is washed,
// or leaving the room, ends it.
#include <string>
#include <vector>

#include "engine/base/Math.h"
class DecorKupatilo;

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}
class CoinsKontroler;
class KontrolaAnimacija;
class KontrolaEnergija;
class KontrolaProtokaKrozEkrane;
class PodesavanjeModela;

class TusiranjeSoba : public engine::Component {
 public:
  engine::Ref<DecorKupatilo> logicKupatilo;  // the bathroom theme, shown again when the shower opens
  bool velikoKuceTusiranje = false;  // the bigger tub: more foam for the soap coins
  float maxVisinaPena = -3.5f;       // the foam area's height limits (soap y)
  float minVisinaPena = -22;
  engine::Ref<engine::Camera> HudCamera;
  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<PodesavanjeModela> podModel;
  engine::Ref<KontrolaProtokaKrozEkrane> kontrolaProtoka;
  engine::Ref<KontrolaAnimacija> animacije;
  engine::Ref<KontrolaEnergija> energije;
  engine::Ref<engine::GameObject> SapunCeoTransform;
  engine::Ref<engine::GameObject> vodaTus;    // the water's particles
  engine::Ref<engine::GameObject> drzacPene;  // its children are the foam
  engine::Ref<engine::GameObject> TusCeoTransform;
  std::vector<engine::Ref<engine::GameObject>> pene;  // the foam templates
  engine::Ref<engine::GameObject> rez2dKamera;
  engine::Ref<engine::GameObject> rez3dKamera;
  bool drziPristisnuto = false;
  bool OnemoguciKlik = false;
  bool PoceoSapun = false;
  bool PoceoTus = false;
  bool SundjerVan = false;
  engine::Vector3 pocetnaPozSapun{};
  engine::Quaternion pocetRot{};
  engine::Vector3 pocetnaPozTus{};
  bool nasapunjan = false;
  float brzinaKretanja = 0;
  bool prljavJe = false;  // dirty when the room opened
  int brojac = 0;         // frames the soap spent in the foam area
  bool dodatiNovcicZaTusiranje = false;
  bool dodajNovciceZaSapun = false;
  bool pratiGlavom = false;
  engine::Ref<engine::GameObject> pozicijaUsta;
  engine::Ref<engine::GameObject> novcicEfekat;
  engine::Ref<CoinsKontroler> kontrolaNovcica;
  engine::Ref<engine::GameObject> Hand1;  // take the soap
  engine::Ref<engine::GameObject> Hand2;  // take the shower
  bool washed = false;
  float timeStep = 5;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void UpaliKupatiloSobu();
  void KlikNa2DObjekat(const std::string& ime);
  void KlikNa3DObjekat(const std::string& ime);
  engine::GameObject* RaycastFunct2DCamera(engine::Vector3 tacka) const;
  engine::GameObject* RaycastFunct3DCamera(engine::Vector3 tacka) const;
  void PranjeKrece();
  void PranjeOpran();
  void DodajNovcice();
  void ActivateHand();
  void ActivateHand1();
  void ActivateHand2();
  void DeactivateHands();
  void DeactivateHandAndStopSchedule();
  bool VratiDaLiJensapunjan() const { return nasapunjan; }
  void PodesiModel();
  int BrojPena() const;

 private:
  KontrolaAnimacija* Macka() const;
  KontrolaEnergija* Energije() const;
  void Sapunjanje();
  void Pritisak();
  void Pustanje();
  void Novcici();
  // The water stopped before she was washed.
  void PranjeStalo();
  engine::Routine ScheduleHandActivation();
  engine::Routine CekajPaPokreniPratiGlavom();
};
