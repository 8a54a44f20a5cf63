#pragma once
// XML documents: the localisation and data tables are read with it, and
// small records are written with it.
//
// Parsing never throws and never trusts its input: text that does not
// parse (empty, binary, unclosed tags, no element at all) gives an
// XmlError with the reason and the byte offset where reading stopped.
//
//   auto parsed = XmlDocument::Parse(text);
//   if (!parsed) { Log::Error(parsed.error.reason); return; }
//   XmlNode root = parsed.document->Root();
//   std::string text3 = root.Child(3).InnerText();
//
// XmlNode is a light handle into its document: copy it freely, but it is
// valid only while the document lives (moving the document keeps it valid).
// A null node (a lookup that found nothing) answers empty to everything.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
class xml_document;
}  // namespace pugi

namespace engine {

struct XmlAttribute {
  std::string name;
  std::string value;
};

class XmlNode {
 public:
  XmlNode() = default;

  bool IsNull() const { return node_ == nullptr; }
  explicit operator bool() const { return node_ != nullptr; }

  // Element name; empty for a null node.
  std::string Name() const;
  // All text inside the element, nested markup removed: the text and CDATA
  // of every descendant in document order, entities decoded.
  std::string InnerText() const;

  // Child elements only: comments, text and instructions are not counted.
  size_t ChildCount() const;
  // The n-th child element (from 0); null when out of range.
  XmlNode Child(size_t n) const;
  // The first child element with this name; null when there is none.
  XmlNode Child(std::string_view name) const;
  // Every child element with this name, in document order.
  std::vector<XmlNode> Children(std::string_view name) const;
  // Every child element, in document order: one walk, where Child(n) in a
  // loop walks again for each n.
  std::vector<XmlNode> Children() const;

  // The element's first attribute whatever its name; none when it has none.
  std::optional<XmlAttribute> FirstAttribute() const;
  // The value of the attribute with this name; none when it is missing.
  std::optional<std::string> Attribute(std::string_view name) const;

  // Writing (no effect on a null node). AppendChild returns the new element.
  XmlNode AppendChild(std::string_view name);
  // Sets or replaces the attribute.
  void SetAttribute(std::string_view name, std::string_view value);
  // Replaces the element's text content (child elements are kept).
  void SetText(std::string_view text);

 private:
  friend class XmlDocument;
  explicit XmlNode(pugi::xml_node_struct* node) : node_(node) {}
  pugi::xml_node_struct* node_ = nullptr;
};

struct XmlError {
  std::string reason;
  size_t offset = 0;  // byte offset in the input
};

struct XmlParseResult;

class XmlDocument {
 public:
  // An empty document, to be written to.
  XmlDocument();
  ~XmlDocument();
  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;

  // Text or bytes in UTF-8 (a byte-order mark is allowed; UTF-16 and
  // UTF-32 with a byte-order mark are converted).
  static XmlParseResult Parse(std::string_view text);
  static XmlParseResult Parse(std::span<const uint8_t> bytes);

  // The first element of the document; null when it has none.
  XmlNode Root() const;
  // Adds a top-level element (for writing; the first one is the root).
  XmlNode AppendChild(std::string_view name);

  // The document as UTF-8 text with an XML declaration, indented.
  std::string ToString() const;

 private:
  std::unique_ptr<pugi::xml_document> doc_;
};

struct XmlParseResult {
  std::optional<XmlDocument> document;  // set when the input parsed
  XmlError error;                       // why it did not, otherwise
  explicit operator bool() const { return document.has_value(); }
};

}  // namespace engine
