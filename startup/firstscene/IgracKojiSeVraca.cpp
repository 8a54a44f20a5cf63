#include "startup/firstscene/IgracKojiSeVraca.h"

#include "core/PlayerPrefs.h"
#include "startup/firstscene/LogoTumbrix.h"

void IgracKojiSeVraca::Pripremi() {
  using Store = PlayerPrefs;
  // Before the first scene has read the key registry: read it now, so that
  // the keys written here are listed in it as the game's own writes are.
  Store::UcitajListu();
  for (const char* key : {"odgledaoIntro", "OdgledaoIntroIGodine"})
    if (!Store::HasKey(key)) Store::SetString(key, "aaa");
  if (!Store::HasKey("FTU")) Store::SetString("FTU", "aaaa");
  if (!Store::HasKey("GodishteIgraca")) Store::SetInt("GodishteIgraca", 1998);
  LogoTumbrix::preskociLogo = true;
}
