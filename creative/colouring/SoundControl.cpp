/*
 * Looks entries up by index in one bounds-checked place, so an index outside the table or an unset
 * entry makes play, stop and pause do nothing.
 */
#include "creative/colouring/SoundControl.h"

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"

engine::AudioSource* SoundControl::Izvor(int i) const {
  return i >= 0 && static_cast<size_t>(i) < Sounds.size() ? Sounds[static_cast<size_t>(i)].get() : nullptr;
}

void SoundControl::PustiZvuk(int i) {
  auto* s = Izvor(i);
  // The switches are read when playing starts, so turning them off later leaves a running entry on
  // until it ends or is stopped.
  if (s && Kljuc::MuzikaOn.Get() == 1 && Konstante::MasterSoundSwitch && !s->isPlaying()) s->Play();
}

void SoundControl::ZaustaviZvuk(int i) {
  if (auto* s = Izvor(i)) s->Stop();
}

void SoundControl::PuzirajLoop(int i) {
  if (auto* s = Izvor(i)) s->Pause();
}

SoundControl* SoundControl::Nadji() {
  // Searched anew at each call; nothing is cached.
  auto* o = engine::GameObject::Find("Sounds");
  return o ? o->GetComponent<SoundControl>() : nullptr;
}

ENGINE_CLASS(SoundControl, engine::Component)
    .Field(ENGINE_FIELD(SoundControl, Sounds))
    .Method(ENGINE_METHOD(SoundControl, PustiZvuk))
    .Method(ENGINE_METHOD(SoundControl, PustiLoop))
    .Method(ENGINE_METHOD(SoundControl, ZaustaviZvuk))
    .Method(ENGINE_METHOD(SoundControl, ZaustaviLoop))
    .Method(ENGINE_METHOD(SoundControl, PuzirajLoop));
