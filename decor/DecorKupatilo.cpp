/*
 * Shows bathroom elements and changes their textures over five shared materials. Walls and floor
 * each have two, a plain one and a Klonja one, and both of a pair get the same texture, tiling and
 * reset to white so that they match. Vrsta picks the branch. Showing a walls element also sets its
 * floor, rug, sink and tubs, while ChangeMaterialForCategory and ColorElementToWhite touch one
 * kind at a time.
 */
#include "decor/DecorKupatilo.h"

#include "decor/DecorKatalog.inc"
#include "engine/core/ClassRegistry.h"

template class DecorKatalog<DecorSobaKupatilo>;

namespace {
using V = DecorSobaKupatilo::Type;
const std::string& Folder(size_t i) { return DecorSobaKupatilo::kFolderi[i]; }
}  // namespace

void DecorKupatilo::PrikaziPoVrsti(int c, int e) {
  // Direct indexing, with no range test: c and e must be valid before this is called.
  const Element& el = catArray[static_cast<size_t>(c)].elements[static_cast<size_t>(e)];
  switch (Vrsta(c)) {
    case V::Zid: {
      MaterijalIBoja(c, e);
      Prebaci(c, e, &Element::Lavabo);
      Prebaci(c, e, &Element::Kada);
      Prebaci(c, e, &Element::KadaTusiranje);
      // One path serves both floor materials; with Pod_Mat_ID 4 it is
      // MenjanjeSoba/PlociceKupatilo/Default/4.
      std::string pod = Folder(1) + std::to_string(el.Pod_Mat_ID);
      Tekstura(PodMat, pod, {el.Pod_Tiling.xTiling, el.Pod_Tiling.yTiling});
      Tekstura(PodKlonjaMat, pod, {el.Pod_Tiling.xTiling, el.Pod_Tiling.yTiling});
      // The rug takes yTiling for both values, so its xTiling has no effect here.
      Tekstura(TepihMat, Folder(2) + std::to_string(el.Tepih_Mat_ID), {el.Tepih_Tiling.yTiling, el.Tepih_Tiling.yTiling});
      break;
    }
    case V::Pod:
    case V::Tepih:
      MaterijalIBoja(c, e);
      break;
    // Sinks and tubs are shown through objects, up to two for an element, and not through the
    // shared materials.
    case V::Lavaboi:
    case V::Kade:
      Prebaci(c, e, &Element::Object1);
      Prebaci(c, e, &Element::Object2);
      break;
  }
}

void DecorKupatilo::ChangeMaterialForCategory(int c, int e) {
  const Element* el = At(c, e);
  if (!el) return;
  std::string id = std::to_string(el->materialID);
  const MaterialProps& pl = el->materialElements;
  switch (Vrsta(c)) {
    case V::Zid:
      Tekstura(ZidoviMat, Folder(0) + id, {pl.xTiling, pl.yTiling});
      Tekstura(ZidoviKlonjaMat, Folder(0) + id, {pl.xTiling, pl.yTiling});
      break;
    case V::Pod:
      Tekstura(PodMat, Folder(1) + id, {pl.xTiling, pl.yTiling});
      Tekstura(PodKlonjaMat, Folder(1) + id, {pl.xTiling, pl.yTiling});
      break;
    case V::Tepih: Tekstura(TepihMat, Folder(2) + id, {pl.yTiling, pl.yTiling}); break;
    // Sinks and tubs land here, since no shared material belongs to them.
    default: break;
  }
}

void DecorKupatilo::ColorElementToWhite(int c, int) {
  switch (Vrsta(c)) {
    case V::Zid: Bela(ZidoviMat), Bela(ZidoviKlonjaMat); break;
    case V::Pod: Bela(PodMat), Bela(PodKlonjaMat); break;
    case V::Tepih: Bela(TepihMat); break;
    default: break;
  }
}

static const engine::ClassBuilder<DecorKupatilo> kKlasa =
    DecorPolja(engine::ClassBuilder<DecorKupatilo>("DecorKupatilo").Base<engine::Component>())
        .Field(ENGINE_FIELD(DecorKupatilo, ZidoviMat))
        .Field(ENGINE_FIELD(DecorKupatilo, ZidoviKlonjaMat))
        .Field(ENGINE_FIELD(DecorKupatilo, PodMat))
        .Field(ENGINE_FIELD(DecorKupatilo, PodKlonjaMat))
        .Field(ENGINE_FIELD(DecorKupatilo, TepihMat));
