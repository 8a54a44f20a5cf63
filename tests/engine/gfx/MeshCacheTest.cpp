#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/gfx/AssetCache.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshCache.h"
#include "tests/engine/gfx/GfxFixture.h"
#include "tests/engine/gfx/SameMesh.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;

class MeshEntries : public gfxtest::AssetsFolder {
 protected:
  void SetUp() override {
    gfxtest::AssetsFolder::SetUp();
    MeshCache::SetFolder(dir / "build-meshes");
  }
  fs::path File(const std::string& path) { return dir / (path + ".json"); }
  // The mesh a launch reads now, from the entry or the file.
  std::shared_ptr<Mesh> Fresh(const std::string& path) {
    Resources::UnloadUnusedAssets();
    return Mesh::Load(path);
  }
};

// Two submeshes, every vertex part, and blend shapes that move few vertices.
const char* kChair = R"({"name": "Chair",
  "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0], [1, 1, 0], [0.5, 2, -1]],
  "normals": [[0, 0, -1], [0, 0, -1], [0, 0, -1], [0, 0, -1], [0, 0.6, -0.8]],
  "uv": [[0, 0], [1, 0], [0, 1], [1, 1], [0.5, 1]],
  "colors": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 0.5], [1, 1, 1, 1], [0.2, 0.3, 0.4, 1]],
  "subMeshes": [[0, 2, 3, 0, 3, 1], [2, 4, 3]],
  "blendShapes": [
    {"name": "Lean", "deltaVertices": [[0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0.5, -2]]},
    {"name": "Squash", "deltaVertices": [[0, 0, 0], [0, -0.25, 0], [0, 0, 0], [0, -0.25, 0], [0, 0, 0]],
     "deltaNormals": [[0, 0, 0], [0, 0, 0], [0, 0, 0], [0.1, 0, 0], [0, 0, 0]]}]})";

using gfxtest::ExpectSameMesh;

TEST_F(MeshEntries, AnEntryGivesBackTheMeshOfItsFile) {
  Write("Meshes/Chair.json", kChair);
  std::string error;
  auto parsed = Mesh::FromJson(Json::parse(kChair), error);
  ASSERT_TRUE(parsed) << error;
  ASSERT_TRUE(MeshCache::Write("Meshes/Chair", *parsed, File("Meshes/Chair"), error)) << error;
  EXPECT_TRUE(fs::is_regular_file(dir / "build-meshes/Meshes/Chair.mesh"));

  auto entry = MeshCache::Read("Meshes/Chair", File("Meshes/Chair"));
  ASSERT_TRUE(entry);
  ExpectSameMesh(*entry, *parsed);
  // Loading shows the same, named and shared as a file's mesh is.
  auto loaded = Fresh("Meshes/Chair");
  ASSERT_TRUE(loaded);
  ExpectSameMesh(*loaded, *parsed);
  EXPECT_EQ(loaded->resourcePath(), "Meshes/Chair");
}

TEST_F(MeshEntries, AnEntryIsTakenOnlyWhileItsFileHoldsTheBytesItWasMadeFrom) {
  Write("Meshes/Chair.json", kChair);
  // An entry of another mesh for the same file tells which one a load took.
  auto marker = Mesh::Create();
  marker->vertices = {{7, 7, 7}};
  std::string error;
  ASSERT_TRUE(MeshCache::Write("Meshes/Chair", *marker, File("Meshes/Chair"), error)) << error;
  EXPECT_EQ(Fresh("Meshes/Chair")->vertexCount(), 1);

  // A new time on the same bytes (a fresh checkout) keeps the entry.
  fs::last_write_time(File("Meshes/Chair"), fs::last_write_time(File("Meshes/Chair")) + std::chrono::hours(1));
  EXPECT_EQ(Fresh("Meshes/Chair")->vertexCount(), 1);

  // Other bytes, even of the same length: the file is parsed.
  std::string edited = kChair;
  edited.replace(edited.find("0.5, 2, -1"), 10, "0.5, 3, -1");
  Write("Meshes/Chair.json", edited);
  fs::last_write_time(File("Meshes/Chair"), fs::last_write_time(File("Meshes/Chair")) - std::chrono::hours(3));
  auto parsed = Fresh("Meshes/Chair");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->vertexCount(), 5);
  EXPECT_EQ(parsed->vertices[4], (Vector3{0.5f, 3, -1}));

  // No cache folder: every load parses.
  ASSERT_TRUE(MeshCache::Write("Meshes/Chair", *marker, File("Meshes/Chair"), error)) << error;
  MeshCache::SetFolder({});
  EXPECT_EQ(Fresh("Meshes/Chair")->vertexCount(), 5);
  EXPECT_FALSE(MeshCache::Write("Meshes/Chair", *marker, File("Meshes/Chair"), error));
}

