#include "startup/firstscene/IgracKojiSeVraca.h"

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "startup/firstscene/LogoTumbrix.h"

void IgracKojiSeVraca::Pripremi() {
  // Before the first scene has read the key registry: read it now, so that
  // the keys written here are listed in it as the game's own writes are.
  PlayerPrefs::UcitajListu();
  for (const auto* key : {&Kljuc::odgledaoIntro, &Kljuc::OdgledaoIntroIGodine})
    if (!key->Has()) key->Set("aaa");
  if (!Kljuc::FTU.Has()) Kljuc::FTU.Set("aaaa");
  if (!Kljuc::GodishteIgraca.Has()) Kljuc::GodishteIgraca.Set(1998);
  LogoTumbrix::preskociLogo = true;
}
