// The window host under a virtual display: it opens, draws frames and
// quits with the store saved.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;

TEST(Window, OpensDrawsAndQuitsUnderAVirtualDisplay) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  fs::path data = fs::temp_directory_path() / ("purrnova-window-" + std::to_string(getpid()));
  fs::remove_all(data);
  std::string cmd = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 720x1280x24' " + std::string(PURRNOVA_EXE) +
                    " --frames 90 --data " + data.string() + " > /dev/null 2>&1";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The launch ran the game: its first-run keys are in the saved store.
  EXPECT_TRUE(fs::exists(data / "prefs.db"));
  fs::remove_all(data);
}

// The sound library's own complaints stay off standard error; a machine
// without a sound card hears of it in one line of the game's.
TEST(Window, NoSoundCardIsOneLine) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  fs::path data = fs::temp_directory_path() / ("purrnova-window-sound-" + std::to_string(getpid()));
  fs::remove_all(data);
  fs::path err = data.string() + ".err";
  std::string cmd = "xvfb-run -a -s '-screen 0 720x1280x24' " + std::string(PURRNOVA_EXE) + " --frames 5 --data " +
                    data.string() + " > /dev/null 2>" + err.string();
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(err);
  std::string line;
  int sound = 0;
  while (std::getline(in, line)) {
    EXPECT_EQ(line.find("ALSA lib"), std::string::npos) << line;
    if (line.find("no sound card") != std::string::npos) ++sound;
  }
  EXPECT_LE(sound, 1);
  fs::remove_all(data);
  fs::remove(err);
}

}  // namespace
