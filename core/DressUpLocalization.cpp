/*
 * Forwards item text and size lookups to Lokalizacija, with the same folder, `aset` and current
 * language. Konstante::defaultJezik is read on every call, so a language change shows from the
 * next lookup.
 */
#include "core/DressUpLocalization.h"

#include "core/Konstante.h"
#include "engine/core/ClassRegistry.h"

std::string DressUpLocalization::VratiMiTekst(int index) {
  return Lokalizacija::Tekst(pathToLocalizationFile, index, Konstante::defaultJezik, &aset);
}
std::string DressUpLocalization::VratiMiTekstBezEntera(int index) {
  return Lokalizacija::BezEntera(VratiMiTekst(index));
}
float DressUpLocalization::VratiVelicinu(int index) {
  return Lokalizacija::Velicina(pathToLocalizationFile, index, Konstante::defaultJezik, &aset);
}

ENGINE_CLASS(DressUpLocalization, engine::Component);
