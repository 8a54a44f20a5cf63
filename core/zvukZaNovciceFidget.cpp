/*
 * Plays the component's own source for a coin event, provided a source is bound and the master
 * switch is on.
 */
#include "core/zvukZaNovciceFidget.h"

#include "core/Konstante.h"
#include "engine/core/ClassRegistry.h"

void zvukZaNovciceFidget::ZvukZaNovcic() {
  if (zvuk && Konstante::MasterSoundSwitch) zvuk->Play();
}

ENGINE_CLASS(zvukZaNovciceFidget, engine::Component)
    .Field(ENGINE_FIELD(zvukZaNovciceFidget, zvuk))
    .Method(ENGINE_METHOD(zvukZaNovciceFidget, ZvukZaNovcic))
    .Method(ENGINE_METHOD(zvukZaNovciceFidget, ZvukZaNovcicPokupljen));
