/*
 * Runs HTTP GETs on a libcurl multi handle without blocking in the frame update. A transfer starts
 * in running_, moves to ended_ when libcurl reports its end, and becomes done when poll takes it
 * from the front of that queue. The WebRequest owns the transfer while the package keeps plain
 * pointers to it, so whichever goes first must cut the link: forget for a request, the destructor
 * for the package. Nothing here locks, so requests and package belong on one thread.
 */
#include "platform/web/web.hpp"

#include <curl/curl.h>
#include <poll.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine/engine.hpp"

static_assert(LIBCURL_VERSION_NUM >= 0x075500, "libcurl 7.85 or later is needed (CURLOPT_PROTOCOLS_STR)");

namespace fl {

namespace detail {

// Lives on the heap behind the request's unique_ptr, so its address holds when the request moves;
// libcurl keeps pointers to it and to its buffer.
struct WebTransfer {
  Web* web = nullptr;  // null once its package is gone
  CURL* easy = nullptr;
  bool done = false;  // its completion has been handed out
  bool failed = false;
  std::string error;
  char buffer[CURL_ERROR_SIZE] = {};
};

}  // namespace detail

using detail::WebTransfer;

namespace {

CURLM* multi_of(void* m) { return static_cast<CURLM*>(m); }

// Claims the whole chunk as consumed: any other count makes libcurl abort the transfer with a
// write error.
std::size_t discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

void init_curl_once() {
  // A function-local static, so libcurl is initialised once and a failure is kept: every later
  // call throws the same error.
  static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (code != CURLE_OK) throw std::runtime_error(std::string("libcurl cannot start: ") + curl_easy_strerror(code));
}

// The resolve and the connection may take as long as libcurl allows (some weeks): the
// request has no time limit of its own, so a dead link is the network's to report.
constexpr long kNoConnectLimit = 2'000'000;  // seconds

bool set_options(CURL* easy, const std::string& url, WebTransfer& t) {
  bool ok = curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.buffer) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_URL, url.c_str()) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http") == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http") == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
  // Without this a 404 would end as CURLE_OK and count as a success.
  ok = ok && curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &discard) == CURLE_OK;
  // Keeps libcurl from using signals, which act on the whole process.
  ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
  // Zero would bring back libcurl's default of 300 seconds, so a large number stands in for no
  // limit. In milliseconds it is 2,000,000,000, which still fits in 32 signed bits.
  ok = ok && curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kNoConnectLimit) == CURLE_OK;
  // Each request asks the network afresh, and no idle connection outlives it.
  ok = ok && curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L) == CURLE_OK;
  // The way back from a finished easy handle to its transfer, read in collect_ended.
  ok = ok && curl_easy_setopt(easy, CURLOPT_PRIVATE, static_cast<void*>(&t)) == CURLE_OK;
  return ok;
}

void fail(WebTransfer& t, std::string why) {
  t.failed = true;
  t.error = std::move(why);
}

template <class C>
void erase_one(C& list, WebTransfer* t) {
  auto it = std::find(list.begin(), list.end(), t);
  if (it != list.end()) list.erase(it);
}

}  // namespace

// ---- WebRequest -----------------------------------------------------------

WebRequest::WebRequest() = default;
WebRequest::WebRequest(std::unique_ptr<WebTransfer> transfer) : transfer_(std::move(transfer)) {}
WebRequest::WebRequest(WebRequest&& other) noexcept = default;

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
  if (this != &other) {
    // The old transfer must leave libcurl and the package's lists before the assignment frees it.
    // `other` ends up empty, so its destructor forgets nothing.
    if (transfer_ && transfer_->web != nullptr) transfer_->web->forget(*transfer_);
    transfer_ = std::move(other.transfer_);
  }
  return *this;
}

WebRequest::~WebRequest() {
  if (transfer_ && transfer_->web != nullptr) transfer_->web->forget(*transfer_);
}

bool WebRequest::done() const { return transfer_ && transfer_->done; }

