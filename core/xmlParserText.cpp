/*
 * Looks up single texts and scales, passing kEngleski where xmlParserKojiVracaTekst passes
 * Konstante::defaultJezik.
 */
#include "core/xmlParserText.h"

#include "engine/core/ClassRegistry.h"

std::string xmlParserText::VratiMiTekst(int index) {
  return Lokalizacija::Tekst(pathToLocalizationFile, index, Lokalizacija::kEngleski, &aset);
}
std::string xmlParserText::VratiMiTekstItems(int index) {
  return Lokalizacija::Tekst(pathToLocalizationFile2, index, Lokalizacija::kEngleski, &aset);
}
std::string xmlParserText::VratiMiTekstMisije(int index) {
  return Lokalizacija::Tekst(pathToLocalizationFile3, index, Lokalizacija::kEngleski, &aset);
}
std::string xmlParserText::VratiMiTekstMisijeBezEntera(int index) {
  return Lokalizacija::BezEntera(VratiMiTekstMisije(index));
}
// Reads from the folder VratiMiTekst uses, so it fits that method's indices and not those of
// VratiMiTekstItems or VratiMiTekstMisije.
float xmlParserText::VratiVelicinu(int index) {
  return Lokalizacija::Velicina(pathToLocalizationFile, index, Lokalizacija::kEngleski, &aset);
}

ENGINE_CLASS(xmlParserText, engine::Component);
