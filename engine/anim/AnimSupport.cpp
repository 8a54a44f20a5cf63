#include "engine/anim/AnimSupport.h"

namespace engine::animsupport {

bool LoadJson(const std::string& path, nlohmann::json& out, std::string& error) {
  auto file = Resources::Resolve(path, {".json"});
  if (file.empty()) { error = "no such resource"; return false; }
  auto bytes = Resources::ReadFile(file);
  if (!bytes) { error = "cannot be read"; return false; }
  out = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (out.is_discarded()) { error = "not valid JSON"; return false; }
  return true;
}

}  // namespace engine::animsupport
