#pragma once
// One launch of the game's executable, spoken to over pipes: a command
// line in, one answer line out.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace road {

class GameProcess {
 public:
  GameProcess() = default;
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess();  // a game still running is killed

  // Starts `exe` with `args`, its standard error into the file `errors`.
  bool Start(const std::filesystem::path& exe, const std::vector<std::string>& args,
             const std::filesystem::path& errors, std::string& why);
  bool running() const { return pid_ > 0; }

  enum class Reply { Answer, TimedOut, Ended };
  // Writes `command` and waits up to `timeout` seconds for its answer line.
  Reply Ask(const std::string& command, double timeout, std::string& answer);

  // Closes the game's input and waits up to `timeout` seconds for it to
  // end: its wait status, or nothing when it had to be killed.
  std::optional<int> Wait(double timeout);
  void Kill();  // SIGKILL, no quit

  // "exit status 1", "killed by signal 9".
  static std::string Describe(int waitStatus);

 private:
  void CloseInput();
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string pending_;  // read past the last answer
};

}  // namespace road
