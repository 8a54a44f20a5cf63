/*
 * Sends requests through Http::Get to a loopback server and checks what they report: body, status,
 * kind of failure and number of callbacks. Results arrive through the main thread's queue, so a
 * test pumps it, usually with AwaitDone, before it reads a result; a cancelled request is the
 * exception, being done at once. Each test starts its own server and ends with
 * ProcessState::ResetAll. The checks on loaded libraries and on child processes read /proc, so
 * they need Linux.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/MainThread.h"
#include "engine/base/ProcessState.h"
#include "engine/formats/Http.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;

namespace {

// Runs the main thread's queue until every request is done (bounded).
bool AwaitDone(const std::vector<std::shared_ptr<HttpRequest>>& requests) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    // Pumped before the check, since a request turns done through this queue; sleeping alone would
    // never finish the wait. An empty list returns true on the first pass.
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
  // A proxy set in the environment could otherwise be asked for the loopback address. The last
  // argument overwrites a value already there.
  void SetUp() override { setenv("no_proxy", "127.0.0.1", 1); }
  void TearDown() override { ProcessState::ResetAll(); }  // joins the worker before the server goes

  // The default time-out of 5 s stays below AwaitDone's 10 s, so a hung request shows up as
  // TimedOut and not as a failed wait.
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
  // /big-streamed carries no Content-Length, so its size shows only as the bytes arrive, and
  // closing the connection marks its end. /silent is not in the table; its case below expects a
  // time-out.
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
    // -1 leaves the status unchecked, for cases that end in a failure.
    int status;
    std::string body;
  };
  // The size limit is inclusive: 1024 bytes pass under a limit of 1024, 4096 do not. A 404 is an
  // answer, not a failure, and keeps its body. /loop points at itself, so it runs past its limit
  // of 2 redirects. A redirect to another scheme counts as Network, while BadAddress is for an
  // address refused at the start.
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
  // Pushed in the order of the cases, so index i below pairs a request with its case.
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
    // For /missing the failure is None and yet ok() is false, because the status is 404.
    EXPECT_EQ(r.ok(), c.failure == HttpFailure::None && c.status == 200) << c.path;
    EXPECT_EQ(r.error().empty(), c.failure == HttpFailure::None) << c.path;
  }
  // The transfers ran in fetcher processes: the network libraries never
  // loaded into this one.
  std::ifstream maps("/proc/self/maps");
  // Read after the transfers, so a library they had loaded and left mapped would be listed. The
  // extra parentheses keep this from being parsed as a function declaration.
  const std::string mapped((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
  EXPECT_EQ(mapped.find("libcurl"), std::string::npos);
}

TEST_F(HttpTest, CallbackRunsOnceOnTheMainThreadEvenWithoutAHandle) {
  LoopbackServer server({{"/text", Response("200 OK", "hello cat")}});
  const auto mainThread = std::this_thread::get_id();
  int calls = 0;
  std::string got;
  bool onMain = false;
  // Gives AwaitDone a handle to wait on, as the next request's handle is thrown away. The two may
  // finish in either order, hence the separate loop on calls.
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
  // One more pump, so that a callback queued twice would show up in the count.
  MainThread::RunPending();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, "hello cat");
  EXPECT_TRUE(onMain);
}

TEST_F(HttpTest, OtherSchemesAreRefusedWithoutARequest) {
  // Serves nothing; it is here for its connection count, which must stay at zero.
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
  // Takes effect without pumping the queue: done() is true on the next line.
  cancelled->Cancel();
  EXPECT_TRUE(cancelled->done());
  EXPECT_EQ(cancelled->failure(), HttpFailure::Cancelled);

  auto dropped = Http::Get(server.Url("/silent"), [&](const HttpRequest&) { ++calls; });
  // Its completion shows the worker is running while the request before it still hangs.
  auto first = Http::Get(server.Url("/text"));
  ASSERT_TRUE(AwaitDone({first}));
  EXPECT_FALSE(dropped->done());
  ProcessState::ResetAll();  // returns: the worker is joined though a request hangs
  MainThread::RunPending();
  // A reset drops the request without completing it, so neither done() nor its callback follows.
  EXPECT_FALSE(dropped->done());

  // Requests work again after a reset, with no set-up call in between.
  auto after = Http::Get(server.Url("/text"));
  ASSERT_TRUE(AwaitDone({after}));
  EXPECT_TRUE(after->ok());
  // Checked last, after several pumps, so a late callback from either stopped request would be
  // counted.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(cancelled->failure(), HttpFailure::Cancelled);
}

namespace {
// This process's children (from every thread's list), by pid.
std::vector<pid_t> Children() {
  std::vector<pid_t> out;
  std::error_code ec;
  // Linux lists children under the thread that spawned them, so reading the main thread's list
  // alone would miss those of a worker.
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
    std::ifstream f(task.path() / "children");
    for (pid_t pid; f >> pid;) out.push_back(pid);
  }
  return out;
}
}  // namespace

TEST_F(HttpTest, AFetcherStuckPastItsOwnTimeOutIsStoppedAndReaped) {
  LoopbackServer server({});
  // Long enough that the fetcher, which keeps the time-out itself, is frozen
  // well before it could give up and exit on its own, however busy the
  // machine: stopped while exiting, a sanitizer build's leak check would fail.
  auto request = Http::Get(server.Url("/silent"), {}, Options(1024, 1500));
  // Stays -1 if none is found. The ASSERT_GT below must stop the test then, as kill with pid -1
  // signals every process it may reach.
  pid_t fetcher = -1;
  for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
       fetcher < 0 && std::chrono::steady_clock::now() < until;) {
    // Only once it runs the fetcher: stopped between its spawn and its exec,
    // it would hold the spawning thread too.
    for (pid_t kid : Children()) {
      std::ifstream comm("/proc/" + std::to_string(kid) + "/comm");
      std::string name;
      if (std::getline(comm, name) && name == "purrnova-fetch") fetcher = kid;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_GT(fetcher, 0);
  // SIGSTOP cannot be caught or ignored, so the fetcher can no longer keep its own time-out and
  // the answer has to come from this process.
  ASSERT_EQ(::kill(fetcher, SIGSTOP), 0);

  ASSERT_TRUE(AwaitDone({request}));
  EXPECT_EQ(request->failure(), HttpFailure::TimedOut) << request->error();
  EXPECT_NE(request->error().find("timed out after 1500 ms"), std::string::npos) << request->error();
  // Killed and waited for: no zombie left behind.
  EXPECT_TRUE(Children().empty());
  // Signal 0 only tests whether the pid exists. A zombie would still count as existing, so an
  // error here means it was reaped.
  EXPECT_NE(::kill(fetcher, 0), 0);
}
