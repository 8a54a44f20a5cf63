/*
 * Chooses the entry target from a stored key.
 */
#include "startup/loaders/LoaderUlaz.h"

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/Komunikacija.h"

namespace {
constexpr int kGlavnaScena = 2;
constexpr int kTutorijal = 13;
}  // namespace

// Asking has a side effect: the first call writes the key, so another call would already return
// the main scene.
int LoaderUlaz::Cilj() {
  if (Kljuc::OdgledaoIntroIGodine.Has()) return kGlavnaScena;
  Kljuc::OdgledaoIntroIGodine.Set("aaa");
  if (Komunikacija::instance) Komunikacija::instance->PosaljiGodineIPol(2001, 2);
  return kTutorijal;
}

ENGINE_CLASS(LoaderUlaz, NapustajuciLoader);
