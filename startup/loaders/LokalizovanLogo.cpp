/*
 * Turns the stored language into a picture path and puts that picture on the object each time it
 * is enabled, so a language changed in the meantime shows at the next enabling.
 */
#include "startup/loaders/LokalizovanLogo.h"

#include <algorithm>
#include <array>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"
#include "startup/loaders/MedjuScenaLoader.h"

std::string LokalizovanLogo::PutanjaLogoa(const std::string& jezik) {
  static const std::array<const char*, 10> kSvojLogo = {"Indonezanski", "Kineski", "Portugalski", "Ruski",
                                                        "Arapski", "Francuski", "Nemacki", "Poljski",
                                                        "Spanski", "Turski"};
  // The name must match exactly: "Ruski" gives "zLogoi/Logo/Ruski", an unlisted name gives
  // "zLogoi/Logo/Engleski".
  bool svoj = std::find(kSvojLogo.begin(), kSvojLogo.end(), jezik) != kSvojLogo.end();
  return std::string("zLogoi/Logo/") + (svoj ? jezik : std::string("Engleski"));
}

void LokalizovanLogo::OnEnable() {
  MedjuScenaLoader::PostaviSliku(gameObject(), PutanjaLogoa(Kljuc::jezik.Get()));
}

ENGINE_CLASS(LokalizovanLogo, engine::Component);
