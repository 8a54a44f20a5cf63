// purrnova-road [--exe PATH] [--shots DIR] [--timeout S] ROAD...
// Runs each road against the game (by default the purrnova beside this
// program) and says how each went; exits 1 when any failed, 2 on a bad
// command line. The form of a road is in RoadRunner.h.
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/road/Road.h"
#include "app/road/RoadRunner.h"

namespace {
namespace fs = std::filesystem;

int Usage(const std::string& error) {
  std::cerr << "purrnova-road: " << error << "\n"
            << "usage: purrnova-road [--exe PATH] [--shots DIR] [--timeout S] ROAD...\n";
  return 2;
}

fs::path Beside(const std::string& name) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path(name) : self.parent_path() / name;
}
}  // namespace

int main(int argc, char** argv) {
  road::RoadRunner::Settings settings;
  settings.exe = Beside("purrnova");
  std::vector<fs::path> roads;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool valued = a == "--exe" || a == "--shots" || a == "--timeout";
    if (valued && i + 1 >= argc) return Usage(a + " needs a value");
    if (a == "--exe") {
      settings.exe = argv[++i];
    } else if (a == "--shots") {
      settings.shots = argv[++i];
    } else if (a == "--timeout") {
      std::string v = argv[++i];
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), settings.timeout);
      if (ec != std::errc() || end != v.data() + v.size() || settings.timeout <= 0 || settings.timeout > 86400)
        return Usage("--timeout takes seconds above 0, at most 86400, not " + v);
    } else if (a.starts_with("--")) {
      return Usage("unknown option " + a);
    } else {
      roads.emplace_back(a);
    }
  }
  if (roads.empty()) return Usage("no road given");
  if (access(settings.exe.c_str(), X_OK) != 0) return Usage("the game " + settings.exe.string() + " cannot be run");

  int passed = 0, failed = 0;
  road::RoadRunner runner(settings);
  for (auto& file : roads) {
    std::string error;
    auto road = road::Road::Load(file, error);
    bool ok = road && runner.Run(*road, std::cout);
    if (!road) std::cout << "FAIL " << error << "\n";
    std::cout.flush();
    ok ? ++passed : ++failed;
  }
  if (roads.size() > 1) std::cout << "roads: " << passed << " passed, " << failed << " failed\n";
  return failed ? 1 : 0;
}
