// purrnova-fetch: runs one of the game's downloads and exits.
//
//   purrnova-fetch <timeout ms> <max body bytes> <max redirects> <url>
//
// The game starts one for each request (engine/formats/Http.cpp) and reads
// the outcome from standard output (HttpWire.h). Keeping libcurl and the
// TLS, Kerberos, LDAP and SSH libraries it brings in a process of its own
// keeps their ~8 MiB out of the game, which could not let them go once
// loaded (libcrypto stays loaded for good).
#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/formats/HttpWire.h"

namespace {
using engine::HttpFailure;
using engine::httpwire::Answer;

std::optional<uint64_t> Number(const char* text) {
  if (!text || *text < '0' || *text > '9') return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text, &end, 10);
  if (errno != 0 || *end != '\0') return std::nullopt;
  return v;
}

struct Body {
  std::vector<uint8_t> bytes;
  size_t limit = 0;
  bool tooLarge = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  const size_t n = size * count;
  if (body->bytes.size() + n > body->limit) {
    body->tooLarge = true;
    return 0;  // aborts the transfer
  }
  body->bytes.insert(body->bytes.end(), data, data + n);
  return n;
}

Answer Fetch(const char* url, uint64_t timeoutMs, size_t maxBytes, long maxRedirects) {
  Answer a;
  CURL* e = curl_easy_init();
  if (!e) {
    a.failure = HttpFailure::Network;
    a.error = "libcurl could not make a transfer handle";
    return a;
  }
  Body body;
  body.limit = maxBytes;
  char errorText[CURL_ERROR_SIZE] = {};
  const long timeout = static_cast<long>(std::max<uint64_t>(1, std::min<uint64_t>(timeoutMs, INT32_MAX)));
  curl_easy_setopt(e, CURLOPT_URL, url);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, maxRedirects);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeout);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeout);
  // Refuses early when the announced length is over the limit; Write
  // catches bodies that do not announce one.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<size_t>(maxBytes, INT64_MAX)));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Write);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
  const CURLcode code = curl_easy_perform(e);
  long status = 0;
  curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
  a.status = static_cast<int>(status);
  if (code == CURLE_OK) {
    a.body = std::move(body.bytes);
  } else if (body.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    a.failure = HttpFailure::TooLarge;
    a.error = "body larger than " + std::to_string(maxBytes) + " bytes";
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    a.failure = HttpFailure::TimedOut;
    a.error = "timed out after " + std::to_string(timeoutMs) + " ms";
  } else {
    a.failure = HttpFailure::Network;
    a.error = errorText[0] ? errorText : curl_easy_strerror(code);
  }
  curl_easy_cleanup(e);
  return a;
}

bool WriteAll(const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  const auto timeout = argc == 5 ? Number(argv[1]) : std::nullopt;
  const auto maxBytes = argc == 5 ? Number(argv[2]) : std::nullopt;
  const auto maxRedirects = argc == 5 ? Number(argv[3]) : std::nullopt;
  if (!timeout || !maxBytes || !maxRedirects || *maxBytes > SIZE_MAX || *maxRedirects > 1000) {
    std::fputs("usage: purrnova-fetch <timeout ms> <max body bytes> <max redirects> <url>\n", stderr);
    return 2;
  }
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    Answer a;
    a.failure = HttpFailure::Network;
    a.error = "libcurl could not start";
    return WriteAll(engine::httpwire::Encode(a)) ? 0 : 1;
  }
  const Answer a = Fetch(argv[4], *timeout, static_cast<size_t>(*maxBytes), static_cast<long>(*maxRedirects));
  const bool written = WriteAll(engine::httpwire::Encode(a));
  curl_global_cleanup();
  return written ? 0 : 1;
}
