#pragma once
// An interface text: a font by resource name, a size in canvas units,
// wrapping inside its rectangle, alignment, and optional best fit (the
// largest size between the two limits at which the whole text fits the
// rectangle without breaking a word). Truncating cuts the lines below the
// rectangle but always shows the first. With rich text on, markup tags are
// not shown and <link="id">...</link> marks tappable parts.
//
// Right to left, the text is given as written (not shaped beforehand):
// its Arabic letters take their contextual forms, it is broken into lines
// in the order it reads, each line is shown right to left (digits and Latin
// words inside keep their order), and the alignment is mirrored, so that
// an upper-left text starts at the right edge.
#include <memory>
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Where each shown character of a text sits, in the text rectangle's local
// space (y up).
struct TextLayout {
  struct Line {
    int begin = 0, end = 0;  // shown characters [begin, end)
    float width = 0;         // without trailing blanks
    // What is drawn, left to right as it is shown (without trailing
    // blanks), from (x, y): its left end at the bottom of the line.
    std::u32string display;
    float x = 0, y = 0;
  };
  int fontSize = 0;
  float lineHeight = 0;
  std::vector<Line> lines;
  std::vector<Rect> quads;  // per shown character; empty for line breaks and cut lines
  bool brokeWord = false;   // a word wider than the rectangle was split
  float height() const { return lineHeight * float(lines.size()); }
};

class Text : public Graphic {
 public:
  enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
  enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
  enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

  static constexpr const char* kDefaultFont = "Fonts/Standard";

  std::string text;
  std::string font = kDefaultFont;  // a font resource name
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool supportRichText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool rightToLeft = false;

  // The font (the standard one when the named font cannot be loaded).
  std::shared_ptr<Font> fontAsset() const;
  void SetFont(const std::shared_ptr<Font>& f) { font = f ? f->Name() : kDefaultFont; }

  // What is shown: the text without its markup.
  std::string shownText() const;
  // The size the text is laid out at (fontSize unless best fit is on).
  int fontSizeUsedForBestFit() const;
  // Width of the widest line without wrapping, and the height when wrapped
  // to the current width, both at fontSize.
  float preferredWidth() const;
  float preferredHeight() const;

  TextLayout Layout() const;
  // The shown character under a screen point (-1 for none) and the id of
  // the link it belongs to ("" for none).
  int FindCharacterAt(Vector2 screenPoint) const;
  std::string FindLinkAt(Vector2 screenPoint) const;

 private:
  TextLayout LayoutAt(int size, bool cut, bool wrap) const;
  bool wraps() const { return horizontalOverflow == HorizontalWrapMode::Wrap; }
};

}  // namespace engine