// The view points into the transfer: it is valid only while this request keeps it.
std::optional<std::string_view> WebRequest::error() const {
  if (!transfer_ || !transfer_->done || !transfer_->failed) return std::nullopt;
  return std::string_view(transfer_->error);
}

// ---- Web ------------------------------------------------------------------

Web::Web() : multi_(nullptr) {
  init_curl_once();
  multi_ = curl_multi_init();
  if (multi_ == nullptr) throw std::runtime_error("libcurl cannot make a multi handle");
  CURLM* m = multi_of(multi_);
  if (curl_multi_setopt(m, CURLMOPT_SOCKETFUNCTION, &Web::on_socket) != CURLM_OK ||
      curl_multi_setopt(m, CURLMOPT_SOCKETDATA, static_cast<void*>(this)) != CURLM_OK ||
      curl_multi_setopt(m, CURLMOPT_TIMERFUNCTION, &Web::on_timer) != CURLM_OK ||
      curl_multi_setopt(m, CURLMOPT_TIMERDATA, static_cast<void*>(this)) != CURLM_OK) {
    // A throwing constructor never reaches the destructor, so the multi handle is released here.
    curl_multi_cleanup(m);
    throw std::runtime_error("libcurl cannot watch its sockets");
  }
}

// Easy handles leave the multi handle before it is cleaned up. Clearing `web` is what keeps a
// surviving request from calling forget on a package that is gone.
Web::~Web() {
  // Requests that outlive their package end as failures; their handles go now.
  auto shut = [this](WebTransfer* t) {
    if (t->easy != nullptr) {
      curl_multi_remove_handle(multi_of(multi_), t->easy);
      curl_easy_cleanup(t->easy);
      t->easy = nullptr;
    }
    t->web = nullptr;
    if (!t->done) {
      fail(*t, "the web requests were shut down");
      t->done = true;
    }
  };
  for (WebTransfer* t : running_) shut(t);
  for (WebTransfer* t : ended_) shut(t);
  curl_multi_cleanup(multi_of(multi_));
}

WebRequest Web::get(std::string_view url) {
  auto t = std::make_unique<WebTransfer>();
  t->web = this;
  ++made_;
  ++pending_;
  const std::string address(url);  // libcurl copies it
  t->easy = curl_easy_init();
  if (t->easy == nullptr || !set_options(t->easy, address, *t) ||
      curl_multi_add_handle(multi_of(multi_), t->easy) != CURLM_OK) {
    if (t->easy != nullptr) curl_easy_cleanup(t->easy);
    t->easy = nullptr;
    fail(*t, "the web request cannot be made");
    // A request that could not start queues as already ended, so its error arrives through poll
    // like any other, never inside get.
    ended_.push_back(t.get());
  } else {
    running_.push_back(t.get());
  }
  return WebRequest(std::move(t));
}

void Web::update(Engine&) { poll(); }

// If three requests end in one drive, they become done in this call and the next two. handed_out_
// stays set until the following call, which holds settled back by one update after the last
// completion.
void Web::poll() {
  handed_out_ = false;
  if (!running_.empty()) drive();
  if (!ended_.empty()) {
    WebTransfer* t = ended_.front();
    ended_.pop_front();
    t->done = true;
    --pending_;
    handed_out_ = true;
  }
}

void Web::drive() {
  CURLM* m = multi_of(multi_);
  if (!watches_.empty()) {
    ready_.resize(watches_.size());
    for (std::size_t i = 0; i < watches_.size(); ++i) ready_[i] = {watches_[i].socket, watches_[i].events, 0};
    if (::poll(ready_.data(), ready_.size(), 0) > 0) {
      // Copied first: libcurl changes the watches as it acts on a socket.
      for (const pollfd& p : ready_) {
        if (p.revents == 0) continue;
        int mask = 0;
        // A hang-up counts as readable, so that libcurl reads the socket and finds the close
        // itself.
        if ((p.revents & (POLLIN | POLLHUP)) != 0) mask |= CURL_CSELECT_IN;
        if ((p.revents & POLLOUT) != 0) mask |= CURL_CSELECT_OUT;
        if ((p.revents & (POLLERR | POLLNVAL)) != 0) mask |= CURL_CSELECT_ERR;
        curl_multi_socket_action(m, p.fd, mask, &curl_running_);
      }
    }
  }
  if (has_deadline_ && std::chrono::steady_clock::now() >= deadline_) {
    // Cleared before the call, because libcurl may set a new deadline through on_timer during it;
    // clearing afterwards would lose that one.
    has_deadline_ = false;
    curl_multi_socket_action(m, CURL_SOCKET_TIMEOUT, 0, &curl_running_);
  }
  collect_ended();
}

