/*
 * Shows a randomly picked entry of indeksi, read in the current language. Both enabling and the
 * language keys end in IzaberiTekst; the keys store the new language first, so that the new text
 * is read in it.
 */
#include "core/hintText.h"

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/input/Input.h"

void hintText::OnEnable() { IzaberiTekst(); }

void hintText::Update() {
  int broj = static_cast<int>(ImenaLok.size());
  if (broj == 0) return;
  bool napred = engine::Input::GetKeyUp("z");
  bool nazad = engine::Input::GetKeyUp("x");
  if (!napred && !nazad) return;
  // Adding broj before the second remainder keeps the position from going negative: with 5
  // languages, a step back from 0 gives (-1 + 5) % 5 = 4. If both keys are released in one frame,
  // forward wins.
  brojPom = ((brojPom + (napred ? 1 : -1)) % broj + broj) % broj;
  Kljuc::jezik.Set(ImenaLok[static_cast<size_t>(brojPom)]);
  IzaberiTekst();
}

void hintText::IzaberiTekst() {
  if (indeksi.empty() || !hintTXT) return;
  int i = engine::Random::Range(0, static_cast<int>(indeksi.size()));
  std::string jezik = Lokalizacija::TrenutniJezik();
  hintTXT->font = Lokalizacija::PoKlasi(Lokalizacija::ProveriJezikZaFont(jezik), specijalniFont, StandardFont, thaiFont);
  Lokalizacija::Citac citac(pathToLocalizationFile, jezik);
  aset = citac.putanja();
  hintTXT->text = Lokalizacija::BezEntera(citac.Nadji(indeksi[static_cast<size_t>(i)]).Prikaz());
}

ENGINE_CLASS(hintText, engine::Component)
    .Field(ENGINE_FIELD(hintText, hintTXT))
    .Field(ENGINE_FIELD(hintText, indeksi))
    .Field(ENGINE_FIELD(hintText, specijalniFont))
    .Field(ENGINE_FIELD(hintText, StandardFont))
    .Field(ENGINE_FIELD(hintText, thaiFont))
    .Method(ENGINE_METHOD(hintText, IzaberiTekst));
