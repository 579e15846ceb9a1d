#pragma once
// The engine's web requests: plain HTTP GETs on libcurl's multi interface,
// driven by the package update of each frame and never blocking a frame (names
// resolve on libcurl's resolver threads).
//
// What a request does, and does not:
// - GET over http:// only: no other protocol is allowed and redirects are not followed;
// - no headers of our own, the answer's body thrown away as it arrives;
// - no time limit of our own: a server that never answers leaves the request in flight;
// - an HTTP status of 400 and above is a failure, like no connection or a broken answer.
//
// Cost. A frame with nothing in flight costs a test of one list. With requests in
// flight, libcurl says which sockets it waits on and when it wants to run again; the
// update asks the system once whether any of those sockets is ready, and hands libcurl
// only the sockets that are and a deadline that has passed.
//
// Completion order. The update that sees requests end hands out one completion per
// frame, the earliest first, so the routines waiting on them resume (in the following
// frames) in the order their requests ended, whatever order they were started in.

#include <poll.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/engine/package.hpp"
#include "platform/web/web_request.hpp"

namespace fl {

class Engine;

class Web final : public Package {
 public:
  Web();
  ~Web() override;
  Web(const Web&) = delete;
  Web& operator=(const Web&) = delete;

  // Starts a GET of `url`; whatever is wrong with the address is reported as the
  // request's error when it completes, like any other failure.
  WebRequest get(std::string_view url);

  void update(Engine& engine) override;
  // The update's work, for code that has no engine at hand.
  void poll();
  // Sleeps until a request in flight has news or `milliseconds` have passed: for a
  // caller that has nothing to do but wait for answers.
  void wait_for_news(int milliseconds);

  // Requests made and not yet done (their completion may be waiting for a frame).
  std::size_t in_flight() const { return pending_; }
  // Requests made since this package was created.
  std::uint64_t requests_made() const { return made_; }
  // True when nothing is in flight and no completion was handed out by the latest
  // update: every routine that waited on a request has resumed by then.
  bool settled() const { return pending_ == 0 && !handed_out_; }

 private:
  friend class WebRequest;
  struct Watch {
    int socket;
    short events;  // poll(2) events libcurl waits for
  };

  void forget(detail::WebTransfer& transfer);
  void drive();
  void collect_ended();
  // libcurl's socket and timer callbacks (CURL* and CURLM* are void* to its users).
  static int on_socket(void* easy, int socket, int what, void* web, void* socket_data);
  static int on_timer(void* multi, long timeout_ms, void* web);

  void* multi_;  // CURLM*
  std::vector<Watch> watches_;
  std::vector<pollfd> ready_;  // reused by every update: no allocation once warm
  std::chrono::steady_clock::time_point deadline_{};
  bool has_deadline_ = false;
  std::vector<detail::WebTransfer*> running_;
  std::deque<detail::WebTransfer*> ended_;  // ended, their completion not handed out yet
  std::size_t pending_ = 0;
  std::uint64_t made_ = 0;
  int curl_running_ = 0;
  bool handed_out_ = false;
};

// The web package installed into the engine. With none installed it raises a missing
// reference, which the engine logs at the calling component's boundary.
Web& web_package(const Engine& engine);

}  // namespace fl
