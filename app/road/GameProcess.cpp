/*
 * Runs the game as a child process with one pipe to its standard input and one from its standard
 * output. Start makes the pipes and forks, Ask writes a line and gathers bytes until a whole
 * answer line is there, and Wait or Kill reaps the child, after which Start can be called again.
 * The process id doubles as the running flag, so it is set only after a successful fork and
 * cleared once the child is reaped.
 */
#include "app/road/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace road {
namespace {
using Clock = std::chrono::steady_clock;

Clock::time_point Deadline(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}
int MillisLeft(Clock::time_point deadline) {
  // Stops at 0, since poll takes a negative timeout as no limit at all.
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}
}  // namespace

GameProcess::~GameProcess() {
  if (running()) Kill();
}

bool GameProcess::Start(const std::filesystem::path& exe, const std::vector<std::string>& args,
                        const std::filesystem::path& errors, std::string& why) {
  // A game that ends early must not end the runner with it on the next write.
  signal(SIGPIPE, SIG_IGN);
  int in[2], out[2];
  // Close-on-exec keeps the parent's pipe ends out of the game. If the game held the write end of
  // its own input, closing ours would never reach it as end of input.
  if (pipe2(in, O_CLOEXEC) != 0) {
    why = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  if (pipe2(out, O_CLOEXEC) != 0) {
    why = std::string("pipe: ") + std::strerror(errno);
    close(in[0]);
    close(in[1]);
    return false;
  }
  int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  std::vector<std::string> argv0{exe.string()};
  argv0.insert(argv0.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv0) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Without the error file nothing is forked; -1 takes the same cleanup as a failed fork.
  pid_t pid = err < 0 ? -1 : fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err, 2);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied from
    // the parent, and the parent sees status 127.
    _exit(127);
  }
  // The closes below may change errno, so the reason is kept first.
  int saved = errno;
  close(in[0]);
  // While the parent held this write end too, reading the answers could not come to an end when
  // the game does.
  close(out[1]);
  if (err >= 0) close(err);
  if (pid < 0) {
    why = (err < 0 ? "cannot write " + errors.string() + ": " : std::string("fork: ")) + std::strerror(saved);
    close(in[1]);
    close(out[0]);
    return false;
  }
  pid_ = pid;
  in_ = in[1];
  out_ = out[0];
  pending_.clear();
  return true;
}

GameProcess::Reply GameProcess::Ask(const std::string& command, double timeout, std::string& answer) {
  if (!running()) return Reply::Ended;
  std::string line = command + "\n";
  for (size_t done = 0; done < line.size();) {
    ssize_t n = write(in_, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Reply::Ended;
    done += static_cast<size_t>(n);
  }
  auto deadline = Deadline(timeout);
  for (;;) {
    // Bytes past the newline stay for the next call: from "a\nb" the answer is "a" and "b" waits.
    size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      answer = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return Reply::Answer;
    }
    pollfd p{out_, POLLIN, 0};
    // One deadline covers all the partial reads; time already spent is not given back.
    int ready = poll(&p, 1, MillisLeft(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return Reply::TimedOut;
    char buf[4096];
    ssize_t n = read(out_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Reply::Ended;
    pending_.append(buf, static_cast<size_t>(n));
  }
}

void GameProcess::CloseInput() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

std::optional<int> GameProcess::Wait(double timeout) {
  if (!running()) return std::nullopt;
  CloseInput();
  auto deadline = Deadline(timeout);
  int status = 0;
  for (;;) {
    // WNOHANG returns at once while the game runs, so the deadline can be checked between the
    // short sleeps.
    pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) break;
    if (done < 0 && errno != EINTR) return std::nullopt;
    if (MillisLeft(deadline) == 0) {
      Kill();
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  pid_ = -1;
  close(out_);
  out_ = -1;
  return status;
}

void GameProcess::Kill() {
  if (!running()) return;
  kill(pid_, SIGKILL);
  int status = 0;
  // SIGKILL cannot be caught, so this wait has no deadline; it is repeated only when a signal cuts
  // it short.
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  CloseInput();
  close(out_);
  out_ = -1;
}

std::string GameProcess::Describe(int waitStatus) {
  if (WIFEXITED(waitStatus)) return "exit status " + std::to_string(WEXITSTATUS(waitStatus));
  if (WIFSIGNALED(waitStatus)) return "killed by signal " + std::to_string(WTERMSIG(waitStatus));
  return "wait status " + std::to_string(waitStatus);
}

}  // namespace road
