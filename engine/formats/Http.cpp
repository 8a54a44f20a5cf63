#include "engine/formats/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <mutex>
#include <thread>
#include <type_traits>

#include "engine/base/MainThread.h"
#include "engine/base/ProcessState.h"

namespace engine {
namespace {
// libcurl, and the dozens of libraries it brings (TLS, Kerberos, LDAP,
// SSH...), load with the first request rather than with the game: a launch
// that fetches nothing does not pay for them.
struct CurlLibrary {
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&::curl_multi_wakeup) multi_wakeup = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_perform) multi_perform = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;
  decltype(&::curl_multi_poll) multi_poll = nullptr;
  std::string error;  // why it is not there; empty when loaded
};

const CurlLibrary& Curl() {
  static const CurlLibrary lib = [] {
    CurlLibrary c;
    void* h = nullptr;
    for (const char* name : {"libcurl.so.4", "libcurl-gnutls.so.4"})
      if ((h = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!h) {
      const char* why = dlerror();
      c.error = std::string("libcurl could not be loaded: ") + (why ? why : "not found");
      return c;
    }
    auto find = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(h, name));
      if (!fn && c.error.empty()) c.error = std::string("libcurl has no ") + name;
    };
    find(c.global_init, "curl_global_init");
    find(c.easy_init, "curl_easy_init");
    find(c.easy_cleanup, "curl_easy_cleanup");
    find(c.easy_setopt, "curl_easy_setopt");
    find(c.easy_getinfo, "curl_easy_getinfo");
    find(c.easy_strerror, "curl_easy_strerror");
    find(c.multi_init, "curl_multi_init");
    find(c.multi_cleanup, "curl_multi_cleanup");
    find(c.multi_wakeup, "curl_multi_wakeup");
    find(c.multi_add_handle, "curl_multi_add_handle");
    find(c.multi_remove_handle, "curl_multi_remove_handle");
    find(c.multi_perform, "curl_multi_perform");
    find(c.multi_info_read, "curl_multi_info_read");
    find(c.multi_poll, "curl_multi_poll");
    if (c.error.empty()) c.global_init(CURL_GLOBAL_DEFAULT);
    return c;
  }();
  return lib;
}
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

// One thread drives every transfer through a curl multi handle, so a
// server that never answers holds up nothing but its own request.
class HttpWorker {
 public:
  static HttpWorker& Instance() {
    static HttpWorker worker;
    return worker;
  }

  ~HttpWorker() { Stop(); }

  void Start(std::shared_ptr<HttpRequest> request, const HttpOptions& options) {
    if (!AllowedScheme(request->url())) {
      HttpRequest::Outcome o;
      o.failure = HttpFailure::BadAddress;
      o.error = "only http and https addresses are allowed: " + request->url();
      Deliver(std::move(request), std::move(o), generation_.load());
      return;
    }
    std::lock_guard lock(mutex_);
    if (!loadError_.empty()) {
      HttpRequest::Outcome o;
      o.failure = HttpFailure::Network;
      o.error = loadError_;
      Deliver(std::move(request), std::move(o), generation_.load());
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
    } else if (multi_) {
      Curl().multi_wakeup(multi_);
    }
  }

  // Stops and joins the thread; requests in flight are dropped, and any
  // result already posted is ignored when it arrives.
  void Stop() {
    std::vector<std::unique_ptr<Job>> dropped;
    {
      std::lock_guard lock(mutex_);
      ++generation_;
      if (!thread_.joinable()) return;
      stop_ = true;
      if (multi_) Curl().multi_wakeup(multi_);
    }
    thread_.join();
    std::lock_guard lock(mutex_);
    if (multi_) Curl().multi_cleanup(multi_);
    multi_ = nullptr;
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
    CURL* easy = nullptr;
    std::vector<uint8_t> body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
    ~Job() {
      if (easy) Curl().easy_cleanup(easy);
    }
  };

  static bool AllowedScheme(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
  }

