/*
 * Turns presses into button actions or cat reactions while the scene is open. Update remembers the
 * object under the pointer on press and acts on release only if Zrak finds the same object again;
 * the object's name then decides between Dugme and Macka. Reactions are handed to
 * animacijePranjeZuba and sounds to kojiZvuk, and both may be unset. The back key and the close
 * button share VratiSeUKupatilo, which switches on Loader.
 */
#include "care/PranjeZubaSobaPosebnaScena.h"

#include "core/ButtonAnimationHelper.h"
#include "core/Konstante.h"
#include "core/KontrolaZvuka.h"
#include "core/Physics.h"
#include "engine/core/ClassRegistry.h"
#include "engine/input/Input.h"
#include "mainscene/KontrolaAnimacija.h"

using K = Konstante;

void PranjeZubaSobaPosebnaScena::OnEnable() {
  for (auto& o : stvariZaSlikanje)
    if (o) o->SetActive(true);
  K::uPranjeZubaJe = true;
  if (animacijePranjeZuba) animacijePranjeZuba->PustiIdle("presao u pranje");
}

engine::GameObject* PranjeZubaSobaPosebnaScena::Zrak() const {
  return Physics::Tap(HudCamera.get(), engine::Input::mousePosition(), 50);
}

void PranjeZubaSobaPosebnaScena::Update() {
  // Back is ignored while an interstitial or its dialog is up. Otherwise it leaves at once, and
  // the return skips tap handling for that frame.
  if (engine::Input::GetBackUp() && !K::prikazanNativeInterstitial && !K::NativeInterstitialDialogOn) {
    VratiSeUKupatilo();
    return;
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    rez2dKamera_ = Zrak();
    if (rez2dKamera_) ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera_, false);
  } else if (engine::Input::GetMouseButtonUp(0) && rez2dKamera_) {
    engine::GameObject* pritisnut = rez2dKamera_;
    // Cleared before acting, so the next release needs a new press first.
    rez2dKamera_ = nullptr;
    if (Zrak() == pritisnut) {
      const std::string ime = pritisnut->name();
      if (ime.find("Dugme") != std::string::npos) Dugme(ime);
      else Macka(ime);
    }
    // Runs even when the pointer slid off the object, since the press already animated it and it
    // has to be restored.
    ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
  }
}

void PranjeZubaSobaPosebnaScena::Dugme(const std::string& ime) {
  if (ime == "CloseDugme") {
    VratiSeUKupatilo();
  } else if (ime == "ScreenshotDugme") {
    if (animacijePranjeZuba) animacijePranjeZuba->PustiIdle("ScreenshotDugmepranje");
    if (kojiZvuk) kojiZvuk->PustiZvukInterface(1);
    // STAND-IN, until the photo taker lands: the picture itself is not taken
    // (it would hide these while it takes it).
  }
}

void PranjeZubaSobaPosebnaScena::Macka(const std::string& ime) {
  if (!animacijePranjeZuba) return;
  if (ime == "DesnoOkoKoliderZaKlik") animacijePranjeZuba->BrknuoUDesnoOko();
  else if (ime == "LevoOkoKoliderZaKlik") animacijePranjeZuba->BrknuoULevoOko();
  else if (ime == "GlavaKol") animacijePranjeZuba->SamoUdaracUGlavu();
  else if (ime.find("GrizZaKlik") != std::string::npos || ime.find("UstaKol") != std::string::npos ||
           ime.find("komadici") != std::string::npos)
    animacijePranjeZuba->PipanjeUsta();
}

void PranjeZubaSobaPosebnaScena::VratiSeUKupatilo() {
  if (kojiZvuk) kojiZvuk->PustiZvuk(0);
  if (Loader) Loader->SetActive(true);
}

ENGINE_CLASS(PranjeZubaSobaPosebnaScena, engine::Component)
    .Field(ENGINE_FIELD(PranjeZubaSobaPosebnaScena, HudCamera))
    .Field(ENGINE_FIELD(PranjeZubaSobaPosebnaScena, animacijePranjeZuba))
    .Field(ENGINE_FIELD(PranjeZubaSobaPosebnaScena, kojiZvuk))
    .Field(ENGINE_FIELD(PranjeZubaSobaPosebnaScena, stvariZaSlikanje))
    .Field(ENGINE_FIELD(PranjeZubaSobaPosebnaScena, Loader))
    .Method(ENGINE_METHOD(PranjeZubaSobaPosebnaScena, VratiSeUKupatilo));
