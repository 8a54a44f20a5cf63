#include "engine/formats/Http.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/base/MainThread.h"
#include "engine/base/ProcessState.h"
#include "engine/formats/HttpWire.h"

extern char** environ;

namespace engine {
namespace {
// Each request runs in a fetcher process of its own (purrnova-fetch, beside
// the game's executable): libcurl and the dozens of libraries it brings
// (TLS, Kerberos, LDAP, SSH...) never load into the game, and a fault in
// them cannot take it down.
const std::string& FetcherPath() {
  static const std::string path = [] {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
      const auto beside = self.parent_path() / "purrnova-fetch";
      if (::access(beside.c_str(), X_OK) == 0) return beside.string();
    }
#ifdef PURRNOVA_FETCHER
    return std::string(PURRNOVA_FETCHER);  // this build's own, for its tests and tools
#else
    return std::string();
#endif
  }();
  return path;
}

// What a fetcher that never answers is given beyond the request's own
// time-out (which it keeps itself) before it is stopped.
constexpr std::chrono::milliseconds kFetcherGrace{3000};
// Fetchers running at once (each holds the network libraries, ~12 MiB);
// further requests wait their turn.
constexpr size_t kFetchersAtOnce = 6;
}  // namespace

HttpRequest::HttpRequest(std::string url, Callback onDone)
    : url_(std::move(url)), onDone_(std::move(onDone)) {}

void HttpRequest::Cancel() {
  if (done_) return;
  cancelled_->store(true);
  done_ = true;
  failure_ = HttpFailure::Cancelled;
  error_ = "cancelled";
  onDone_ = nullptr;
}

void HttpRequest::Complete(Outcome outcome) {
  if (done_) return;
  done_ = true;
  status_ = outcome.status;
  body_ = std::move(outcome.body);
  failure_ = outcome.failure;
  error_ = std::move(outcome.error);
  // Moved out first so that what the callback holds is released after it runs.
  Callback onDone = std::move(onDone_);
  onDone_ = nullptr;
  if (onDone) onDone(*this);
}

// One thread watches every fetcher, so a server that never answers holds up
// nothing but its own request.
class HttpWorker {
 public:
  static HttpWorker& Instance() {
    static HttpWorker worker;
    return worker;
  }

  ~HttpWorker() {
    Stop();
    for (int fd : wake_)
      if (fd >= 0) ::close(fd);
  }

  void Start(std::shared_ptr<HttpRequest> request, const HttpOptions& options) {
    if (!AllowedScheme(request->url())) {
      std::string error = "only http and https addresses are allowed: " + request->url();
      Deliver(std::move(request), Failed(HttpFailure::BadAddress, std::move(error)), generation_.load());
      return;
    }
    std::lock_guard lock(mutex_);
    if (wake_[0] < 0 && ::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
      std::string error = std::string("could not start the request: ") + std::strerror(errno);
      Deliver(std::move(request), Failed(HttpFailure::Network, std::move(error)), generation_.load());
      return;
    }
    auto job = std::make_unique<Job>();
    job->request = std::move(request);
    job->cancelled = job->request->cancelled_;
    job->options = options;
    job->generation = generation_.load();
    incoming_.push_back(std::move(job));
    if (!thread_.joinable()) {
      stop_ = false;
      thread_ = std::thread([this] { Run(); });
    } else {
      Wake();
    }
  }

  // Stops the fetchers and joins the thread; requests in flight are
  // dropped, and any result already posted is ignored when it arrives.
  void Stop() {
    std::vector<std::unique_ptr<Job>> dropped;
    {
      std::lock_guard lock(mutex_);
      ++generation_;
      if (!thread_.joinable()) return;
      stop_ = true;
      Wake();
    }
    thread_.join();
    std::lock_guard lock(mutex_);
    dropped.swap(incoming_);
    for (auto& job : active_) dropped.push_back(std::move(job));
    active_.clear();
  }

 private:
  struct Job {
    std::shared_ptr<HttpRequest> request;
    std::shared_ptr<std::atomic<bool>> cancelled;
    HttpOptions options;
    uint64_t generation = 0;
    pid_t pid = -1;
    int out = -1;  // the fetcher's standard output
    std::vector<uint8_t> frame;
    std::chrono::steady_clock::time_point deadline;
    ~Job() { Reap(); }
    // Stops the fetcher if it still runs and waits for it.
    void Reap() {
      if (out >= 0) ::close(out);
      out = -1;
      if (pid > 0) {
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
      }
      pid = -1;
    }
  };

  static bool AllowedScheme(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
  }

  static void Deliver(std::shared_ptr<HttpRequest> request, HttpRequest::Outcome outcome, uint64_t generation) {
    MainThread::Post([request = std::move(request), outcome = std::move(outcome), generation]() mutable {
      if (generation != Instance().generation_.load()) return;  // posted before a process reset
      request->Complete(std::move(outcome));
    });
  }

  static HttpRequest::Outcome Failed(HttpFailure failure, std::string error) {
    HttpRequest::Outcome o;
    o.failure = failure;
    o.error = std::move(error);
    return o;
  }

  void Wake() {
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(wake_[1], &c, 1);  // a full pipe is awake already
  }