  static size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* job = static_cast<Job*>(user);
    const size_t n = size * count;
    if (job->body.size() + n > job->options.maxBytes) {
      job->tooLarge = true;
      return 0;  // aborts the transfer
    }
    job->body.insert(job->body.end(), data, data + n);
    return n;
  }

  static void Deliver(std::shared_ptr<HttpRequest> request, HttpRequest::Outcome outcome, uint64_t generation) {
    MainThread::Post([request = std::move(request), outcome = std::move(outcome), generation]() mutable {
      if (generation != Instance().generation_.load()) return;  // posted before a process reset
      request->Complete(std::move(outcome));
    });
  }

  bool Begin(Job& job) {
    CURL* e = Curl().easy_init();
    if (!e) return false;
    job.easy = e;
    const long timeoutMs = static_cast<long>(std::max<int64_t>(1, job.options.timeout.count()));
    Curl().easy_setopt(e, CURLOPT_URL, job.request->url().c_str());
    Curl().easy_setopt(e, CURLOPT_PRIVATE, &job);
    Curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, job.options.maxRedirects)));
    Curl().easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    Curl().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Refuses early when the announced length is over the limit; Write
    // catches bodies that do not announce one.
    const size_t announced = std::min<size_t>(job.options.maxBytes, INT64_MAX);
    Curl().easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(announced));
    Curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpWorker::Write);
    Curl().easy_setopt(e, CURLOPT_WRITEDATA, &job);
    Curl().easy_setopt(e, CURLOPT_ERRORBUFFER, job.errorText);
    return Curl().multi_add_handle(multi_, e) == CURLM_OK;
  }

  static HttpRequest::Outcome Finish(Job& job, CURLcode code) {
    HttpRequest::Outcome o;
    long status = 0;
    Curl().easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
    o.status = static_cast<int>(status);
    if (code == CURLE_OK) {
      o.body = std::move(job.body);
      return o;
    }
    if (job.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      o.failure = HttpFailure::TooLarge;
      o.error = "body larger than " + std::to_string(job.options.maxBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      o.failure = HttpFailure::TimedOut;
      o.error = "timed out after " + std::to_string(job.options.timeout.count()) + " ms";
    } else {
      o.failure = HttpFailure::Network;
      o.error = job.errorText[0] ? job.errorText : Curl().easy_strerror(code);
    }
    return o;
  }

  // The library loads here, on the worker, so the first request costs the
  // frame that makes it nothing; a library that is not there fails every
  // request, now and later.
  bool Open() {
    const CurlLibrary& curl = Curl();
    std::lock_guard lock(mutex_);
    if (curl.error.empty() && (multi_ = curl.multi_init())) return true;
    loadError_ = curl.error.empty() ? "libcurl could not make a transfer handle" : curl.error;
    for (auto& job : incoming_) {
      HttpRequest::Outcome o;
      o.failure = HttpFailure::Network;
      o.error = loadError_;
      Deliver(std::move(job->request), std::move(o), job->generation);
    }
    incoming_.clear();
    return false;
  }

  void Run() {
    if (!Open()) return;
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (stop_) break;
        for (auto& job : incoming_) {
          if (job->cancelled->load()) continue;
          if (!Begin(*job)) {
            HttpRequest::Outcome o;
            o.failure = HttpFailure::Network;
            o.error = "could not start the request";
            Deliver(std::move(job->request), std::move(o), job->generation);
            continue;
          }
          active_.push_back(std::move(job));
        }
        incoming_.clear();
      }
      int running = 0;
      Curl().multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* msg = Curl().multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Job* job = nullptr;
        Curl().easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &job);
        const CURLcode code = msg->data.result;
        if (!job->cancelled->load()) Deliver(job->request, Finish(*job, code), job->generation);
        Drop(job);
      }
      // Cancelled transfers are dropped without an answer.
      for (size_t i = 0; i < active_.size();) {
        if (active_[i]->cancelled->load()) {
          Drop(active_[i].get());
        } else {
          ++i;
        }
      }
      Curl().multi_poll(multi_, nullptr, 0, 100, nullptr);
    }
    for (auto& job : active_) Curl().multi_remove_handle(multi_, job->easy);
  }

  void Drop(Job* job) {
    Curl().multi_remove_handle(multi_, job->easy);
    auto it = std::find_if(active_.begin(), active_.end(), [job](const auto& j) { return j.get() == job; });
    if (it == active_.end()) return;
    // The request is released on the main thread, with whatever its callback holds.
    MainThread::Post([request = std::move((*it)->request)] {});
    active_.erase(it);
  }

  std::mutex mutex_;
  std::thread thread_;
  CURLM* multi_ = nullptr;  // guarded by mutex_; set by the worker
  bool stop_ = false;
  std::string loadError_;  // guarded by mutex_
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
