/*
 * Keeps three things in step on a tap: the stored preference, the listener volume and
 * Konstante::muzika. The look is then redrawn from the stored preference, which is also read on
 * each enable, so the button shows the saved state whenever its screen opens.
 */
#include "minigames/board/MiniGamesSoundButton.h"

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"

namespace {
void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void MiniGamesSoundButton::OnEnable() {
  // Registers on the first enable only; PauseScript finds the component through this static
  // reference.
  if (prvi_) {
    prvi_ = false;
    soundButtonInstance = &gameObject();
  }
  SetUpButtonLook();
}

void MiniGamesSoundButton::SetUpButtonLook() {
  bool ukljuceno = Kljuc::MuzikaOn.Get() == 1;
  if (noviSoundOn) {
    Prikazi(musicOn, !ukljuceno);
    Prikazi(musicOff, ukljuceno);
    return;
  }
  Prikazi(SoundOFFLabel, !ukljuceno);
  // In the old look, the first child of the label's parent is the "on" face and is shown opposite
  // to the label.
  if (SoundOFFLabel && SoundOFFLabel->transform().parent() && SoundOFFLabel->transform().parent()->childCount() > 0)
    SoundOFFLabel->transform().parent()->GetChild(0)->gameObject().SetActive(ukljuceno);
}

void MiniGamesSoundButton::SoundButtonClicked() {
  // This is the state before the tap, so the writes below store its opposite.
  bool ukljuceno = Kljuc::MuzikaOn.Get() == 1;
  Kljuc::MuzikaOn.Set(ukljuceno ? 2 : 1);
  engine::AudioListener::setVolume(ukljuceno ? 0.f : 1.f);
  Konstante::muzika = !ukljuceno;
  SetUpButtonLook();
}

ENGINE_CLASS(MiniGamesSoundButton, engine::Component)
    .Field(ENGINE_FIELD(MiniGamesSoundButton, SoundOFFLabel))
    .Field(ENGINE_FIELD(MiniGamesSoundButton, noviSoundOn))
    .Field(ENGINE_FIELD(MiniGamesSoundButton, musicOn))
    .Field(ENGINE_FIELD(MiniGamesSoundButton, musicOff))
    .Method(ENGINE_METHOD(MiniGamesSoundButton, SoundButtonClicked));
