/*
 * Polls the back key and the pointer release each frame and switches the loader on for either.
 */
#include "minigames/arcade/PrivremenaMiniIgra.h"

#include "core/Konstante.h"
#include "engine/core/ClassRegistry.h"
#include "engine/input/Input.h"
#include "minigames/board/KrajIgrice.h"

void PrivremenaMiniIgra::Update() {
  using engine::Input;
  bool izlaz = Input::GetBackUp();
  if (Input::GetMouseButtonUp(0)) {
    engine::GameObject* o = KrajIgrice::RaycastFunct(Input::mousePosition());
    izlaz = izlaz || (o && o->name() == "ExitDugme");
  }
  // A request made while the native interstitial or its dialog is up is dropped and not
  // remembered, so the player has to ask again.
  if (izlaz && loader && !Konstante::prikazanNativeInterstitial && !Konstante::NativeInterstitialDialogOn)
    loader->SetActive(true);
}

ENGINE_CLASS(PrivremenaMiniIgra, engine::Component).Field(ENGINE_FIELD(PrivremenaMiniIgra, loader));
