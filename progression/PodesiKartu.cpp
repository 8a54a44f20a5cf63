/*
 * Switches the icons and the amount of one reward card. Each method sets its own group and leaves
 * the other icons alone, so a caller combines them, such as PodesiNovcicIliDijamant with
 * PodesiDobitak.
 */
#include "progression/PodesiKartu.h"

#include "engine/core/ClassRegistry.h"
#include "engine/gfx/TextMesh.h"

namespace {
void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
// Shows the icon at indeks and hides the rest of the list; an index outside it, such as -1, hides
// them all.
void PrikaziJednu(const std::vector<engine::Ref<engine::GameObject>>& ikonice, int indeks) {
  for (size_t i = 0; i < ikonice.size(); ++i) Prikazi(ikonice[i], static_cast<int>(i) == indeks);
}
}  // namespace

void PodesiKartu::PodesiNovcicIliDijamant(bool novcic) {
  Prikazi(novcicIco, novcic);
  Prikazi(dijamantIco, !novcic);
}

void PodesiKartu::PodesiDobitak(int iznos) {
  if (!dobitak) return;
  dobitak->gameObject().SetActive(true);
  dobitak->text = std::to_string(iznos);
}

void PodesiKartu::PodesiIkonicuItem(int indeks) {
  // Items show no amount. PodesiDobitak turns the text back on, so the later of the two calls
  // decides.
  if (dobitak) dobitak->gameObject().SetActive(false);
  PrikaziJednu(ikoniceItemi, indeks);
}

void PodesiKartu::PodesiIkonicuHrane(int indeks) { PrikaziJednu(ikoniceHrane, indeks); }

void PodesiKartu::PodesiIgracku() { Prikazi(igrackaIco, true); }

ENGINE_CLASS(PodesiKartu, engine::Component)
    .Field(ENGINE_FIELD(PodesiKartu, novcicIco))
    .Field(ENGINE_FIELD(PodesiKartu, dijamantIco))
    .Field(ENGINE_FIELD(PodesiKartu, ikoniceHrane))
    .Field(ENGINE_FIELD(PodesiKartu, ikoniceItemi))
    .Field(ENGINE_FIELD(PodesiKartu, dobitak))
    .Field(ENGINE_FIELD(PodesiKartu, igrackaIco));