TEST_F(MeshEntries, ADamagedEntryLeavesTheFileToBeParsed) {
  Write("Meshes/Chair.json", kChair);
  std::string error;
  auto parsed = Mesh::FromJson(Json::parse(kChair), error);
  ASSERT_TRUE(MeshCache::Write("Meshes/Chair", *parsed, File("Meshes/Chair"), error)) << error;
  fs::path entryFile = dir / "build-meshes/Meshes/Chair.mesh";
  std::ifstream in(entryFile, std::ios::binary);
  std::vector<uint8_t> whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(MeshCache::Decode(whole, File("Meshes/Chair")));

  // Cut anywhere, a byte too many, a count or an index gone wild.
  std::vector<std::vector<uint8_t>> damaged;
  for (size_t cut : {size_t(0), size_t(7), size_t(20), size_t(40), whole.size() / 2, whole.size() - 1})
    damaged.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
  damaged.push_back(whole);
  damaged.back().push_back(0);
  // The magic, the vertex count, the parts, the last shape's moved-vertex indices.
  const size_t header = 8 + 24 + 4 + std::string("Chair").size();
  for (size_t at : {size_t(0), header, header + 4, whole.size() - 56}) {
    damaged.push_back(whole);
    for (size_t k = at; k < at + 4; ++k) damaged.back()[k] = 0xff;
  }
  for (size_t i = 0; i < damaged.size(); ++i) EXPECT_FALSE(MeshCache::Decode(damaged[i], File("Meshes/Chair"))) << i;

  const auto& half = damaged[4];
  std::ofstream(entryFile, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(half.data()), static_cast<std::streamsize>(half.size()));
  auto loaded = Fresh("Meshes/Chair");
  ASSERT_TRUE(loaded);
  ExpectSameMesh(*loaded, *parsed);
}

// Meshes read ahead on threads are the ones loads share afterwards; one
// without an entry, one loaded already and one missing are left to Load.
TEST_F(MeshEntries, MeshesReadAheadAreTheOnesLoadsShare) {
  std::string error;
  std::vector<std::string> paths;
  for (int i = 0; i < 6; ++i) {
    std::string path = "Meshes/Chair" + std::to_string(i);
    Write(path + ".json", kChair);
    // An entry of another mesh tells a mesh read ahead from one parsed later.
    auto marker = Mesh::Create();
    marker->vertices.assign(size_t(i + 1), Vector3{float(i), 0, 0});
    if (i != 4) {
      ASSERT_TRUE(MeshCache::Write(path, *marker, File(path), error)) << error;
    }
    paths.push_back(path);
  }
  auto early = Mesh::Load("Meshes/Chair5");
  paths.push_back("Meshes/Chair1");
  paths.push_back("Meshes/Nowhere");
  Mesh::LoadAhead(paths, 3);

  MeshCache::SetFolder({});  // from here, a load that reads parses the file
  for (int i : {0, 1, 2, 3}) {
    auto m = Mesh::Load(paths[size_t(i)]);
    ASSERT_TRUE(m) << i;
    EXPECT_EQ(m->vertexCount(), i + 1) << i;
    EXPECT_EQ(m->resourcePath(), paths[size_t(i)]);
    EXPECT_EQ(m->name, "Chair" + std::to_string(i));
  }
  EXPECT_EQ(Mesh::Load("Meshes/Chair4")->vertexCount(), 5);
  EXPECT_EQ(Mesh::Load("Meshes/Chair5"), early);
  EXPECT_EQ(Mesh::Load("Meshes/Nowhere"), nullptr);
}

}  // namespace

namespace {
using namespace engine;
namespace fs = std::filesystem;

// The game's own meshes: the build's entry of each is there and shows what
// its file does, and so does an entry made afresh.
TEST(MeshEntriesOfTheGame, EachResourceMeshComesBackWhole) {
  auto paths = Resources::PathsIn("Meshes", {".json"});
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    fs::path file = Resources::Resolve(path, {".json"});
    auto doc = assetcache::ReadJson(path, "mesh");
    ASSERT_TRUE(doc);
    std::string error;
    auto parsed = Mesh::FromJson(*doc, error);
    ASSERT_TRUE(parsed) << error;
    auto built = MeshCache::Read(path, file);
    ASSERT_TRUE(built) << "no entry in " << MeshCache::EntryFile(path);
    ExpectSameMesh(*built, *parsed);
    auto fresh = MeshCache::Decode(MeshCache::Encode(*parsed, *MeshCache::Source::Of(file)), file);
    ASSERT_TRUE(fresh);
    ExpectSameMesh(*fresh, *parsed);
  }
}

}  // namespace
