#pragma once
// One paragraph (a source line, no line breaks inside) laid out right to
// left the way a multi-line text needs it: its characters are shaped once
// in the order they are written, the caller breaks that order into lines
// by width, and each line is then put in the order it is shown in. Shaping
// the whole paragraph first (Shaping::RightToLeft) and wrapping afterwards
// would put the end of the paragraph on its first line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BidiParagraph {
 public:
  // Stands for the second letter of a lam-alef ligature and for the
  // invisible direction marks: nothing is drawn for it.
  static constexpr char32_t kFiller = 0xFEFF;

  // The paragraph reads right to left whatever its first letter is.
  explicit BidiParagraph(std::u32string_view logical);

  // What each character shows as, still in the written order: Arabic
  // letters in their contextual forms, brackets mirrored where they read
  // right to left, kFiller for what shows nothing.
  const std::u32string& shaped() const { return shaped_; }
  // The characters [begin, end) of one line, by their index in the
  // paragraph, in the order they are shown from left to right. Digits and
  // Latin words keep their own order inside.
  std::vector<int> DisplayOrder(int begin, int end);

 private:
  std::u32string shaped_;
  // FriBidi's character types and embedding levels (its header stays in
  // the source).
  std::vector<std::uint32_t> types_;
  std::vector<std::int8_t> levels_;
  bool resolved_ = false;  // false: shown as written
};

}  // namespace engine
