#include "engine/anim/AnimSupport.h"

#include <fstream>
#include <iterator>

namespace engine::animsupport {

bool LoadJson(const std::string& path, nlohmann::json& out, std::string& error) {
  auto file = Resources::Resolve(path, {".json"});
  if (file.empty()) { error = "no such resource"; return false; }
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) { error = "cannot be read"; return false; }
  out = nlohmann::json::parse(text, nullptr, false);
  if (out.is_discarded()) { error = "not valid JSON"; return false; }
  return true;
}

}  // namespace engine::animsupport
