/*
 * Runs the file functions against a real folder on disk, with paths relative to the data folder
 * and absolute paths inside it, which reach the same files. Writing, copying, listing and deleting
 * come first, then paths that lead out of the folder by their text or through links. Failure shows
 * in the return value, false or empty. Where a test must set up or inspect something outside the
 * folder, it uses std::filesystem directly.
 */
#include "engine/store/Files.h"

#include <fstream>

#include "engine/base/Log.h"
#include "tests/engine/store/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class FilesTest : public TempFolderTest {
 protected:
  std::string Data() const { return DataFolder::PathText(); }
  // Copies by range, so zero bytes inside the string are kept.
  static std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
};

TEST_F(FilesTest, AtomicWriteReplacesContentAndLeavesNoTemporaries) {
  ASSERT_TRUE(Files::CreateFolder(Data() + "/MyPurrnova"));
  const std::string photo = Data() + "/MyPurrnova/Photo01.png";
  ASSERT_TRUE(Files::WriteAllBytes(photo, Bytes(std::string(10000, 'a'))));
  // Two bytes over 10000: any tail of the old content would show in the next read. The explicit
  // length keeps the leading zero byte, at which a plain literal would end and give an empty
  // string.
  ASSERT_TRUE(Files::WriteAllBytes(photo, Bytes(std::string("\0b", 2))));
  EXPECT_EQ(Files::ReadAllBytes(photo), Bytes(std::string("\0b", 2)));
  EXPECT_EQ(Files::ReadAllText("MyPurrnova/Photo01.png"), std::string("\0b", 2));  // relative form
  // Empty content still makes a file.
  ASSERT_TRUE(Files::WriteAllText("MyPurrnova/empty.txt", ""));
  EXPECT_TRUE(Files::Exists("MyPurrnova/empty.txt"));
  // The names come back with the folder as it was given, and the comparison depends on their
  // order.
  EXPECT_EQ(Files::ListFiles("MyPurrnova"),
            (std::vector<std::string>{"MyPurrnova/Photo01.png", "MyPurrnova/empty.txt"}));

  // Failures answer false or empty, never throw.
  EXPECT_FALSE(Files::WriteAllText("no/such/folder/x.txt", "x"));
  EXPECT_FALSE(Files::WriteAllText("MyPurrnova", "x"));  // a folder
  EXPECT_TRUE(Files::FolderExists("MyPurrnova"));
  EXPECT_TRUE(Files::ReadAllBytes("missing.dat").empty());
  EXPECT_TRUE(Files::ReadAllText("MyPurrnova").empty());
  EXPECT_TRUE(Files::ListFiles("missing").empty());
  EXPECT_EQ(Files::ListFiles("MyPurrnova").size(), 2u);  // no temporary left behind
}

TEST_F(FilesTest, CopyDeleteAndFolders) {
  // Makes the missing parents too.
  ASSERT_TRUE(Files::CreateFolder("Progress/deep/er"));
  EXPECT_TRUE(Files::CreateFolder("Progress/deep"));  // already there
  ASSERT_TRUE(Files::WriteAllText("Progress/a.png", "one"));
  ASSERT_TRUE(Files::WriteAllText("Progress/deep/er/b.png", "two"));

  // The source is relative and the target absolute; both forms may be mixed in one call.
  EXPECT_TRUE(Files::Copy("Progress/a.png", Data() + "/Original.png"));
  EXPECT_EQ(Files::ReadAllText("Original.png"), "one");
  EXPECT_FALSE(Files::Copy("Progress/deep/er/b.png", "Original.png"));  // no overwrite by default
  EXPECT_EQ(Files::ReadAllText("Original.png"), "one");
  EXPECT_TRUE(Files::Copy("Progress/deep/er/b.png", "Original.png", true));
  EXPECT_EQ(Files::ReadAllText("Original.png"), "two");
  EXPECT_FALSE(Files::Copy("missing.png", "other.png"));
  // A failed copy leaves no empty target behind.
  EXPECT_FALSE(Files::Exists("other.png"));

  EXPECT_FALSE(Files::Exists("Progress"));  // a folder is not a file
  EXPECT_FALSE(Files::DeleteFile("Progress"));
  EXPECT_TRUE(Files::DeleteFile("Original.png"));
  EXPECT_FALSE(Files::Exists("Original.png"));
  // Deleting what is already gone counts as a failure.
  EXPECT_FALSE(Files::DeleteFile("Original.png"));

  // The folder still holds a.png and deep/er/b.png, so the deletion takes its contents along.
  EXPECT_TRUE(Files::DeleteFolder(Data() + "/Progress"));
  EXPECT_FALSE(Files::FolderExists("Progress"));
  EXPECT_FALSE(Files::DeleteFolder("Progress"));
  EXPECT_FALSE(Files::DeleteFolder(Data()));  // never the data folder itself
  EXPECT_TRUE(fs::is_directory(data_));
}

TEST_F(FilesTest, PathsOutsideTheDataFolderAreRefused) {
  fs::create_directories(root_ / "outside");
  std::ofstream(root_ / "outside" / "secret.txt") << "secret";
  std::ofstream(root_ / "x") << "x";
  // These two links sit inside the data folder but lead out of it, so the text of a path through
  // them looks harmless. The third link, further down, stays inside.
  fs::create_directory_symlink(root_ / "outside", data_ / "link");
  fs::create_symlink(root_ / "x", data_ / "filelink");
  ASSERT_TRUE(Files::CreateFolder("inner"));
  fs::create_directory_symlink(data_ / "inner", data_ / "innerlink");

  // The length 14 keeps the zero byte and the climb after it; without it the string would end at
  // "inner", a folder that exists. The last path names a file that doesn't exist yet, so the link
  // in its folder part has to be noticed.
  const std::string refused[] = {
      "../x",
      "inner/../../x",
      "/etc/passwd",
      Data() + "/../x",
      Data() + "x",  // a sibling folder whose name starts like the data folder's
      std::string("inner\0/../../x", 14),
      "link/secret.txt",
      "filelink",
      "link/new.txt",
  };
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    // Cleared each round, so the message found below belongs to this path and not to an earlier
    // one.
    Log::Clear();
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_TRUE(Log::Contains("refused"));
    EXPECT_TRUE(Files::ReadAllText(path).empty());
    EXPECT_FALSE(Files::WriteAllText(path, "pwned"));
    // The target is a valid place inside, so the source alone has to cause the refusal.
    EXPECT_FALSE(Files::Copy("inner/../../x", "inner/copy.txt"));
    EXPECT_FALSE(Files::DeleteFile(path));
    EXPECT_FALSE(Files::CreateFolder(path + "/sub"));
    EXPECT_FALSE(Files::DeleteFolder(path));
    EXPECT_TRUE(Files::ListFiles(path).empty());
  }
  // Asked through std::filesystem, because Files::Exists answers false for outside paths even when
  // the file is there.
  EXPECT_TRUE(fs::exists(root_ / "outside" / "secret.txt"));
  EXPECT_TRUE(fs::exists(root_ / "x"));
  EXPECT_FALSE(fs::exists(root_ / "outside" / "new.txt"));
  EXPECT_FALSE(fs::exists(data_ / "inner" / "copy.txt"));

  // Going up and back in, or through a link that stays inside, is fine.
  EXPECT_TRUE(Files::WriteAllText(Data() + "/inner/../inner/ok.txt", "ok"));
  // Written by way of inner/../inner and read through the link: both lead to inner/ok.txt.
  EXPECT_EQ(Files::ReadAllText("innerlink/ok.txt"), "ok");
}

}  // namespace
