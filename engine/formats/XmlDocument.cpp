/*
 * Reads, walks, edits and writes XML trees through pugixml. An XmlDocument owns the tree, while an
 * XmlNode holds just a pointer into it, so nodes must not be used once their document is
 * destroyed. Lookups that find nothing return an empty node, and calls on an empty node do nothing
 * or return empty results, so lookups can be chained without checks between them.
 */
#include "engine/formats/XmlDocument.h"

#include <pugixml.hpp>
#include <sstream>

namespace engine {
namespace {

pugi::xml_node Wrap(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

bool IsText(const pugi::xml_node& n) {
  return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

// Whitespace between elements is kept as text so that inner text reads
// "a b" for <t><i>a</i> <i>b</i></t>; elements are counted apart from it.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata;

}  // namespace

std::string XmlNode::Name() const { return node_ ? Wrap(node_).name() : std::string(); }

// Joins the text and CDATA below the node in document order. Each round moves to the first child,
// else to the next sibling of the nearest ancestor-or-self that has one.
std::string XmlNode::InnerText() const {
  std::string out;
  if (!node_) return out;
  const pugi::xml_node top = Wrap(node_);
  if (IsText(top)) return top.value();
  // Walked without recursion so that deeply nested input cannot exhaust the stack.
  pugi::xml_node cur = top.first_child();
  while (cur) {
    if (IsText(cur)) out += cur.value();
    if (cur.first_child()) {
      cur = cur.first_child();
      continue;
    }
    while (cur != top && !cur.next_sibling()) cur = cur.parent();
    // Back at the starting node the walk ends, before it can enter that node's own siblings: for
    // the a in <r><a>x</a>y</r> the result is "x".
    if (cur == top) break;
    cur = cur.next_sibling();
  }
  return out;
}

size_t XmlNode::ChildCount() const {
  size_t count = 0;
  if (!node_) return count;
  for (pugi::xml_node c = Wrap(node_).first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element) ++count;
  }
  return count;
}

// Counts elements from 0, skipping text and comments: in <t>x<a/> <b/></t>, Child(1) is b. Each
// call scans from the first child, so Children() suits a loop over all of them better.
XmlNode XmlNode::Child(size_t n) const {
  if (!node_) return {};
  for (pugi::xml_node c = Wrap(node_).first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    if (n == 0) return XmlNode(c.internal_object());
    --n;
  }
  return {};
}

XmlNode XmlNode::Child(std::string_view name) const {
  if (!node_) return {};
  for (pugi::xml_node c = Wrap(node_).first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element && name == c.name()) return XmlNode(c.internal_object());
  }
  return {};
}

std::vector<XmlNode> XmlNode::Children() const {
  std::vector<XmlNode> out;
  if (!node_) return out;
  for (pugi::xml_node c = Wrap(node_).first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) out.push_back(XmlNode(c.internal_object()));
  return out;
}

std::vector<XmlNode> XmlNode::Children(std::string_view name) const {
  std::vector<XmlNode> out;
  if (!node_) return out;
  for (pugi::xml_node c = Wrap(node_).first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element && name == c.name()) out.push_back(XmlNode(c.internal_object()));
  }
  return out;
}

std::optional<XmlAttribute> XmlNode::FirstAttribute() const {
  if (!node_) return std::nullopt;
  pugi::xml_attribute a = Wrap(node_).first_attribute();
  if (!a) return std::nullopt;
  return XmlAttribute{a.name(), a.value()};
}

// An attribute that is present but empty gives an empty string, not nullopt.
std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
  if (!node_) return std::nullopt;
  for (pugi::xml_attribute a = Wrap(node_).first_attribute(); a; a = a.next_attribute()) {
    if (name == a.name()) return std::string(a.value());
  }
  return std::nullopt;
}

XmlNode XmlNode::AppendChild(std::string_view name) {
  if (!node_) return {};
  pugi::xml_node c = Wrap(node_).append_child(pugi::node_element);
  // pugixml takes zero-terminated names, which a string_view need not be, hence the copy.
  c.set_name(std::string(name).c_str());
  return XmlNode(c.internal_object());
}

void XmlNode::SetAttribute(std::string_view name, std::string_view value) {
  if (!node_) return;
  pugi::xml_node n = Wrap(node_);
  const std::string key(name);
  pugi::xml_attribute a = n.attribute(key.c_str());
  // An existing attribute is reused, so setting a name twice replaces the value and adds no
  // duplicate.
  if (!a) a = n.append_attribute(key.c_str());
  a.set_value(std::string(value).c_str());
}

// Replaces the first direct text child, or appends one if there is none; other children stay.
// Setting "x" on <t>a<b/>c</t> gives <t>x<b/>c</t>.
void XmlNode::SetText(std::string_view text) {
  if (!node_) return;
  Wrap(node_).text().set(std::string(text).c_str());
}

XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

XmlParseResult XmlDocument::Parse(std::string_view text) {
  XmlParseResult out;
  XmlDocument doc;
  const pugi::xml_parse_result r =
      doc.doc_->load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_auto);
  if (!r) {
    // The reader's offset is signed, so a negative one is reported as 0 rather than wrapping to a
    // huge size_t.
    out.error = {r.description(), static_cast<size_t>(r.offset < 0 ? 0 : r.offset)};
    return out;
  }
  if (!doc.doc_->document_element()) {
    out.error = {"No document element found", text.size()};
    return out;
  }
  // The move hands over the pointer to the tree, which itself stays in place.
  out.document = std::move(doc);
  return out;
}

XmlParseResult XmlDocument::Parse(std::span<const uint8_t> bytes) {
  return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

XmlNode XmlDocument::Root() const {
  if (!doc_) return {};
  return XmlNode(doc_->document_element().internal_object());
}

XmlNode XmlDocument::AppendChild(std::string_view name) {
  // A moved-from document has no tree, so one is made here. A second top-level element can be
  // appended, but Root() keeps returning the first.
  if (!doc_) doc_ = std::make_unique<pugi::xml_document>();
  return XmlNode(doc_->internal_object()).AppendChild(name);
}

std::string XmlDocument::ToString() const {
  if (!doc_) return {};
  std::ostringstream out;
  doc_->save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

}  // namespace engine
