#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/MainThread.h"
#include "engine/base/ProcessState.h"
#include "engine/formats/Http.h"

using namespace engine;

namespace {

std::string Response(const std::string& status, const std::string& body, const std::string& headers = "") {
  return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

// A one-thread HTTP server on 127.0.0.1 with hand-written answers by path.
// A path without an answer is accepted and never answered.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::map<std::string, std::string> answers) : answers_(std::move(answers)) {
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(listen_, 16);
    socklen_t len = sizeof addr;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    if (pipe(wake_) != 0) wake_[0] = wake_[1] = -1;
    thread_ = std::thread([this] { Run(); });
  }

  ~LoopbackServer() {
    ssize_t woken = write(wake_[1], "x", 1);
    (void)woken;
    thread_.join();
    for (int fd : held_) close(fd);
    close(listen_);
    close(wake_[0]);
    close(wake_[1]);
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int connections() const { return connections_.load(); }

 private:
  // Waits for `fd` to be readable; false when the server is stopping.
  bool Wait(int fd) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    return poll(fds, 2, -1) > 0 && !(fds[1].revents & POLLIN);
  }

  void Run() {
    while (Wait(listen_)) {
      int fd = accept(listen_, nullptr, nullptr);
      if (fd < 0) continue;
      ++connections_;
      std::string request;
      char buf[4096];
      while (request.find("\r\n\r\n") == std::string::npos && Wait(fd)) {
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
      }
      const size_t start = request.find(' ') + 1;
      const std::string path = request.substr(start, request.find(' ', start) - start);
      auto it = answers_.find(path);
      if (it == answers_.end()) {
        held_.push_back(fd);
        continue;
      }
      send(fd, it->second.data(), it->second.size(), MSG_NOSIGNAL);
      close(fd);
    }
  }

  std::map<std::string, std::string> answers_;
  int listen_ = -1;
  int port_ = 0;
  int wake_[2] = {-1, -1};
  std::vector<int> held_;
  std::atomic<int> connections_{0};
  std::thread thread_;
};

// Runs the main thread's queue until every request is done (bounded).
bool AwaitDone(const std::vector<std::shared_ptr<HttpRequest>>& requests) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    MainThread::RunPending();
    bool all = true;
    for (const auto& r : requests) all = all && r->done();
    if (all) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("no_proxy", "127.0.0.1", 1); }
  void TearDown() override { ProcessState::ResetAll(); }  // joins the worker before the server goes

  static HttpOptions Options(size_t maxBytes, int timeoutMs = 5000, int maxRedirects = 5) {
    HttpOptions o;
    o.maxBytes = maxBytes;
    o.timeout = std::chrono::milliseconds(timeoutMs);
    o.maxRedirects = maxRedirects;
    return o;
  }
};

}  // namespace

