/*
 * Parses XML from text or bytes and walks the elements from the root by index or name, reading
 * attributes and joined inner text. A failed parse is a false result with a reason and an offset,
 * so the result is tested before its document is used. A node that does not exist is a null node,
 * which answers reads with empty values and ignores writes. The last test builds a document node
 * by node and parses its output again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/formats/XmlDocument.h"

using namespace engine;

namespace {

// A text table as the localisation documents lay it out, with the noise a
// hand-edited file picks up between the texts.
const char* kTable =
    "\xEF\xBB\xBF<root>\n"
    "  <t scale=\"0.85\" note=\"x\">Hello</t>\n"
    "  <!-- the shop texts -->\n"
    "  <t>Buy <b>now</b> &amp; save<![CDATA[ <50%> ]]></t>\n"
    "  <?marker here?>\n"
    "  <t size=\"1\">line one\nline two</t>\n"
    "</root>\n";

}  // namespace

TEST(XmlDocument, ReadsTextTableByElementIndex) {
  auto parsed = XmlDocument::Parse(std::string_view(kTable));
  ASSERT_TRUE(parsed) << parsed.error.reason;
  XmlNode root = parsed.document->Root();
  EXPECT_EQ(root.Name(), "root");
  // Counts elements: the comment, the processing instruction and the white space between them are
  // not children.
  EXPECT_EQ(root.ChildCount(), 3u);

  EXPECT_EQ(root.Child(0).InnerText(), "Hello");
  // Joins the element's direct text, the nested element's text, the decoded ampersand and the
  // CDATA part, whose angle brackets stay plain characters.
  EXPECT_EQ(root.Child(1).InnerText(), "Buy now & save <50%> ");
  EXPECT_EQ(root.Child(2).InnerText(), "line one\nline two");
  EXPECT_TRUE(root.Child(3).IsNull());
  EXPECT_EQ(root.Child(3).InnerText(), "");
  EXPECT_EQ(root.Child(3).ChildCount(), 0u);
  // The one-walk list holds the same elements in the same order.
  auto all = root.Children();
  ASSERT_EQ(all.size(), 3u);
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].InnerText(), root.Child(i).InnerText());
  EXPECT_TRUE(root.Child(3).Children().empty());

  auto first = root.Child(0).FirstAttribute();
  ASSERT_TRUE(first);
  // First means document order: scale stands before note.
  EXPECT_EQ(first->name, "scale");
  EXPECT_EQ(first->value, "0.85");
  EXPECT_EQ(root.Child(2).FirstAttribute()->name, "size");
  EXPECT_FALSE(root.Child(1).FirstAttribute());
  EXPECT_EQ(root.Child(0).Attribute("note"), "x");
  EXPECT_FALSE(root.Child(0).Attribute("missing"));
}

TEST(XmlDocument, InnerTextKeepsWhitespaceBetweenNestedElements) {
  auto parsed = XmlDocument::Parse(std::string_view("<t><i>a</i> <i>b</i>\r\n<i>c</i></t>"));
  ASSERT_TRUE(parsed);
  // The white space between the elements is text of its own and survives, with CR LF read as one
  // newline.
  EXPECT_EQ(parsed.document->Root().InnerText(), "a b\nc");
}

TEST(XmlDocument, ParsesUtf16WithByteOrderMark) {
  std::vector<uint8_t> bytes = {0xFF, 0xFE};
  // "<a>é</a>" in UTF-16 little endian.
  const char16_t text[] = u"<a>\u00e9</a>";
  // The view stops at the terminator; looping over the array itself would also append a null
  // character to the document.
  for (char16_t c : std::u16string_view(text)) {
    // Low byte first: U+00E9 becomes E9 00, and the parser gives it back as the UTF-8 bytes C3 A9.
    bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  auto parsed = XmlDocument::Parse(std::span<const uint8_t>(bytes));
  ASSERT_TRUE(parsed) << parsed.error.reason;
  EXPECT_EQ(parsed.document->Root().InnerText(), "\xC3\xA9");
}

TEST(XmlDocument, BadDocumentsAreErrorValues) {
  struct Case {
    const char* name;
    // A std::string rather than a pointer, because two cases hold null bytes; the last one is
    // built with its length of 6.
    std::string text;
  };
  std::string binary;
  // 73 is odd, so the steps run through all 256 byte values before repeating, and 512 bytes hold
  // each value twice.
  for (int i = 0; i < 512; ++i) binary += static_cast<char>((i * 73 + 11) % 256);
  const Case cases[] = {
      {"empty", ""},
      {"only white space", " \n\t "},
      {"only a declaration", "<?xml version=\"1.0\" encoding=\"utf-8\"?>"},
      {"only a comment", "<!-- nothing -->"},
      {"unclosed tag", "<root><t>Hello</root>"},
      {"unclosed root", "<root><t>Hello</t>"},
      {"broken attribute", "<root><t a=\"1>x</t></root>"},
      {"plain text", "just some words"},
      {"binary", binary},
      {"bytes with nulls", std::string("\0<\0a\0>", 6)},
  };
  for (const Case& c : cases) {
    auto parsed = XmlDocument::Parse(std::string_view(c.text));
    EXPECT_FALSE(parsed) << c.name;
    EXPECT_FALSE(parsed.error.reason.empty()) << c.name;
    // An offset equal to the size is allowed, for input that fails at its very end; for the empty
    // text it must be 0.
    EXPECT_LE(parsed.error.offset, c.text.size()) << c.name;
  }
}

// With 200000 levels, one nested call per level in parsing or in InnerText could exhaust the
// stack.
TEST(XmlDocument, DeepAndHugeInputDoNotCrash) {
  std::string deep;
  for (int i = 0; i < 200000; ++i) deep += "<d>";
  deep += "x";
  for (int i = 0; i < 200000; ++i) deep += "</d>";
  auto parsed = XmlDocument::Parse(std::string_view(deep));
  ASSERT_TRUE(parsed) << parsed.error.reason;
  EXPECT_EQ(parsed.document->Root().InnerText(), "x");

  std::string wide = "<r>";
  for (int i = 0; i < 100000; ++i) wide += "<t>" + std::to_string(i) + "</t>";
  wide += "</r>";
  parsed = XmlDocument::Parse(std::string_view(wide));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed.document->Root().ChildCount(), 100000u);
  // Each element's text is its own index, so this also shows that the order is kept.
  EXPECT_EQ(parsed.document->Root().Child(99999).InnerText(), "99999");
}

TEST(XmlDocument, WrittenRecordsReadBack) {
  XmlDocument doc;
  XmlNode list = doc.AppendChild("Missions");
  for (int id = 1; id <= 2; ++id) {
    XmlNode m = list.AppendChild("Mission");
    m.SetAttribute("ID", std::to_string(id));
    m.SetAttribute("isLocked", "true");
    // Setting a name again replaces its value, so Mission 1 ends as "false"; a repeated attribute
    // name would not be well-formed XML.
    m.SetAttribute("isLocked", id == 1 ? "false" : "true");
    // The text is given raw. The writer has to escape it, or the "<" would break the parse below.
    m.AppendChild("Note").SetText("a < b & \"c\"");
  }
  const std::string text = doc.ToString();

  auto parsed = XmlDocument::Parse(std::string_view(text));
  ASSERT_TRUE(parsed) << parsed.error.reason << "\n" << text;
  auto missions = parsed.document->Root().Children("Mission");
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_EQ(missions[0].Attribute("ID"), "1");
  EXPECT_EQ(missions[0].Attribute("isLocked"), "false");
  EXPECT_EQ(missions[1].Attribute("isLocked"), "true");
  EXPECT_EQ(missions[1].Child("Note").InnerText(), "a < b & \"c\"");
  EXPECT_TRUE(missions[1].Child("Other").IsNull());

  // Writing through a null node is harmless.
  XmlNode none;
  // AppendChild on a null node returns a null node, so the chained call has something to land on.
  none.AppendChild("x").SetAttribute("a", "b");
  none.SetText("t");
  EXPECT_TRUE(none.AppendChild("x").IsNull());
}