// Keeps one watch per socket: a repeated call for a known socket replaces its events. The result
// must be 0, as -1 tells libcurl to fail its transfers.
int Web::on_socket(void*, int socket, int what, void* self, void*) {
  auto& watches = static_cast<Web*>(self)->watches_;
  auto it = std::find_if(watches.begin(), watches.end(), [socket](const Watch& w) { return w.socket == socket; });
  if (what == CURL_POLL_REMOVE) {
    if (it != watches.end()) watches.erase(it);
    return 0;
  }
  short events = 0;
  if (what == CURL_POLL_IN || what == CURL_POLL_INOUT) events |= POLLIN;
  if (what == CURL_POLL_OUT || what == CURL_POLL_INOUT) events |= POLLOUT;
  if (it != watches.end()) {
    it->events = events;
  } else {
    watches.push_back({socket, events});
  }
  return 0;
}

int Web::on_timer(void*, long timeout_ms, void* self) {
  Web& web = *static_cast<Web*>(self);
  // A timeout of -1 means no timer. A timeout of 0 gives a deadline of now, which the next drive
  // acts on; adding a handle sets such a timer, and that starts the transfer.
  web.has_deadline_ = timeout_ms >= 0;
  if (web.has_deadline_) web.deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  return 0;
}

void Web::collect_ended() {
  int left = 0;
  while (CURLMsg* m = curl_multi_info_read(multi_of(multi_), &left)) {
    if (m->msg != CURLMSG_DONE) continue;
    // The message dies with the handle's removal: read it first.
    CURL* easy = m->easy_handle;
    const CURLcode result = m->data.result;
    char* owner = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
    auto* t = reinterpret_cast<WebTransfer*>(owner);
    curl_multi_remove_handle(multi_of(multi_), easy);
    // The buffer holds the more detailed message but may be empty, so the general text for the
    // code is the fallback.
    if (result != CURLE_OK) fail(*t, t->buffer[0] != '\0' ? t->buffer : curl_easy_strerror(result));
    curl_easy_cleanup(easy);
    t->easy = nullptr;
    erase_one(running_, t);
    ended_.push_back(t);
  }
}

// Only sleeps: completions still need a poll afterwards. The wait is cut to libcurl's deadline, so
// with 40 ms left a request for 100 sleeps at most 40, and a deadline already passed gives 0.
void Web::wait_for_news(int milliseconds) {
  if (milliseconds <= 0 || running_.empty()) return;  // answers already in hand need no wait
  if (has_deadline_) {
    const auto until = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
    if (until.count() < milliseconds) milliseconds = until.count() < 0 ? 0 : static_cast<int>(until.count());
  }
  ready_.resize(watches_.size());
  for (std::size_t i = 0; i < watches_.size(); ++i) ready_[i] = {watches_[i].socket, watches_[i].events, 0};
  ::poll(ready_.data(), ready_.size(), milliseconds);
}

// Works at any stage, since a transfer sits in at most one of the lists. One that has ended but is
// not done still counts as pending, so it is subtracted here; poll has already subtracted a done
// one.
void Web::forget(WebTransfer& t) {
  if (t.easy != nullptr) {
    curl_multi_remove_handle(multi_of(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }
  erase_one(running_, &t);
  erase_one(ended_, &t);
  if (!t.done) --pending_;
  t.web = nullptr;
}

Web& web_package(const Engine& engine) {
  Web* web = engine.find_package<Web>();
  if (web == nullptr) throw MissingReference("web package", Missing::not_set);
  return *web;
}

}  // namespace fl
