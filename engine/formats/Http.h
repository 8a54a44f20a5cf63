#pragma once
// Small downloads over HTTP(S): text documents, pictures, songs.
//
// Each request runs in a fetcher process of its own (purrnova-fetch, which
// alone loads libcurl), watched by one worker thread; the result is handed
// back on the main thread (through MainThread), where the request turns
// done and the completion callback runs. A routine can instead poll done():
//
//   auto request = Http::Get(url);
//   ... later, each frame: if (request->done()) { use request->text(); }
//
// A request fails (failure() != None, error() says why) on a bad address,
// a network error, its time-out, a body over its size limit, or Cancel().
// An answer with any HTTP status is not a failure: a 404 page arrives as
// status 404 with its body; ok() is the "2xx and no failure" test.
// Process reset stops the worker and drops requests in flight (they never
// turn done); so does Http::Shutdown(), which a program calls before it
// returns from main.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HttpFailure {
  None,
  BadAddress,  // not an http:// or https:// address; nothing was sent
  Network,     // connection, name lookup, protocol, too many redirects
  TimedOut,
  TooLarge,    // the body is over the size limit; it was not kept
  Cancelled,
};

struct HttpOptions {
  std::chrono::milliseconds timeout{10000};  // the whole request, redirects included
  size_t maxBytes = 8 * 1024 * 1024;
  int maxRedirects = 5;
};

// The state of one request. Read it on the main thread only.
class HttpRequest {
 public:
  using Callback = std::function<void(const HttpRequest&)>;

  const std::string& url() const { return url_; }
  bool done() const { return done_; }
  // HTTP status of the (last) answer; 0 when none arrived.
  int status() const { return status_; }
  const std::vector<uint8_t>& body() const { return body_; }
  std::string text() const { return std::string(body_.begin(), body_.end()); }
  HttpFailure failure() const { return failure_; }
  const std::string& error() const { return error_; }
  bool ok() const { return done_ && failure_ == HttpFailure::None && status_ >= 200 && status_ < 300; }

  // Stops the request: it turns done at once with failure Cancelled and its
  // callback is not called. No effect on a request that is done.
  void Cancel();

  HttpRequest(std::string url, Callback onDone);  // made by Http::Get

 private:
  friend class HttpWorker;
  struct Outcome {
    int status = 0;
    std::vector<uint8_t> body;
    HttpFailure failure = HttpFailure::None;
    std::string error;
  };
  void Complete(Outcome outcome);

  std::string url_;
  Callback onDone_;
  bool done_ = false;
  int status_ = 0;
  std::vector<uint8_t> body_;
  HttpFailure failure_ = HttpFailure::None;
  std::string error_;
  // Shared with the worker, which drops the transfer when it is set.
  std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
};

class Http {
 public:
  // Starts a GET (main thread). The callback, when given, runs on the main
  // thread once the request is done (not after Cancel). The returned handle
  // may be dropped: the request still completes and calls back.
  static std::shared_ptr<HttpRequest> Get(std::string_view url, HttpRequest::Callback onDone = {},
                                          const HttpOptions& options = {});

  // Stops the worker and waits for it, requests in flight dropped and
  // their fetcher processes stopped.
  static void Shutdown();
};

}  // namespace engine