TEST_F(HttpTest, AnswersFailuresAndLimitsAgainstALocalServer) {
  const std::string big(4096, 'b');
  LoopbackServer server({
      {"/text", Response("200 OK", "hello cat")},
      {"/missing", Response("404 Not Found", "no such page")},
      {"/exact", Response("200 OK", std::string(1024, 'e'))},
      {"/big-announced", Response("200 OK", big)},
      {"/big-streamed", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big},
      {"/moved", Response("302 Found", "", "Location: /text\r\n")},
      {"/loop", Response("302 Found", "", "Location: /loop\r\n")},
      {"/to-ftp", Response("302 Found", "", "Location: ftp://127.0.0.1/x\r\n")},
  });
  struct Case {
    std::string path;
    HttpOptions options;
    HttpFailure failure;
    int status;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"/text", Options(1024), HttpFailure::None, 200, "hello cat"},
      {"/missing", Options(1024), HttpFailure::None, 404, "no such page"},
      {"/exact", Options(1024), HttpFailure::None, 200, std::string(1024, 'e')},
      {"/big-announced", Options(1024), HttpFailure::TooLarge, -1, ""},
      {"/big-streamed", Options(1024), HttpFailure::TooLarge, -1, ""},
      {"/moved", Options(1024), HttpFailure::None, 200, "hello cat"},
      {"/loop", Options(1024, 5000, 2), HttpFailure::Network, -1, ""},
      {"/to-ftp", Options(1024), HttpFailure::Network, -1, ""},
      {"/silent", Options(1024, 300), HttpFailure::TimedOut, -1, ""},
  };
  // All at once: the one that never answers holds up none of the others.
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (const Case& c : cases) requests.push_back(Http::Get(server.Url(c.path), {}, c.options));
  ASSERT_TRUE(AwaitDone(requests));

  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const HttpRequest& r = *requests[i];
    EXPECT_EQ(r.failure(), c.failure) << c.path << ": " << r.error();
    EXPECT_EQ(r.text(), c.body) << c.path;
    if (c.status >= 0) {
      EXPECT_EQ(r.status(), c.status) << c.path;
    }
    EXPECT_EQ(r.ok(), c.failure == HttpFailure::None && c.status == 200) << c.path;
    EXPECT_EQ(r.error().empty(), c.failure == HttpFailure::None) << c.path;
  }
}

TEST_F(HttpTest, CallbackRunsOnceOnTheMainThreadEvenWithoutAHandle) {
  LoopbackServer server({{"/text", Response("200 OK", "hello cat")}});
  const auto mainThread = std::this_thread::get_id();
  int calls = 0;
  std::string got;
  bool onMain = false;
  auto probe = Http::Get(server.Url("/text"));
  Http::Get(server.Url("/text"), [&](const HttpRequest& r) {
    ++calls;
    got = r.text();
    onMain = std::this_thread::get_id() == mainThread;
  });
  ASSERT_TRUE(AwaitDone({probe}));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (calls == 0 && std::chrono::steady_clock::now() < deadline) {
    MainThread::RunPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  MainThread::RunPending();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, "hello cat");
  EXPECT_TRUE(onMain);
}

TEST_F(HttpTest, OtherSchemesAreRefusedWithoutARequest) {
  LoopbackServer server({});
  int calls = 0;
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "", "127.0.0.1/x", "gopher://127.0.0.1"}) {
    requests.push_back(Http::Get(url, [&](const HttpRequest&) { ++calls; }));
  }
  // Also asynchronous, like every other answer.
  for (const auto& r : requests) EXPECT_FALSE(r->done());
  ASSERT_TRUE(AwaitDone(requests));
  for (const auto& r : requests) {
    EXPECT_EQ(r->failure(), HttpFailure::BadAddress) << r->url();
    EXPECT_EQ(r->status(), 0);
  }
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(server.connections(), 0);
}

TEST_F(HttpTest, CancelAndResetStopRequestsInFlight) {
  LoopbackServer server({{"/text", Response("200 OK", "hello cat")}});
  int calls = 0;
  auto cancelled = Http::Get(server.Url("/silent"), [&](const HttpRequest&) { ++calls; });
  cancelled->Cancel();
  EXPECT_TRUE(cancelled->done());
  EXPECT_EQ(cancelled->failure(), HttpFailure::Cancelled);

  auto dropped = Http::Get(server.Url("/silent"), [&](const HttpRequest&) { ++calls; });
  auto first = Http::Get(server.Url("/text"));
  ASSERT_TRUE(AwaitDone({first}));
  EXPECT_FALSE(dropped->done());
  ProcessState::ResetAll();  // returns: the worker is joined though a request hangs
  MainThread::RunPending();
  EXPECT_FALSE(dropped->done());

  auto after = Http::Get(server.Url("/text"));
  ASSERT_TRUE(AwaitDone({after}));
  EXPECT_TRUE(after->ok());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(cancelled->failure(), HttpFailure::Cancelled);
}
