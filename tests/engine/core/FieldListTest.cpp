// The driver's `fields CLASS`: what a scene file may set on a class, with
// the types the loader expects.
#include <gtest/gtest.h>

#include "engine/base/Commands.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/CoreCommands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/SceneRecord.h"

namespace {
using namespace engine;

struct Shelf {
  int count = 0;
  std::vector<Ref<GameObject>> items;
  // A plain struct lists its members in this tuple instead of registering with ENGINE_CLASS. The
  // command spells them out inside the type text, as in "Shelf {count: int, ...}".
  static constexpr auto kFields = std::make_tuple(ENGINE_FIELD(Shelf, count), ENGINE_FIELD(Shelf, items));
};

struct Cupboard : Component {
  enum class Door { Left, Right };
  std::string label;
  std::vector<Shelf> shelves;
  Quaternion tilt;
  Ref<Cupboard> next;
  Door door = Door::Left;
};
ENGINE_CLASS(Cupboard, Component)
    .Field(ENGINE_FIELD(Cupboard, label))
    .Field(ENGINE_FIELD(Cupboard, shelves))
    .Field(ENGINE_FIELD(Cupboard, tilt))
    .Field(ENGINE_FIELD(Cupboard, next))
    .Field(ENGINE_FIELD(Cupboard, door));

struct Pantry : Cupboard {
  float depth_ = 1;
  Color paint;
};
// Both names differ from their members: depth_ is listed as "depth", and paint as "colour". The
// expected list below uses the registered names.
ENGINE_CLASS(Pantry, Cupboard).Field(ENGINE_UNDERSCORE_FIELD(Pantry, depth)).FieldAs("colour", &Pantry::paint);

TEST(FieldList, NamesEachFieldWithItsTypeAndClassBasesFirst) {
  // Comes before the first Run, since this test has no fixture to set the commands up.
  RegisterCoreCommands();
  Json r = Commands::Run("fields Pantry");
  ASSERT_EQ(r["ok"], true) << r.dump();
  EXPECT_EQ(r["class"], "Pantry");
  const Json want = Json::parse(R"json([
    {"name": "label", "type": "string", "class": "Cupboard"},
    {"name": "shelves", "type": "vector<Shelf {count: int, items: vector<Ref<GameObject>>}>", "class": "Cupboard"},
    {"name": "tilt", "type": "Quaternion (Euler degrees)", "class": "Cupboard"},
    {"name": "next", "type": "Ref<Cupboard>", "class": "Cupboard"},
    {"name": "door", "type": "Cupboard::Door", "class": "Cupboard"},
    {"name": "depth", "type": "float", "class": "Pantry"},
    {"name": "colour", "type": "Color", "class": "Pantry"}])json");
  // JSON arrays compare in order, so Cupboard's five fields must come before Pantry's two, each
  // group in the order of its Field calls. The order of keys within an entry does not matter.
  EXPECT_EQ(r["fields"], want) << r["fields"].dump(1);

  // An unknown class, a missing argument and one argument too many must each come back as an
  // answer with "ok" false.
  for (const char* bad : {"fields Nope", "fields", "fields Pantry Cupboard"}) {
    Json e = Commands::Run(bad);
    EXPECT_EQ(e["ok"], false) << bad;
  }
  EXPECT_EQ(Commands::Run("fields Nope")["error"], "no class named Nope");
}

}  // namespace
