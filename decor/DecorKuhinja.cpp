/*
 * Shows a kitchen element by turning its category into a kind with Vrsta, then passing its objects
 * or textures to the base template's helpers. ChangeMaterialForCategory and ColorElementToWhite
 * act on the wall and tablecloth materials only. Showing a walls element does more: it also brings
 * its units, window and tablecloth.
 */
#include "decor/DecorKuhinja.h"

#include "decor/DecorKatalog.inc"
#include "engine/core/ClassRegistry.h"

template class DecorKatalog<DecorSobaKuhinja>;

namespace {
using V = DecorSobaKuhinja::Type;
const std::string& Folder(size_t i) { return DecorSobaKuhinja::kFolderi[i]; }
}  // namespace

// Indexes catArray directly, so c and e must already be in range; a -1 would become the largest
// size_t.
void DecorKuhinja::PrikaziPoVrsti(int c, int e) {
  const Element& el = catArray[static_cast<size_t>(c)].elements[static_cast<size_t>(e)];
  switch (Vrsta(c)) {
    case V::Elementi:
    case V::Prozor:
      Prebaci(c, e, &Element::Object1);
      break;
    case V::Zid:
      MaterijalIBoja(c, e);
      Prebaci(c, e, &Element::KuhElement);
      Prebaci(c, e, &Element::KuhProzor);
      // Both tiling values come from yTiling: a cloth stored as x 2, y 3 is passed as 3, 3.
      Tekstura(StoljnakMat, Folder(1) + std::to_string(el.Stolnjak_Mat_ID),
               {el.Stolnjak_Tiling.yTiling, el.Stolnjak_Tiling.yTiling});
      break;
    case V::Stoljnak:
    case V::Frizideri:
      MaterijalIBoja(c, e);
      break;
  }
}

void DecorKuhinja::ChangeMaterialForCategory(int c, int e) {
  const Element* el = At(c, e);
  if (!el) return;
  std::string id = std::to_string(el->materialID);
  const MaterialProps& pl = el->materialElements;
  if (Vrsta(c) == V::Zid) Tekstura(ZidoviMat, Folder(0) + id, {pl.xTiling, pl.yTiling});
  else if (Vrsta(c) == V::Stoljnak) Tekstura(StoljnakMat, Folder(1) + id, {pl.yTiling, pl.yTiling});
}

void DecorKuhinja::ColorElementToWhite(int c, int) {
  if (Vrsta(c) == V::Zid) Bela(ZidoviMat);
  else if (Vrsta(c) == V::Stoljnak) Bela(StoljnakMat);
}

void DecorKuhinja::ColorElement(int c, int, int palletteColorIndex) {
  // The range test runs first, so Vrsta is asked only about indices inside catArray.
  if (c >= 0 && c < static_cast<int>(catArray.size()) && Vrsta(c) == V::Stoljnak)
    engine::Log::Debug("boji: " + std::to_string(palletteColorIndex));
}

static const engine::ClassBuilder<DecorKuhinja> kKlasa =
    DecorPolja(engine::ClassBuilder<DecorKuhinja>("DecorKuhinja").Base<engine::Component>())
        .Field(ENGINE_FIELD(DecorKuhinja, ZidoviMat))
        .Field(ENGINE_FIELD(DecorKuhinja, StoljnakMat));
