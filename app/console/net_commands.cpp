// The web commands: the engine's web requests, as the internet probes make them.
//
//   net settle            one frame, then frames until no request is in flight and every
//                         routine that waited on one has acted on its answer; after 10 s of
//                         waiting it gives up
//   expect requests N     N probe requests made since the run started
//
// The module installs the web package when the engine is built, with the probe address of
// --probe-url (plain http:// only: main refuses anything else before the store opens).

#include <chrono>
#include <memory>
#include <string>

#include "ads/probe_address.hpp"
#include "console/console.hpp"
#include "platform/engine/engine.hpp"
#include "platform/web/web.hpp"

namespace fl::console {

namespace {

constexpr auto kSettleLimit = std::chrono::seconds(10);  // wall-clock time
constexpr int kNewsWaitMs = 5;                           // between frames while answers are awaited

Web& installed(const Console& console) {
  auto* web = console.engine().find_package<Web>();
  if (web == nullptr) throw CommandFailed("no web package is installed");
  return *web;
}

std::string requests_text(std::size_t n) { return std::to_string(n) + (n == 1 ? " web request" : " web requests"); }

void net_command(Console& console, const Args& args) {
  args.need(1);
  args.choice(0, {"settle"});
  Web& web = installed(console);
  const auto give_up = std::chrono::steady_clock::now() + kSettleLimit;
  // One frame at least: a scene loaded just now makes its requests in its first frame.
  console.run_frames(1);
  while (!web.settled()) {
    if (std::chrono::steady_clock::now() >= give_up) {
      throw ExpectationFailed(requests_text(web.in_flight()) + " still in flight after 10 s");
    }
    web.wait_for_news(kNewsWaitMs);
    console.run_frames(1);
  }
}

void expect_requests(Console& console, const Args& args) {
  args.need(1);
  const std::uint64_t expected = args.count(0);
  const std::uint64_t made = installed(console).requests_made();
  if (made != expected) throw ExpectationFailed(std::to_string(made) + " probe requests made");
}

}  // namespace

void net_module(Console& console) {
  console.add_command("net", "net settle", net_command);
  console.add_expectation("requests", "expect requests N", expect_requests);
  console.on_engine_built([](Engine& engine, const Options& options) {
    if (!options.probe_url.empty()) {
      if (!is_plain_http(options.probe_url)) throw std::runtime_error(refused_probe_address(options.probe_url));
      ProbeAddress::url = options.probe_url;
    }
    engine.add_package(std::make_unique<Web>());
  });
}

}  // namespace fl::console
