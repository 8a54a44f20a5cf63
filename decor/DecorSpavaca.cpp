/*
 * Shows bedroom elements. A walls element brings its own lamp, pictures, bed and bedding; lamps,
 * beds and pictures switch the element's own objects; bedding works through two shared materials
 * that take the same texture. Senke sets the matching sheet shadows by element index, both when a
 * walls element is shown and when a bedding element's material is changed.
 */
#include "decor/DecorSpavaca.h"

#include "decor/DecorKatalog.inc"
#include "engine/core/ClassRegistry.h"

template class DecorKatalog<DecorSobaSpavaca>;

namespace {
using V = DecorSobaSpavaca::Type;
const std::string& Folder(size_t i) { return DecorSobaSpavaca::kFolderi[i]; }
}  // namespace

// An index with no colour leaves both shadows as they were: with the six default colours, 0 to 5
// take effect and 6 does nothing. Each shadow material may be null without holding back the other.
void DecorSpavaca::Senke(int e) {
  if (e < 0 || e >= static_cast<int>(sheetShadowColor.size())) return;
  engine::Color boja = sheetShadowColor[static_cast<size_t>(e)];
  if (PosteljinaSenkaMat) PosteljinaSenkaMat->setColor(boja);
  if (PosteljinaSenkaMat2) PosteljinaSenkaMat2->setColor(boja);
}

void DecorSpavaca::PrikaziPoVrsti(int c, int e) {
  const Element& el = catArray[static_cast<size_t>(c)].elements[static_cast<size_t>(e)];
  switch (Vrsta(c)) {
    case V::Zid: {
      MaterijalIBoja(c, e);
      Prebaci(c, e, &Element::Lampa);
      Prebaci(c, e, &Element::Slike);
      Prebaci(c, e, &Element::Kreveti);
      std::string put = Folder(1) + std::to_string(el.Posteljina_Mat_ID);
      // The same texture is tiled separately for the two parts: PosteljinaMat takes the Dusek
      // values and PosteljinaMat2 the Jastuk ones.
      const MaterialProps& d = el.Posteljina_Dusek_Tiling;
      const MaterialProps& j = el.Posteljina_Jastuk_Tiling;
      Tekstura(PosteljinaMat, put, {d.xTiling, d.yTiling});
      Tekstura(PosteljinaMat2, put, {j.xTiling, j.yTiling});
      Senke(e);
      break;
    }
    case V::Posteljina:
      MaterijalIBoja(c, e);
      break;
    case V::Kreveti:
    case V::Lampe:
    case V::Slike:
      Prebaci(c, e, &Element::Object1);
      Prebaci(c, e, &Element::Object2);
      break;
  }
}

void DecorSpavaca::ChangeMaterialForCategory(int c, int e) {
  const Element* el = At(c, e);
  if (!el) return;
  std::string id = std::to_string(el->materialID);
  const MaterialProps& pl = el->materialElements;
  if (Vrsta(c) == V::Zid) {
    Tekstura(ZidoviMat, Folder(0) + id, {pl.xTiling, pl.yTiling});
  } else if (Vrsta(c) == V::Posteljina) {
    // Unlike a walls element, a bedding element has a single tiling, so both parts share it.
    Tekstura(PosteljinaMat, Folder(1) + id, {pl.xTiling, pl.yTiling});
    Tekstura(PosteljinaMat2, Folder(1) + id, {pl.xTiling, pl.yTiling});
    Senke(e);
  }
}

void DecorSpavaca::ColorElementToWhite(int c, int) {
  if (Vrsta(c) == V::Zid) Bela(ZidoviMat);
  else if (Vrsta(c) == V::Posteljina) Bela(PosteljinaMat), Bela(PosteljinaMat2);
}

static const engine::ClassBuilder<DecorSpavaca> kKlasa =
    DecorPolja(engine::ClassBuilder<DecorSpavaca>("DecorSpavaca").Base<engine::Component>())
        .Field(ENGINE_FIELD(DecorSpavaca, sheetShadowColor))
        .Field(ENGINE_FIELD(DecorSpavaca, ZidoviMat))
        .Field(ENGINE_FIELD(DecorSpavaca, PosteljinaMat))
        .Field(ENGINE_FIELD(DecorSpavaca, PosteljinaMat2))
        .Field(ENGINE_FIELD(DecorSpavaca, PosteljinaSenkaMat))
        .Field(ENGINE_FIELD(DecorSpavaca, PosteljinaSenkaMat2));
