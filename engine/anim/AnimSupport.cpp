/*
 * Takes a JSON resource through resolving, reading, parsing and use, stopping at the first step
 * that fails with the reason in error.
 */
#include "engine/anim/AnimSupport.h"

#include "engine/core/DocumentsAhead.h"
#include "engine/core/Json.h"

namespace engine::animsupport {

bool WithJson(const std::string& path, const std::function<bool(const nlohmann::json&, std::string&)>& use,
              std::string& error) {
  auto file = Resources::Resolve(path, {".json"});
  if (file.empty()) { error = "no such resource"; return false; }
  auto bytes = Resources::ReadFile(file);
  if (!bytes) { error = "cannot be read"; return false; }
  nlohmann::json doc =
      DocumentsAhead::ParseJson(path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  // Bad JSON arrives as a discarded value, so this test must come before use sees the document.
  if (doc.is_discarded()) { error = "not valid JSON"; return false; }
  return use(doc, error);
}

}  // namespace engine::animsupport
