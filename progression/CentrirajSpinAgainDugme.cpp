/*
 * Lays out the caption and the icon again when the caption's text differs from the copy in s. The
 * width is the sum of glyph advances over the decoded text; Update shifts the caption left of its
 * starting place and puts the icon after it. That starting place is read once, at the first
 * layout.
 */
#include "progression/CentrirajSpinAgainDugme.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/Font.h"
#include "engine/ui/RectTransform.h"

namespace {
// The code points of UTF-8 text (the UI text class hides the engine's text
// helpers' namespace here); a bad byte reads as U+FFFD.
std::u32string Znakovi(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // n is how many bytes follow the lead byte, or -1 for a byte that cannot lead. For C3 A9, n is
    // 1, c starts as 3 and ends as (3 << 6) | 0x29 = 0xE9.
    int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    char32_t c = n == 0 ? b : n == 1 ? (b & 0x1F) : n == 2 ? (b & 0x0F) : (b & 0x07);
    bool dobar = n >= 0 && i + static_cast<size_t>(n) < s.size();
    for (int k = 1; dobar && k <= n; ++k) {
      auto d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((d >> 6) != 2) dobar = false;
      else c = (c << 6) | (d & 0x3F);
    }
    out.push_back(dobar ? c : U'\uFFFD');
    // After a bad sequence only one byte is skipped, so a good character right behind it is not
    // lost.
    i += dobar ? static_cast<size_t>(n) + 1 : 1;
  }
  return out;
}
}  // namespace

float CentrirajSpinAgainDugme::SirinaTeksta(const engine::Text& t) {
  auto font = t.fontAsset();
  if (!font) return 0;
  int size = t.fontSizeUsedForBestFit();
  float l = 0;
  for (char32_t c : Znakovi(t.text)) l += font->Advance(c, size);
  return l;
}

void CentrirajSpinAgainDugme::Update() {
  if (!spinAgainText || spinAgainText->text == s) return;
  s = spinAgainText->text;
  auto* natpis = spinAgainText->gameObject().GetComponent<engine::RectTransform>();
  if (!natpis) return;
  if (prviput) {
    pocetnaPoz = natpis->anchoredPosition();
    prviput = false;
  } else {
    // Without this return to the start, the shifts below would add up with each new caption.
    natpis->setAnchoredPosition(pocetnaPoz);
  }
  float w = std::min(SirinaTeksta(*spinAgainText), kNajsira);
  engine::Vector2 p = natpis->anchoredPosition();
  // The shift is half of icon and gap, (48 + 25) / 2 = 36.5, whatever w is. With positions taken
  // as centres, a start at 0 and w 200, the caption lands at -36.5 and the icon at 112.5, so the
  // pair spans -136.5 to 136.5.
  p.x -= (w + kIkonica + kRazmak) * 0.5f - w * 0.5f;
  natpis->setAnchoredPosition(p);
  if (!videoIcon) return;
  if (auto* ikona = videoIcon->gameObject().GetComponent<engine::RectTransform>()) {
    engine::Vector2 q = ikona->anchoredPosition();
    q.x = w * 0.5f + p.x + kRazmak + kIkonica / 2;
    ikona->setAnchoredPosition(q);
  }
}

ENGINE_CLASS(CentrirajSpinAgainDugme, engine::Component)
    .Field(ENGINE_FIELD(CentrirajSpinAgainDugme, spinAgainText))
    .Field(ENGINE_FIELD(CentrirajSpinAgainDugme, videoIcon))
    .Field(ENGINE_FIELD(CentrirajSpinAgainDugme, s))
    .Field(ENGINE_FIELD(CentrirajSpinAgainDugme, pocetnaPoz))
    .Field(ENGINE_FIELD(CentrirajSpinAgainDugme, prviput));
