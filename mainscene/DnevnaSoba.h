#pragma once
// The living room's input, active while the room is shown. Each frame it
// reads the finger and the back key: the back key asks to quit, a tap on a
// button opens what the button names, a tap on one of her body colliders
// plays that part's reaction, holding and stroking her belly or head is
// petting (her fun rises while it lasts), and a press held on empty space
// makes her head follow the finger. Each time the room is shown it poses
// her, places the mouth anchor for her belly size, refreshes the badges and
// lets her react to a changed outfit or decoration.
//
// A press is decided as: a button (acts at release on the same button);
// her belly or head (released before the first petting check, 0.3 s, and
// within 20 px: a tap; otherwise petting, checked every second while the
// finger strokes her); empty space (held 0.3 s it turns into following);
// any other collider (acts at release on the same collider).
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}
class CoinsKontroler;
class DecorDnevna;
class DressCharacter;
class DugmeSoba;
class KontrolaAnimacija;
class KontrolaEnergija;
class KontrolaProtokaKrozEkrane;
class PodesavanjeModela;
class ScreenShotKontroler;

class DnevnaSoba : public engine::Component {
 public:
  engine::Ref<engine::Camera> HudCamera;   // buttons are hit through it
  engine::Ref<engine::Camera> MainCamera;  // her colliders are hit through it
  engine::Ref<CoinsKontroler> kontrolaNovcica;
  // The mouth anchor's local height for belly sizes 1 to 6.
  std::vector<float> vrednostiPozicijeUsta;
  // The point on the interface her mouth is seen at; the head follows the
  // finger relative to it.
  engine::Ref<engine::GameObject> pozicijaUsta;
  engine::Ref<PodesavanjeModela> podModela;
  engine::Ref<KontrolaEnergija> energije;
  engine::Ref<KontrolaAnimacija> animacije;
  engine::Ref<KontrolaProtokaKrozEkrane> kontrolaProtoka;
  engine::Ref<ScreenShotKontroler> screenShootKontroler;
  engine::Ref<DecorDnevna> logicDnevna;
  engine::Ref<DressCharacter> logicDressUp;
  // The room's button in the room bar (its active look while shown).
  engine::Ref<DugmeSoba> stanjeDugmeta;

  engine::Vector3 PozicijaMisPocetna{};
  engine::Vector3 PozicijaMisKrajnja{};
  engine::Ref<engine::GameObject> rez2dKamera;
  engine::Ref<engine::GameObject> rez3dKamera;
  bool drziPristisnuto = false;  // a press on empty space is held
  bool PoceoStomak = false;
  bool PoceoGlava = false;
  bool pratiGlavom = false;      // her head follows the finger
  bool PoceoSwipePrazno = false;  // an empty-space press not yet following

  engine::Ref<engine::GameObject> kovceziShopDugme;
  engine::Ref<engine::GameObject> kutijaVideoReklame;
  bool proveriPermisiju = false;  // the microphone check is due
  engine::Ref<engine::GameObject> nativeAdButton;
  engine::Ref<engine::GameObject> nativeAdButton2;
  // The press on the belly or head has not reached its first petting check.
  bool klikNaStomak = false;
  bool klikNaGlavu = false;
  float vremePocetkaMazenja = 0;
  engine::Vector3 lastPos{kFar, kFar, kFar};

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void KlikNa2DObjekat(const std::string& imeObjekta);
  void KlikNa3DObjekat(const std::string& imeObjekta);
  // The repeating petting check while the finger is down on her.
  void ProveriMazenje();
  // A level-up starts: petting stops at once.
  void PrekiniMazenjeZbogLevelUp();
  void PopioPotionFunny();
  // A sibling app, or its store page; the link is not used.
  void OtvoriExternuIgru(const std::string& paket, const std::string& link);
  void onNativeAdLoaded();

  // What a tap at a screen point hits, or null (nothing while taps are
  // blocked or the full-screen native ad shows).
  engine::GameObject* RaycastFunct2DCamera(engine::Vector3 tach) const;
  engine::GameObject* RaycastFunct3DCamera(engine::Vector3 tach) const;

 private:
  static constexpr float kFar = 3.4028235e38f;

  KontrolaProtokaKrozEkrane* Navigator() const;
  KontrolaAnimacija* Macka() const;
  void Pritisak();
  void Pustanje();
  void PratiPrst();
  // A press on her belly (true) or head released before the first check.
  void ProveriSwipeStomakaIliGlave(bool stomak);
  bool DaLiMazisCupavca();
  engine::Routine ProveriSwipePrazno();
  engine::Routine CoroutineCheckPermisionsMicrophone(float waitTime);
};
