/*
 * Breaks a text into lines and gives its shown characters their rectangles in local space.
 * LayoutAt does this for one size; Layout calls it with the final size and with cutting, while the
 * best-fit search and the preferred height measure uncut. The hit tests lay the text out again and
 * search the rectangles. Nothing is kept between calls, so results follow the current fields, at
 * the cost of a full layout each time.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/BidiParagraph.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine {

ENGINE_CLASS(Text, Graphic)
    .Field(ENGINE_FIELD(Text, text))
    .Field(ENGINE_FIELD(Text, font))
    .Field(ENGINE_FIELD(Text, fontSize))
    .Field(ENGINE_FIELD(Text, fontStyle))
    .Field(ENGINE_FIELD(Text, resizeTextForBestFit))
    .Field(ENGINE_FIELD(Text, resizeTextMinSize))
    .Field(ENGINE_FIELD(Text, resizeTextMaxSize))
    .Field(ENGINE_FIELD(Text, alignment))
    .Field(ENGINE_FIELD(Text, lineSpacing))
    .Field(ENGINE_FIELD(Text, supportRichText))
    .Field(ENGINE_FIELD(Text, horizontalOverflow))
    .Field(ENGINE_FIELD(Text, verticalOverflow))
    .Field(ENGINE_FIELD(Text, rightToLeft));

namespace {

// Tolerance for rounding, so that a text exactly as wide or high as its rectangle still fits.
constexpr float kSlack = 0.01f;

int ValidSize(int s) { return std::clamp(s, 1, Font::kMaxPixelSize); }

}  // namespace

// Can still be null when the standard font fails to load too, so callers check.
std::shared_ptr<Font> Text::fontAsset() const {
  if (auto f = Font::Load(font.empty() ? kDefaultFont : font)) return f;
  return Font::Load(kDefaultFont);
}

std::string Text::shownText() const { return RichText::Parse(text, supportRichText).ShownUtf8(); }

TextLayout Text::LayoutAt(int size, bool cut, bool wrap) const {
  TextLayout out;
  out.fontSize = size;
  RichText rich = RichText::Parse(text, supportRichText);
  const std::u32string& s = rich.shown;
  // Characters on cut lines keep this empty rectangle, which the hit test passes over.
  out.quads.assign(s.size(), Rect{});
  auto f = fontAsset();
  auto* rt = rectTransform();
  Rect box = rt ? rt->rect() : Rect{};
  // Without a font the size stands in for the line height and the widths stay zero.
  out.lineHeight = (f ? f->Line(size).lineHeight : float(size)) * lineSpacing;

  // Right to left, each paragraph is shaped before it is measured: `shown`
  // is what each character shows as.
  struct Paragraph {
    int begin;
    std::unique_ptr<BidiParagraph> bidi;
  };
  std::vector<Paragraph> paragraphs;
  std::vector<int> paragraphOf;  // per line
  std::u32string shown = s;
  std::vector<float> adv(s.size(), 0.0f);
  auto trimmed = [&](int b, int e) {
    while (e > b && (s[e - 1] == U' ' || s[e - 1] == U'\t')) --e;
    return e;
  };
  // The line keeps its trailing blanks in [b, e) but not in its width, so they do not push aligned
  // text sideways. The current paragraph must already be in the list when this runs.
  auto emit = [&](int b, int e) {
    float w = 0;
    for (int i = b; i < trimmed(b, e); ++i) w += adv[i];
    out.lines.push_back({b, e, w, {}});
    paragraphOf.push_back(static_cast<int>(paragraphs.size()) - 1);
  };

  int n = static_cast<int>(s.size());
  int p = 0;
  // The "<=" gives an empty text one line and a final line break an empty line after it: "a" plus
  // a break makes lines [0, 1) and [2, 2).
  while (p <= n) {
    int pe = p;
    while (pe < n && s[pe] != U'\n') ++pe;
    if (rightToLeft) {
      auto bidi = std::make_unique<BidiParagraph>(std::u32string_view(s).substr(p, pe - p));
      std::copy(bidi->shaped().begin(), bidi->shaped().end(), shown.begin() + p);
      paragraphs.push_back({p, std::move(bidi)});
    }
    // Fillers take no width and are not drawn, but keep shown in step with s, so an index means
    // the same character in both.
    if (f)
      for (int i = p; i < pe; ++i) adv[i] = shown[i] == BidiParagraph::kFiller ? 0.0f : f->Advance(shown[i], size);
    int lineStart = p, lastBreak = -1;
    float width = 0;
    for (int i = p; i < pe; ++i) {
      bool blank = s[i] == U' ' || s[i] == U'\t';
      // Blanks never cause a break but hang over the edge. Asking for i > lineStart leaves at
      // least one character on each line, however narrow the rectangle.
      if (wrap && !blank && i > lineStart && width + adv[i] > box.width + kSlack) {
        if (lastBreak >= lineStart) {
          emit(lineStart, lastBreak + 1);
          lineStart = lastBreak + 1;
          width = 0;
          // The part of the word already passed moves to the new line. With "aaa bb", 10 per
          // character and a width of 55, the second b overflows: [0, 4) is emitted with width 30
          // and the new line starts at 10 for the first b.
          for (int k = lineStart; k < i; ++k) width += adv[k];
        } else {
          out.brokeWord = true;
          emit(lineStart, i);
          lineStart = i;
          width = 0;
        }
        lastBreak = -1;
      }
      if (blank) lastBreak = i;
      width += adv[i];
    }
    emit(lineStart, pe);
    p = pe + 1;
  }

  // Truncating cuts the lines below the rectangle, never the first one: a
  // rectangle lower than one line shows it overflowing rather than nothing.
  if (cut && verticalOverflow == VerticalWrapMode::Truncate && out.lineHeight > 0) {
    // A height of 50 with lines of 20 keeps two lines.
    size_t fit = std::max<size_t>(1, static_cast<size_t>(std::floor((box.height + kSlack) / out.lineHeight)));
    if (out.lines.size() > fit) out.lines.resize(fit);
  }

  int a = static_cast<int>(alignment);
  // The alignment counts through a grid of three columns and three rows: 5 gives col 1 and row
  // 0.5, the right edge at middle height.
  float col = (a % 3) * 0.5f, row = (a / 3) * 0.5f;
  if (rightToLeft) col = 1 - col;
  // height() counts the lines left after cutting, so this has to follow the cut.
  float top = box.yMax() - (box.height - out.height()) * row;
  for (size_t li = 0; li < out.lines.size(); ++li) {
    auto& line = out.lines[li];
    line.x = box.xMin() + (box.width - line.width) * col;
    line.y = top - out.lineHeight * float(li + 1);
    int last = trimmed(line.begin, line.end);
    std::vector<int> order;
    if (rightToLeft) {
      Paragraph& para = paragraphs[size_t(paragraphOf[li])];
      // The paragraph counts from its own start, so indices are shifted on the way in and back.
      for (int k : para.bidi->DisplayOrder(line.begin - para.begin, last - para.begin)) order.push_back(para.begin + k);
    } else {
      for (int i = line.begin; i < last; ++i) order.push_back(i);
    }
    float x = line.x;
    for (int i : order) {
      // Placed in display order but stored by reading index, so a hit leads straight back to the
      // character in the text.
      out.quads[i] = {x, line.y, adv[i], out.lineHeight};
      x += adv[i];
      if (shown[i] != BidiParagraph::kFiller) line.display.push_back(shown[i]);
    }
    // The blanks the line was broken at come after its last character:
    // to its right, or to its left when it reads right to left.
    float bx = rightToLeft ? line.x : x;
    for (int i = last; i < line.end; ++i) {
      if (s[i] == U'\n') continue;
      if (rightToLeft) bx -= adv[i];
      out.quads[i] = {bx, line.y, adv[i], out.lineHeight};
      if (!rightToLeft) bx += adv[i];
    }
  }
  return out;
}

int Text::fontSizeUsedForBestFit() const {
  if (!resizeTextForBestFit) return ValidSize(fontSize);
  int lo = ValidSize(std::min(resizeTextMinSize, resizeTextMaxSize));
  int hi = ValidSize(std::max(resizeTextMinSize, resizeTextMaxSize));
  auto* rt = rectTransform();
  Rect box = rt ? rt->rect() : Rect{};
  auto fits = [&](int size) {
    // Measured uncut, since a truncated layout would hide that lines are missing.
    TextLayout l = LayoutAt(size, false, wraps());
    if (l.brokeWord || l.height() > box.height + kSlack) return false;
    // Without wrapping no word gets broken, so lines that are too wide must be looked for here.
    if (horizontalOverflow == HorizontalWrapMode::Overflow)
      for (auto& line : l.lines)
        if (line.width > box.width + kSlack) return false;
    return true;
  };
  if (fits(hi)) return hi;
  // Largest fitting size: taller sizes never fit where a smaller one fails.
  int best = lo;
  // hi has already failed, so the search covers lo to hi - 1. For 10 to 40 with 22 the largest
  // that fits, it tries 24, 16, 20, 22 and 23 and returns 22. If no size fits, lo is returned all
  // the same.
  int a = lo, b = hi - 1;
  while (a <= b) {
    int m = (a + b) / 2;
    if (fits(m)) { best = m; a = m + 1; } else b = m - 1;
  }
  return best;
}

TextLayout Text::Layout() const { return LayoutAt(fontSizeUsedForBestFit(), true, wraps()); }

float Text::preferredWidth() const {
  if (rightToLeft) {
    // Measured in the letters' contextual forms.
    float widest = 0;
    for (auto& line : LayoutAt(ValidSize(fontSize), false, false).lines) widest = std::max(widest, line.width);
    return widest;
  }
  auto f = fontAsset();
  return f ? f->TextWidth(shownText(), ValidSize(fontSize)) : 0.0f;
}

float Text::preferredHeight() const { return LayoutAt(ValidSize(fontSize), false, wraps()).height(); }

int Text::FindCharacterAt(Vector2 screenPoint) const {
  auto* rt = rectTransform();
  Vector2 local;
  if (!rt || !rt->ScreenPointToLocalPoint(screenPoint, local)) return -1;
  TextLayout l = Layout();
  for (size_t i = 0; i < l.quads.size(); ++i) {
    const Rect& q = l.quads[i];
    // The right and top edges are left out, so a point on the border of two characters belongs to
    // only one.
    if (q.width > 0 && local.x >= q.xMin() && local.x < q.xMax() && local.y >= q.yMin() && local.y < q.yMax())
      return static_cast<int>(i);
  }
  return -1;
}

std::string Text::FindLinkAt(Vector2 screenPoint) const {
  int i = FindCharacterAt(screenPoint);
  if (i < 0) return {};
  // Parsed with the same flag as in LayoutAt, so the character index found there also fits linkOf.
  RichText rich = RichText::Parse(text, supportRichText);
  int link = i < static_cast<int>(rich.linkOf.size()) ? rich.linkOf[i] : -1;
  return link < 0 ? std::string() : rich.links[link];
}

}  // namespace engine
