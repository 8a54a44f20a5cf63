#include "engine/anim/AnimSupport.h"

#include "engine/core/DocumentsAhead.h"

namespace engine::animsupport {

bool LoadJson(const std::string& path, nlohmann::json& out, std::string& error) {
  auto file = Resources::Resolve(path, {".json"});
  if (file.empty()) { error = "no such resource"; return false; }
  auto bytes = Resources::ReadFile(file);
  if (!bytes) { error = "cannot be read"; return false; }
  out = DocumentsAhead::ParseJson(path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (out.is_discarded()) { error = "not valid JSON"; return false; }
  return true;
}

}  // namespace engine::animsupport
