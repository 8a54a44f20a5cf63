#pragma once
// JSON documents of the resource tree parsed by a scene loader's readers
// while the scene is built, for the components that read them when they
// wake up (a catalogue, an animator's controller): parsing them is most of
// what waking those costs.
//
// A field that names such a document says so where it is registered:
//   .Field(ENGINE_FIELD(Wardrobe, catalogue), &DocumentsAhead::JsonField)
// and its component, reading the file as before, parses it with ParseJson,
// which hands over the document read ahead while the file still reads the
// same. A file that is missing or changed since behaves as if nothing had
// been read ahead. What nobody took by the end of the scene's wake-up is
// forgotten then (not at an unload pass, which a component's OnEnable may
// ask for before its neighbours wake up).
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/JsonView.h"

namespace engine {

class DocumentsAhead {
 public:
  // On any thread: reads and parses "<path>.json", once until Forget;
  // nothing when the file is missing (its load says why).
  static void ReadJson(const std::string& path);
  // A field's read-ahead, for a field naming a JSON resource by path.
  static void JsonField(JsonIn value);
  // `text`, as the resource `path` reads now, parsed as JSON (discarded
  // where it is not): the document read ahead from the same text, taken
  // once, else parsed here.
  static nlohmann::json ParseJson(const std::string& path, std::string_view text);
  // Drops every document nobody took (the scene loader, once the scene is
  // awake, and before it reads the next one ahead).
  static void Forget();
  // Whether a document read ahead for `path` waits to be taken.
  static bool Waiting(const std::string& path);
};

}  // namespace engine
