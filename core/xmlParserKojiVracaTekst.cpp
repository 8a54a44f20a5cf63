/*
 * Each lookup picks a folder and goes through Tekst, and the one-line forms add BezEntera on top
 * of the plain ones. All of them share aset, so a caller who needs the path of one text must take
 * it before asking for the next.
 */
#include "core/xmlParserKojiVracaTekst.h"

#include "core/Konstante.h"
#include "engine/core/ClassRegistry.h"

std::string xmlParserKojiVracaTekst::Tekst(const std::string& folder, int index) {
  // Konstante::defaultJezik is passed at every call and not kept in the component.
  return Lokalizacija::Tekst(folder, index, Konstante::defaultJezik, &aset);
}

std::string xmlParserKojiVracaTekst::VratiMiTekst(int index) { return Tekst(pathToLocalizationFile, index); }
std::string xmlParserKojiVracaTekst::VratiMiTekstFortune(int index) {
  return Tekst(pathToLocalizationFileFortune, index);
}
std::string xmlParserKojiVracaTekst::VratiMiTekstMisije(int index) { return Tekst(pathToLocalizationFile3, index); }
std::string xmlParserKojiVracaTekst::VratiMiTekstInterfejs(int index) {
  return Tekst(pathToLocalizationFileInterfejs, index);
}
std::string xmlParserKojiVracaTekst::VratiMiTekstItems(int index) { return Tekst(pathToLocalizationFileItems, index); }
std::string xmlParserKojiVracaTekst::VratiMiTekstInterfejsBezEntera(int index) {
  return Lokalizacija::BezEntera(VratiMiTekstInterfejs(index));
}
std::string xmlParserKojiVracaTekst::VratiMiTekstMisijeBezEntera(int index) {
  return Lokalizacija::BezEntera(VratiMiTekstMisije(index));
}

ENGINE_CLASS(xmlParserKojiVracaTekst, engine::Component);
