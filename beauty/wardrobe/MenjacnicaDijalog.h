#pragma once
// The coin exchange dialog (dialog 30): an item costs more coins than the
// player has; "BuyDugme" pays all of the coins and the diamonds the opening
// screen worked out, through the first shown screen of the dress-up room
// and the four decoration screens.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gfx/TextMesh.h"
#include "mainscene/DijalogSkelet.h"

class xmlParserKojiVracaTekst;

class MenjacnicaDijalog : public DijalogSkelet {
 public:
  engine::Ref<engine::TextMesh> tradeText;
  engine::Ref<engine::TextMesh> diamondsText;
  engine::Ref<engine::GameObject> dressUpSoba, dnevnaSoba, kuhinjaSoba, kupatiloSoba, spavacaSoba;
  engine::Ref<xmlParserKojiVracaTekst> xmlParser;

  MenjacnicaDijalog() { imeDijaloga = "MenjacnicaDijalog"; }
  void OnEnable() override;
  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override;

  // Every placeholder in `tekst` replaced by `broj`; in Arabic the
  // placeholder is the bare word, as the translation writes it.
  static std::string Zameni(std::string tekst, const std::string& placeholder, const std::string& arapski, int broj);
};
