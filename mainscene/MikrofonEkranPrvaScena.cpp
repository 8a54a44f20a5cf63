#include "mainscene/MikrofonEkranPrvaScena.h"

#include <memory>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/Komunikacija.h"
#include "platform/Permissions.h"

using engine::Log;

void MikrofonEkranPrvaScena::Akcija(const std::string&) { StartCoroutine(UcitajScenu()); }

engine::Routine MikrofonEkranPrvaScena::UcitajScenu() {
  co_await engine::WaitForSeconds{0.1f};
  Konstante::micPermissionRequested = true;
  Kljuc::micPemissionRequested.Set("asdf");
  // The answer may come after this screen is gone; it only fills the flags.
  auto odgovor = std::make_shared<int>(0);  // 0 waiting, 1 granted, 2 refused
  platform::PermissionCallbacks callbacks;
  callbacks.granted = [odgovor](const std::string&) { *odgovor = 1; };
  callbacks.denied = callbacks.deniedForGood = [odgovor](const std::string&) { *odgovor = 2; };
  platform::Permissions().Request(Komunikacija::kMikrofon, std::move(callbacks));
  // Named rather than a temporary of the co_await: a GCC 12 build crashes on
  // a temporary condition that holds a shared pointer.
  engine::WaitUntil odgovoreno{[odgovor] { return *odgovor != 0; }};
  co_await odgovoreno;
  Log::Debug(*odgovor == 1 ? "Microphone found" : "Microphone not found");
  co_await engine::WaitForSeconds{0.5f};
  Log::Debug("MikrofonEkranPrvaScena: loader on");
  if (loader) loader->SetActive(true);
  gameObject().SetActive(false);
}

ENGINE_CLASS(MikrofonEkranPrvaScena, MikrofonEkran).Field(ENGINE_FIELD(MikrofonEkranPrvaScena, loader));
