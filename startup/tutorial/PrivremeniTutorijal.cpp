/*
 * Watches for the back key or a released tap on "SkipDugme" and, on either, writes the NameYourPet
 * key and switches the loader on.
 */
#include "startup/tutorial/PrivremeniTutorijal.h"

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"
#include "engine/input/Input.h"
#include "minigames/board/KrajIgrice.h"

void PrivremeniTutorijal::Update() {
  using engine::Input;
  bool izlaz = Input::GetBackUp();
  if (Input::GetMouseButtonUp(0)) {
    engine::GameObject* o = KrajIgrice::RaycastFunct(Input::mousePosition());
    izlaz = izlaz || (o && o->name() == "SkipDugme");
  }
  // An active loader means the exit has begun, so further taps do not repeat it; an ad or its
  // dialog also holds the exit back.
  if (!izlaz || !loader || loader->activeSelf() || Konstante::prikazanNativeInterstitial ||
      Konstante::NativeInterstitialDialogOn)
    return;
  Kljuc::NameYourPet.Set("ssss");
  loader->SetActive(true);
}

ENGINE_CLASS(PrivremeniTutorijal, engine::Component).Field(ENGINE_FIELD(PrivremeniTutorijal, loader));
