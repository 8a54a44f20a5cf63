#include "engine/core/DocumentsAhead.h"

#include <chrono>
#include <thread>

#include "CoreFixture.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"

using namespace engine;

namespace {

// Reads the document its field names when it wakes up, as a catalogue does.
class ShelfReader : public Component {
 public:
  std::string shelf;
  bool unloads = false;  // asks for an unload pass as it is enabled, as the wardrobe does
  bool wasWaiting = false;
  Json read;
  void Awake() override {
    wasWaiting = DocumentsAhead::Waiting(shelf);
    if (auto text = Resources::LoadText(shelf)) read = DocumentsAhead::ParseJson(shelf, *text);
  }
  void OnEnable() override {
    if (unloads) Resources::UnloadUnusedAssets();
  }
};

}  // namespace

ENGINE_CLASS(ShelfReader, Component)
    .Field(ENGINE_FIELD(ShelfReader, shelf), &DocumentsAhead::JsonField)
    .Field(ENGINE_FIELD(ShelfReader, unloads));

namespace {

class DocsAhead : public coretest::SceneFolder {};

TEST_F(DocsAhead, ADocumentAFieldNamesIsParsedWhileTheSceneIsBuiltAndForgottenUntaken) {
  Write("Shelves/Open.json", R"({"cups": 3})");
  Write("Shelves/Back.json", R"({"cups": 4})");
  Write("Shelves/Closed.json", R"({"cups": 5})");
  // Template files: the scene's files are read on the loader threads.
  Write("scenes/parts/Open.json",
        R"({"name": "Open", "components": [{"type": "ShelfReader", "shelf": "Shelves/Open", "unloads": true}]})");
  Write("scenes/parts/Back.json",
        R"({"name": "Back", "components": [{"type": "ShelfReader", "shelf": "Shelves/Back"}]})");
  Write("scenes/parts/Closed.json",
        R"({"name": "Closed", "active": false, "components": [{"type": "ShelfReader", "shelf": "Shelves/Closed"}]})");
  Write("scenes/room.json", R"({"objects": [{"template": "scenes/parts/Open"}, {"template": "scenes/parts/Back"},
                                            {"template": "scenes/parts/Closed"}]})");
  Scenes({"room"});
  ASSERT_TRUE(SceneManager::LoadNow(0));
  // The unload pass Open asked for as it woke up left Back's document.
  for (auto [name, cups] : {std::pair{"Open", 3}, std::pair{"Back", 4}}) {
    auto* reader = GameObject::Find(name)->GetComponent<ShelfReader>();
    EXPECT_TRUE(reader->wasWaiting) << name;
    EXPECT_EQ(reader->read, Json::object({{"cups", cups}})) << name;
    EXPECT_FALSE(DocumentsAhead::Waiting(std::string("Shelves/") + name));  // taken once
  }

  // Nobody woke up to take it: forgotten once the scene was awake.
  EXPECT_FALSE(DocumentsAhead::Waiting("Shelves/Closed"));
  Write("Shelves/Closed.json", R"({"cups": 6})");
  GameObject* closed = SceneManager::GetActiveScene()->roots.at(2).get();
  ASSERT_EQ(closed->name(), "Closed");
  closed->SetActive(true);
  auto* late = closed->GetComponent<ShelfReader>();
  EXPECT_FALSE(late->wasWaiting);
  EXPECT_EQ(late->read, Json::parse(R"({"cups": 6})"));
}

// A launch reads the main scene ahead while the gate before it loads and
// wakes up, which forgets the documents read ahead for it: those the main
// scene's templates name are read once it is built, and wait for it.
TEST_F(DocsAhead, AScenesTemplatesReadAheadKeepTheirDocumentsForItsOwnBuild) {
  Write("Shelves/Open.json", R"({"cups": 3})");
  Write("Shelves/Back.json", R"({"cups": 4})");
  Write("scenes/parts/Open.json",
        R"({"name": "Open", "components": [{"type": "ShelfReader", "shelf": "Shelves/Open"}]})");
  Write("scenes/parts/Back.json",
        R"({"name": "Back", "components": [{"type": "ShelfReader", "shelf": "Shelves/Back"}]})");
  Write("scenes/room.json", R"({"objects": [{"template": "scenes/parts/Open"}, {"template": "scenes/parts/Back"}]})");
  Write("scenes/gate.json", R"({"objects": [{"name": "Gate", "components": [{"type": "ShelfReader"}]}]})");
  Scenes({"gate", "room"});
  SceneManager::ReadAhead(1);
  // The time a gate's frames leave the threads: the templates are read by then.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(SceneManager::LoadNow(0));
  ASSERT_TRUE(SceneManager::LoadNow(1));
  for (auto [name, cups] : {std::pair{"Open", 3}, std::pair{"Back", 4}}) {
    auto* reader = GameObject::Find(name)->GetComponent<ShelfReader>();
    ASSERT_NE(reader, nullptr) << name;
    EXPECT_TRUE(reader->wasWaiting) << name;
    EXPECT_EQ(reader->read, Json::object({{"cups", cups}})) << name;
  }
  // Read ahead for a load that never comes: dropped as the game quits.
  SceneManager::ReadAhead(0);
  SceneManager::ReadAhead(1);
  SceneManager::UnloadAll();
  EXPECT_FALSE(DocumentsAhead::Waiting("Shelves/Open"));
}

TEST_F(DocsAhead, AFileThatChangedSinceItsReadAheadIsParsedAsItReadsNow) {
  struct Case {
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {R"({"cups": 1})", R"({"cups": 2})"},
      {R"({"cups": [1,)", R"({"cups": 2})"},   // broken then mended
      {R"({"cups": 1})", R"({"cups": [1,)"},   // broken since: not JSON, as without a read-ahead
  };
  for (const Case& c : cases) {
    Write("Shelves/Door.json", c.before);
    DocumentsAhead::ReadJson("Shelves/Door");
    EXPECT_TRUE(DocumentsAhead::Waiting("Shelves/Door")) << c.before;
    Write("Shelves/Door.json", c.after);
    Json doc = DocumentsAhead::ParseJson("Shelves/Door", *Resources::LoadText("Shelves/Door"));
    Json want = Json::parse(c.after, nullptr, false);
    if (want.is_discarded()) EXPECT_TRUE(doc.is_discarded()) << c.after;
    else EXPECT_EQ(doc, want) << c.after;
    EXPECT_FALSE(DocumentsAhead::Waiting("Shelves/Door"));
    DocumentsAhead::Forget();
  }
  // A missing file reads nothing ahead.
  DocumentsAhead::ReadJson("Shelves/Nowhere");
  EXPECT_FALSE(DocumentsAhead::Waiting("Shelves/Nowhere"));
}

}  // namespace