  // Starts the job's fetcher; the error when it could not be started.
  static std::string Spawn(Job& job) {
    const std::string& path = FetcherPath();
    if (path.empty()) return "the fetcher (purrnova-fetch) was not found beside the game";
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return std::string("no pipe for the fetcher: ") + std::strerror(errno);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);  // nothing else of the game's
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const auto& o = job.options;
    std::string args[] = {path, std::to_string(std::max<int64_t>(1, o.timeout.count())), std::to_string(o.maxBytes),
                          std::to_string(std::max(0, o.maxRedirects)), job.request->url()};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), args[4].data(), nullptr};
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, path.c_str(), &files, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&files);
    ::close(pipe[1]);
    if (failed) {
      ::close(pipe[0]);
      return "the fetcher could not be started: " + path + ": " + std::strerror(failed);
    }
    ::fcntl(pipe[0], F_SETFL, ::fcntl(pipe[0], F_GETFL) | O_NONBLOCK);
    job.pid = pid;
    job.out = pipe[0];
    job.deadline = std::chrono::steady_clock::now() + o.timeout + kFetcherGrace;
    return {};
  }

  // Reads what the fetcher has written; true once it is all there (or the
  // fetcher said more than any answer can hold).
  static bool Read(Job& job) {
    uint8_t chunk[64 * 1024];
    for (;;) {
      const ssize_t n = ::read(job.out, chunk, sizeof chunk);
      if (n > 0) {
        job.frame.insert(job.frame.end(), chunk, chunk + n);
        if (job.frame.size() > httpwire::MaxFrameBytes(job.options.maxBytes)) return true;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      return n == 0 || errno != EAGAIN;
    }
  }

  static HttpRequest::Outcome Finish(Job& job) {
    job.Reap();
    auto answer = httpwire::Decode(job.frame, job.options.maxBytes);
    if (!answer) return Failed(HttpFailure::Network, "the fetcher stopped without a whole answer");
    HttpRequest::Outcome o;
    o.status = answer->status;
    o.failure = answer->failure;
    o.error = std::move(answer->error);
    o.body = std::move(answer->body);
    return o;
  }

  void Run() {
    std::vector<pollfd> watched;
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (stop_) break;
        size_t taken = 0;
        for (; taken < incoming_.size() && active_.size() < kFetchersAtOnce; ++taken) {
          auto& job = incoming_[taken];
          if (job->cancelled->load()) continue;
          std::string error = Spawn(*job);
          if (!error.empty()) {
            Deliver(std::move(job->request), Failed(HttpFailure::Network, std::move(error)), job->generation);
            continue;
          }
          active_.push_back(std::move(job));
        }
        incoming_.erase(incoming_.begin(), incoming_.begin() + static_cast<std::ptrdiff_t>(taken));
      }
      watched.assign(1, pollfd{wake_[0], POLLIN, 0});
      for (const auto& job : active_) watched.push_back(pollfd{job->out, POLLIN, 0});
      // Wakes now and then to see cancelled requests and fetchers past their time.
      ::poll(watched.data(), watched.size(), 100);
      char drain[64];
      while (::read(wake_[0], drain, sizeof drain) > 0) {
      }
      std::vector<bool> ready(active_.size());
      for (size_t i = 0; i < active_.size(); ++i) ready[i] = watched[i + 1].revents != 0 && Read(*active_[i]);
      const auto now = std::chrono::steady_clock::now();
      for (size_t i = 0; i < active_.size();) {
        Job& job = *active_[i];
        if (job.cancelled->load()) {
          Drop(ready, i);  // dropped without an answer
        } else if (ready[i]) {
          Deliver(job.request, Finish(job), job.generation);
          Drop(ready, i);
        } else if (now > job.deadline) {
          job.Reap();
          Deliver(job.request,
                  Failed(HttpFailure::TimedOut,
                         "timed out after " + std::to_string(job.options.timeout.count()) + " ms"),
                  job.generation);
          Drop(ready, i);
        } else {
          ++i;
        }
      }
    }
    for (auto& job : active_) job->Reap();
  }

  void Drop(std::vector<bool>& ready, size_t i) {
    ready.erase(ready.begin() + static_cast<std::ptrdiff_t>(i));
    active_[i]->Reap();
    // The request is released on the main thread, with whatever its callback holds.
    MainThread::Post([request = std::move(active_[i]->request)] {});
    active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(i));
  }

  std::mutex mutex_;
  std::thread thread_;
  int wake_[2] = {-1, -1};  // made once, under mutex_
  bool stop_ = false;
  std::atomic<uint64_t> generation_{0};
  std::vector<std::unique_ptr<Job>> incoming_;  // guarded by mutex_
  std::vector<std::unique_ptr<Job>> active_;    // worker thread only while it runs
};

namespace {
const bool kReg = ProcessState::Register([] { HttpWorker::Instance().Stop(); });
}  // namespace

void Http::Shutdown() { HttpWorker::Instance().Stop(); }

std::shared_ptr<HttpRequest> Http::Get(std::string_view url, HttpRequest::Callback onDone,
                                       const HttpOptions& options) {
  auto request = std::make_shared<HttpRequest>(std::string(url), std::move(onDone));
  HttpWorker::Instance().Start(request, options);
  return request;
}

}  // namespace engine
