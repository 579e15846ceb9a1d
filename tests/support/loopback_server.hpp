#pragma once
// An HTTP server on the loopback interface for web request tests, on a port of its
// own (cpp-httplib): "/ok" 200, "/missing" 404, "/broken" 500, "/moved" 302 to
// "/missing", "/slow/STATUS/MS" STATUS after MS milliseconds. The servers that
// answer with no HTTP at all are in raw_server.hpp.

#include <httplib.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/raw_server.hpp"

namespace fl::test {

class LoopbackServer {
 public:
  LoopbackServer() {
    server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("fine", "text/plain"); });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server_.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/missing"); });
    server_.Get(R"(/slow/(\d+)/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(req.matches[2].str())));
      res.status = std::stoi(req.matches[1].str());
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the loopback server cannot bind");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the listening thread runs would hang.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    server_.stop();
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace fl::test
