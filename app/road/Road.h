#pragma once
// A road: a walk through the game as a player takes it, written as driver
// commands with the answers they must give. See RoadRunner.h for the form.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace road {

struct Step {
  enum class Kind { Command, Launch, Relaunch, Reinstall, Kill, Shot };
  Kind kind = Kind::Command;
  int line = 0;      // in the road file; 0 for the launch a road starts with unasked
  std::string text;  // the line as written (a command as the driver takes it)
  // A command's expectations: each JSON must match its answer; `error`
  // asks for an error answer instead of an ok one.
  bool error = false;
  std::vector<nlohmann::json> match;
  // Directives: the launch's own options, the seconds a relaunch comes
  // after the last one ended, the screenshot's name.
  std::vector<std::string> options;
  long long later = 0;
  std::string shot;
};

class Road {
 public:
  // Nothing with `error` ("LINE: what is wrong") when the text is not a road.
  static std::optional<Road> Parse(const std::string& name, const std::string& text, std::string& error);
  // The same for a file, its name before `error`'s line.
  static std::optional<Road> Load(const std::filesystem::path& file, std::string& error);

  std::string name;             // the file's name without ".road"
  std::filesystem::path file;   // empty for a parsed text
  std::vector<Step> steps;      // the first is always a launch
};

}  // namespace road
