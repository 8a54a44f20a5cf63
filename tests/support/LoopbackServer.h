/*
 * Answers requests from a table of whole responses keyed by path, inside the test's own process.
 * The constructor starts listening and then the thread, which takes connections one after another:
 * it reads up to the blank line, looks up the path, and sends the answer or keeps the socket open.
 * The destructor wakes the thread through a pipe and joins it before closing the sockets.
 */
#pragma once
// A one-thread HTTP server on 127.0.0.1 for tests of downloads.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

// `headers` sits right before the blank line, so each header in it must end with its own line
// break.
inline std::string Response(const std::string& status, const std::string& body, const std::string& headers = "") {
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
    // Run never reads this byte, so Wait keeps returning false and both its loops end.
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
      // "GET /a.png HTTP/1.1" has spaces at 3 and 10, so start is 4 and the path is the 6
      // characters "/a.png". With no space at all, npos + 1 wraps to 0 and the whole text is the
      // path.
      const size_t start = request.find(' ') + 1;
      const std::string path = request.substr(start, request.find(' ', start) - start);
      auto it = answers_.find(path);
      if (it == answers_.end()) {
        held_.push_back(fd);
        continue;
      }
      // MSG_NOSIGNAL turns a client that has already hung up into an error return instead of a
      // SIGPIPE that would end the test program.
      send(fd, it->second.data(), it->second.size(), MSG_NOSIGNAL);
      close(fd);
    }
  }

  std::map<std::string, std::string> answers_;
  int listen_ = -1;
  int port_ = 0;
  int wake_[2] = {-1, -1};
  std::vector<int> held_;
  // Counted on accept, so unanswered connections are included; atomic because the test reads it
  // while the thread runs.
  std::atomic<int> connections_{0};
  std::thread thread_;
};

