/*
 * Expands the shared category list into one constant table, so its rows always number kBroj.
 */
#include "care/HranaKategorija.h"

const std::array<HranaKategorija, HranaKategorija::kBroj>& HranaKategorija::Sve() {
#define HRANA_KATEGORIJA(ime, rec, broj) HranaKategorija{#ime, #rec, broj},
  static constexpr std::array<HranaKategorija, kBroj> sve = {
#include "care/HranaKategorije.inc"
  };
#undef HRANA_KATEGORIJA
  return sve;
}
