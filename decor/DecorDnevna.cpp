/*
 * Puts the look of the living room on three shared materials, so a new choice replaces the last
 * one of its kind. A walls element acts as a theme: showing it also sets a floor and a carpet from
 * ids it carries, then runs the common material and colour steps.
 */
#include "decor/DecorDnevna.h"

#include "decor/DecorKatalog.inc"
#include "engine/core/ClassRegistry.h"

template class DecorKatalog<DecorSobaDnevna>;

namespace {
using V = DecorSobaDnevna::Type;
const std::string& Folder(size_t i) { return DecorSobaDnevna::kFolderi[i]; }
}  // namespace

void DecorDnevna::PrikaziPoVrsti(int c, int e) {
  // Indexes directly, so c and e must already be valid; ChangeMaterialForCategory looks its
  // element up through At and returns on null.
  const Element& el = catArray[static_cast<size_t>(c)].elements[static_cast<size_t>(e)];
  switch (Vrsta(c)) {
    case V::Zid:
      UpaliOdgovarajucuOgradu(c, e);
      // The order of kFolderi matters: 0 walls, 1 floors, 2 carpets. With Pod_Mat_ID 3 the path is
      // Folder(1) followed by "3".
      Tekstura(PodMat, Folder(1) + std::to_string(el.Pod_Mat_ID), {el.Pod_Tiling.xTiling, el.Pod_Tiling.yTiling});
      Tekstura(TepihMat, Folder(2) + std::to_string(el.Tepih_Mat_ID), {el.Tepih_Tiling.yTiling, el.Tepih_Tiling.yTiling});
      MaterijalIBoja(c, e);
      break;
    case V::Pod:
    case V::Tepih:
    case V::KonzolaGames:
      MaterijalIBoja(c, e);
      break;
  }
}

void DecorDnevna::ChangeMaterialForCategory(int c, int e) {
  const Element* el = At(c, e);
  if (!el) return;
  std::string id = std::to_string(el->materialID);
  const MaterialProps& pl = el->materialElements;
  switch (Vrsta(c)) {
    case V::Zid: Tekstura(ZidoviMat, Folder(0) + id, {pl.xTiling, pl.yTiling}); break;
    case V::Pod: Tekstura(PodMat, Folder(1) + id, {pl.xTiling, pl.yTiling}); break;
    case V::Tepih: Tekstura(TepihMat, Folder(2) + id, {pl.yTiling, pl.yTiling}); break;
    case V::KonzolaGames: break;
  }
}

void DecorDnevna::ColorElementToWhite(int c, int) {
  switch (Vrsta(c)) {
    case V::Zid: Bela(ZidoviMat); break;
    case V::Pod: Bela(PodMat); break;
    case V::Tepih: Bela(TepihMat); break;
    case V::KonzolaGames: break;
  }
}

void DecorDnevna::UpaliOdgovarajucuOgradu(int catIndex, int elemIndex) {
  ElementList& el = catArray[static_cast<size_t>(catIndex)].elements;
  // Each element needs its own fence objects: if elements 0 and 2 shared one, choosing 0 would
  // switch it on and then off again at 2.
  for (size_t i = 0; i < el.size(); ++i) {
    bool on = static_cast<int>(i) == elemIndex;
    if (el[i].Object1) el[i].Object1->SetActive(on);
    if (el[i].Object2) el[i].Object2->SetActive(on);
  }
}

static const engine::ClassBuilder<DecorDnevna> kKlasa =
    DecorPolja(engine::ClassBuilder<DecorDnevna>("DecorDnevna").Base<engine::Component>())
        .Field(ENGINE_FIELD(DecorDnevna, ZidoviMat))
        .Field(ENGINE_FIELD(DecorDnevna, PodMat))
        .Field(ENGINE_FIELD(DecorDnevna, TepihMat));
