#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine {

ENGINE_CLASS(Text, Graphic)
    .Field("text", &Text::text)
    .Field("font", &Text::font)
    .Field("fontSize", &Text::fontSize)
    .Field("fontStyle", &Text::fontStyle)
    .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
    .Field("resizeTextMinSize", &Text::resizeTextMinSize)
    .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
    .Field("alignment", &Text::alignment)
    .Field("lineSpacing", &Text::lineSpacing)
    .Field("supportRichText", &Text::supportRichText)
    .Field("horizontalOverflow", &Text::horizontalOverflow)
    .Field("verticalOverflow", &Text::verticalOverflow);

namespace {

constexpr float kSlack = 0.01f;

int ValidSize(int s) { return std::clamp(s, 1, Font::kMaxPixelSize); }

}  // namespace

std::shared_ptr<Font> Text::fontAsset() const {
  if (auto f = Font::Load(font.empty() ? kDefaultFont : font)) return f;
  return Font::Load(kDefaultFont);
}

std::string Text::shownText() const { return RichText::Parse(text, supportRichText).ShownUtf8(); }

TextLayout Text::LayoutAt(int size, bool cut) const {
  TextLayout out;
  out.fontSize = size;
  RichText rich = RichText::Parse(text, supportRichText);
  const std::u32string& s = rich.shown;
  out.quads.assign(s.size(), Rect{});
  auto f = fontAsset();
  auto* rt = rectTransform();
  Rect box = rt ? rt->rect() : Rect{};
  out.lineHeight = (f ? f->Line(size).lineHeight : float(size)) * lineSpacing;

  std::vector<float> adv(s.size(), 0.0f);
  if (f)
    for (size_t i = 0; i < s.size(); ++i) adv[i] = s[i] == U'\n' ? 0.0f : f->Advance(s[i], size);
  bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  auto emit = [&](int b, int e) {
    float w = 0;
    int last = e;
    while (last > b && (s[last - 1] == U' ' || s[last - 1] == U'\t')) --last;
    for (int i = b; i < last; ++i) w += adv[i];
    out.lines.push_back({b, e, w});
  };

  int n = static_cast<int>(s.size());
  int p = 0;
  while (p <= n) {
    int pe = p;
    while (pe < n && s[pe] != U'\n') ++pe;
    int lineStart = p, lastBreak = -1;
    float width = 0;
    for (int i = p; i < pe; ++i) {
      bool blank = s[i] == U' ' || s[i] == U'\t';
      if (wrap && !blank && i > lineStart && width + adv[i] > box.width + kSlack) {
        if (lastBreak >= lineStart) {
          emit(lineStart, lastBreak + 1);
          lineStart = lastBreak + 1;
          width = 0;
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

  if (cut && verticalOverflow == VerticalWrapMode::Truncate && out.lineHeight > 0) {
    size_t fit = static_cast<size_t>(std::floor((box.height + kSlack) / out.lineHeight));
    if (out.lines.size() > fit) out.lines.resize(fit);
  }

  int a = static_cast<int>(alignment);
  float col = (a % 3) * 0.5f, row = (a / 3) * 0.5f;
  float top = box.yMax() - (box.height - out.height()) * row;
  for (size_t li = 0; li < out.lines.size(); ++li) {
    const auto& line = out.lines[li];
    float x = box.xMin() + (box.width - line.width) * col;
    float y = top - out.lineHeight * float(li + 1);
    for (int i = line.begin; i < line.end; ++i) {
      if (s[i] != U'\n') out.quads[i] = {x, y, adv[i], out.lineHeight};
      x += adv[i];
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
    TextLayout l = LayoutAt(size, false);
    if (l.brokeWord || l.height() > box.height + kSlack) return false;
    if (horizontalOverflow == HorizontalWrapMode::Overflow)
      for (auto& line : l.lines)
        if (line.width > box.width + kSlack) return false;
    return true;
  };
  if (fits(hi)) return hi;
  // Largest fitting size: taller sizes never fit where a smaller one fails.
  int best = lo;
  int a = lo, b = hi - 1;
  while (a <= b) {
    int m = (a + b) / 2;
    if (fits(m)) { best = m; a = m + 1; } else b = m - 1;
  }
  return best;
}

TextLayout Text::Layout() const { return LayoutAt(fontSizeUsedForBestFit(), true); }

float Text::preferredWidth() const {
  auto f = fontAsset();
  return f ? f->TextWidth(shownText(), ValidSize(fontSize)) : 0.0f;
}

float Text::preferredHeight() const { return LayoutAt(ValidSize(fontSize), false).height(); }

int Text::FindCharacterAt(Vector2 screenPoint) const {
  auto* rt = rectTransform();
  Vector2 local;
  if (!rt || !rt->ScreenPointToLocalPoint(screenPoint, local)) return -1;
  TextLayout l = Layout();
  for (size_t i = 0; i < l.quads.size(); ++i) {
    const Rect& q = l.quads[i];
    if (q.width > 0 && local.x >= q.xMin() && local.x < q.xMax() && local.y >= q.yMin() && local.y < q.yMax())
      return static_cast<int>(i);
  }
  return -1;
}

std::string Text::FindLinkAt(Vector2 screenPoint) const {
  int i = FindCharacterAt(screenPoint);
  if (i < 0) return {};
  RichText rich = RichText::Parse(text, supportRichText);
  int link = i < static_cast<int>(rich.linkOf.size()) ? rich.linkOf[i] : -1;
  return link < 0 ? std::string() : rich.links[link];
}

}  // namespace engine
