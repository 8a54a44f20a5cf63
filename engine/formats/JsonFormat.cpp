#include "engine/formats/JsonFormat.h"

namespace engine {

JsonParseResult ParseJson(std::string_view text) {
  JsonParseResult out;
  try {
    out.value = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    out.error = {e.what(), e.byte};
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
