#pragma once
// Plain TCP servers on the loopback interface for web request tests and benchmarks,
// each on a port of its own: RawServer reads a request and then resets the
// connection, answers with something that is not HTTP, or stays silent until the
// server goes; refused_port() gives a port nothing listens on.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fl::test {

namespace detail {
inline sockaddr_in loopback(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
  return a;
}
inline int listening_socket(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = loopback(0);
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 8) != 0) {
    throw std::runtime_error("a loopback socket cannot listen");
  }
  socklen_t n = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
  port = ntohs(a.sin_port);
  return fd;
}
}  // namespace detail

// A port on the loopback interface that refuses connections (it was free a moment ago).
inline int refused_port() {
  int port = 0;
  close(detail::listening_socket(port));
  return port;
}

class RawServer {
 public:
  enum class Reply { reset, not_http, silent };

  explicit RawServer(Reply reply) : reply_(reply), listener_(detail::listening_socket(port_)) {
    thread_ = std::thread([this] { serve(); });
  }
  ~RawServer() {
    stop_ = true;
    thread_.join();
    for (int fd : open_) close(fd);
    close(listener_);
  }
  RawServer(const RawServer&) = delete;
  RawServer& operator=(const RawServer&) = delete;

  std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Requests read so far, and silent connections that the client has closed.
  int requests() const { return requests_; }
  int closed_by_client() const { return closed_; }

 private:
  void serve() {
    while (!stop_) {
      std::vector<pollfd> fds{{listener_, POLLIN, 0}};
      for (int fd : open_) fds.push_back({fd, POLLIN, 0});
      if (poll(fds.data(), fds.size(), 10) <= 0) continue;
      if ((fds[0].revents & POLLIN) != 0) answer(accept(listener_, nullptr, nullptr));
      for (std::size_t i = 1; i < fds.size(); ++i) {
        if ((fds[i].revents & (POLLIN | POLLHUP)) == 0) continue;
        char c;
        if (recv(fds[i].fd, &c, 1, 0) <= 0) {  // the client has gone
          ++closed_;
          close(fds[i].fd);
          std::erase(open_, fds[i].fd);
        }
      }
    }
  }

  void answer(int fd) {
    if (fd < 0) return;
    std::string got;
    char buffer[1024];
    while (got.find("\r\n\r\n") == std::string::npos) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 1000) <= 0) break;
      const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      got.append(buffer, static_cast<std::size_t>(n));
    }
    ++requests_;
    switch (reply_) {
      case Reply::reset: {
        linger l{1, 0};  // closing with a zero linger sends a reset
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
        close(fd);
        break;
      }
      case Reply::not_http: {
        const std::string text = "THIS IS NOT AN ANSWER\r\n\r\n";
        send(fd, text.data(), text.size(), MSG_NOSIGNAL);
        close(fd);
        break;
      }
      case Reply::silent:
        open_.push_back(fd);
        break;
    }
  }

  Reply reply_;
  int port_ = 0;
  int listener_;
  std::vector<int> open_;  // touched by the serving thread only, until it is joined
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::atomic<int> closed_{0};
  std::thread thread_;
};

}  // namespace fl::test
