#include "engine/formats/JsonFormat.h"

#include <algorithm>

namespace engine {
namespace {
// The reader's message without its own code and position prefix
// ("[json.exception.parse_error.101] parse error at line 2, column 8: ").
std::string Reason(const std::string& what) {
  size_t at = what.find("column ");
  size_t colon = at == std::string::npos ? at : what.find(": ", at);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Line and column of the character before `offset` (the reader's offset
// counts from 1 and names the last character it read).
void Place(std::string_view text, JsonError& e) {
  size_t end = std::min(e.offset > 0 ? e.offset - 1 : 0, text.size());
  e.line = 1;
  e.column = 1;
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++e.line;
      e.column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {  // not a UTF-8 continuation byte
      ++e.column;
    }
  }
}
}  // namespace

JsonParseResult ParseJson(std::string_view text) {
  JsonParseResult out;
  try {
    out.value = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    out.error = {Reason(e.what()), e.byte};
    Place(text, out.error);
  } catch (const std::exception& e) {
    out.error = {e.what(), 0};
  }
  return out;
}

namespace json_detail {

std::string Dump(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace json_detail
}  // namespace engine
