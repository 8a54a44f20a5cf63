/*
 * Runs FriBidi over one paragraph in two phases. The constructor resolves types and levels and
 * shapes the text in written order, one output character per input character. DisplayOrder then
 * reorders any slice of it with those stored arrays, so a caller can measure and break shaped()
 * first.
 */
#include "engine/text/BidiParagraph.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <type_traits>

#include <fribidi.h>

#include "engine/base/Log.h"

namespace engine {

// The header declares these arrays with standard types, and their data pointers go straight to
// FriBidi.
static_assert(std::is_same_v<FriBidiCharType, std::uint32_t> && std::is_same_v<FriBidiLevel, std::int8_t>,
              "the paragraph's members hold FriBidi's own types");

// shaped_ starts as the written text, so each early return leaves it readable and resolved_ false.
BidiParagraph::BidiParagraph(std::u32string_view logical) : shaped_(logical) {
  if (logical.empty()) return;
  if (logical.size() > static_cast<size_t>(INT_MAX / 4)) {
    Log::Warning("Shaping: paragraph too long, shown as it is");
    return;
  }
  const auto n = static_cast<FriBidiStrIndex>(logical.size());
  std::vector<FriBidiChar> text(logical.begin(), logical.end());
  types_.resize(text.size());
  levels_.resize(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiArabicProp> joining(text.size());
  fribidi_get_bidi_types(text.data(), n, types_.data());
  fribidi_get_bracket_types(text.data(), n, types_.data(), brackets.data());
  FriBidiParType base = FRIBIDI_PAR_RTL;
  if (!fribidi_get_par_embedding_levels_ex(types_.data(), brackets.data(), n, &base, levels_.data())) {
    Log::Warning("Shaping: a paragraph could not be laid out, shown as it is");
    return;
  }
  // Joining needs the levels, and shaping needs the joined result; shaping rewrites text in place
  // without changing its length.
  fribidi_get_joining_types(text.data(), n, joining.data());
  fribidi_join_arabic(types_.data(), n, levels_.data(), joining.data());
  fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels_.data(), n, joining.data(), text.data());
  for (size_t i = 0; i < text.size(); ++i)
    shaped_[i] = FRIBIDI_IS_EXPLICIT_OR_BN(types_[i]) ? kFiller : static_cast<char32_t>(text[i]);
  resolved_ = true;
}

std::vector<int> BidiParagraph::DisplayOrder(int begin, int end) {
  int size = static_cast<int>(shaped_.size());
  begin = std::clamp(begin, 0, size);
  end = std::clamp(end, begin, size);
  // The map spans the whole paragraph because FriBidi applies the line's offset to it. For two
  // Hebrew letters then "12", the order is 2, 3, 1, 0.
  std::vector<FriBidiStrIndex> map(shaped_.size());
  std::iota(map.begin(), map.end(), 0);
  // Reordering the line resets the levels of blanks at its end (and only
  // in it), so asking again for the same line answers the same.
  if (resolved_ && end > begin &&
      !fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types_.data(), end - begin, begin, FRIBIDI_PAR_RTL,
                            levels_.data(), nullptr, map.data())) {
    Log::Warning("Shaping: a line could not be laid out, shown as it is");
    std::iota(map.begin(), map.end(), 0);
  }
  return std::vector<int>(map.begin() + begin, map.begin() + end);
}

}  // namespace engine
