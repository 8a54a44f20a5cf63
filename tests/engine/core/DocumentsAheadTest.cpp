#include "engine/core/DocumentsAhead.h"

#include "CoreFixture.h"
#include "engine/core/Resources.h"

using namespace engine;

namespace {

// Reads the document its field names when it wakes up, as a catalogue does.
class ShelfReader : public Component {
 public:
  std::string shelf;
  bool wasWaiting = false;
  Json read;
  void Awake() override {
    wasWaiting = DocumentsAhead::Waiting(shelf);
    if (auto text = Resources::LoadText(shelf)) read = DocumentsAhead::ParseJson(shelf, *text);
  }
};

}  // namespace

ENGINE_CLASS(ShelfReader, Component).Field(ENGINE_FIELD(ShelfReader, shelf), &DocumentsAhead::JsonField);

namespace {

class DocsAhead : public coretest::SceneFolder {};

TEST_F(DocsAhead, ADocumentAFieldNamesIsParsedWhileTheSceneIsBuiltAndForgottenUntaken) {
  Write("Shelves/Open.json", R"({"cups": 3})");
  Write("Shelves/Closed.json", R"({"cups": 5})");
  // Two template files: the scene's files are read on the loader threads.
  Write("scenes/parts/Open.json", R"({"name": "Open", "components": [{"type": "ShelfReader", "shelf": "Shelves/Open"}]})");
  Write("scenes/parts/Closed.json",
        R"({"name": "Closed", "active": false, "components": [{"type": "ShelfReader", "shelf": "Shelves/Closed"}]})");
  Write("scenes/room.json", R"({"objects": [{"template": "scenes/parts/Open"}, {"template": "scenes/parts/Closed"}]})");
  Scenes({"room"});
  ASSERT_TRUE(SceneManager::LoadNow(0));
  auto* open = GameObject::Find("Open")->GetComponent<ShelfReader>();
  EXPECT_TRUE(open->wasWaiting);
  EXPECT_EQ(open->read, Json::parse(R"({"cups": 3})"));
  EXPECT_FALSE(DocumentsAhead::Waiting("Shelves/Open"));  // taken once

  // Nobody woke up to take it: the load's unload pass forgot it.
  EXPECT_FALSE(DocumentsAhead::Waiting("Shelves/Closed"));
  Write("Shelves/Closed.json", R"({"cups": 6})");
  GameObject* closed = SceneManager::GetActiveScene()->roots.at(1).get();
  ASSERT_EQ(closed->name(), "Closed");
  closed->SetActive(true);
  auto* late = closed->GetComponent<ShelfReader>();
  EXPECT_FALSE(late->wasWaiting);
  EXPECT_EQ(late->read, Json::parse(R"({"cups": 6})"));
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
    Resources::UnloadUnusedAssets();
  }
  // A missing file reads nothing ahead.
  DocumentsAhead::ReadJson("Shelves/Nowhere");
  EXPECT_FALSE(DocumentsAhead::Waiting("Shelves/Nowhere"));
}

}  // namespace
