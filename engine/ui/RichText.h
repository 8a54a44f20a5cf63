#pragma once
// Markup of interface texts: <b>, <i>, <u>, <s>, <color=#rrggbb[aa]> or
// the short <#rrggbb>, <size=n>, <link="id"> (quotes optional), <material>,
// <font>, <mark>, <sup>, <sub>, <alpha> and their closers. Tags are
// dropped from what is shown; anything else between < and > stays as text.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct RichText {
  std::u32string shown;      // the characters shown
  std::vector<int> linkOf;   // per shown character: index into links, or -1
  std::vector<std::string> links;

  static RichText Parse(std::string_view utf8, bool markup);
  std::string ShownUtf8() const;
};

}  // namespace engine
