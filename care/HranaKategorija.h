#pragma once
// One food category of the fridge and the kitchen, from
// care/HranaKategorije.inc; Sve() lists them in the game's order.
#include <array>
#include <string>

struct HranaKategorija {
  const char* ime;  // its page, button, stock key and kitchen field
  const char* rec;  // its foods' objects: "Hrana" + rec + index
  int brojHrana;

// NOLINTNEXTLINE(bugprone-macro-parentheses): one term of the count below
#define HRANA_KATEGORIJA(ime, rec, broj) +1
  static constexpr int kBroj = 0
#include "care/HranaKategorije.inc"
      ;
#undef HRANA_KATEGORIJA

  static const std::array<HranaKategorija, kBroj>& Sve();

  std::string Dugme() const { return std::string(ime) + "Dugme"; }
  // What its foods' object names start with.
  std::string PrefiksPredmeta() const { return std::string("Hrana") + rec; }
};
