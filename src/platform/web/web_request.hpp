#pragma once
// One GET request in flight, owned by whoever made it (usually a routine's
// frame). Destroying it cancels the transfer and frees it at once, so a
// routine that ends with its component leaves nothing behind and nothing is
// called back into what is gone. Move-only.
//
//   WebRequest request = web_package(engine()).get(address);
//   co_await wait_until(request);          // real time: it completes while the time scale is 0
//   if (request.error()) ...                // present for every failure

#include <memory>
#include <optional>
#include <string_view>

namespace fl {

namespace detail {
struct WebTransfer;
}

class WebRequest {
 public:
  WebRequest();
  ~WebRequest();
  WebRequest(WebRequest&& other) noexcept;
  WebRequest& operator=(WebRequest&& other) noexcept;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // True once a frame's update of the web package has seen the request end, either way.
  // An empty request (default-made or moved from) is never done.
  bool done() const;
  // Why it failed, once done: no connection, an answer that cannot be processed, or an
  // HTTP error status (400 and above). Absent while in flight and after a success.
  std::optional<std::string_view> error() const;

 private:
  friend class Web;
  explicit WebRequest(std::unique_ptr<detail::WebTransfer> transfer);
  std::unique_ptr<detail::WebTransfer> transfer_;
};

}  // namespace fl
