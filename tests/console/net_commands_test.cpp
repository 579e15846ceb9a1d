// The web commands on a scene with one internet probe, against loopback servers.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "ads/probe_address.hpp"
#include "console/console.hpp"
#include "game/register_all.hpp"
#include "platform/ads/simulated_ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/scene_files/scene_loader.hpp"
#include "support/loopback_server.hpp"
#include "support/rig.hpp"

namespace fl::console {
// Declared outside the unnamed namespace below: inside it the name would have internal linkage and
// could not refer to the module's own definition.
void net_module(Console& console);

namespace {

struct NetCommandsTest : ::testing::Test, fl::test::Rig {
  fl::test::LoopbackServer http;

  NetCommandsTest() { register_all_components(); }
  // The address is static and outlives the fixture, so the default is put back; otherwise a later
  // test could ask a loopback server that is gone.
  ~NetCommandsTest() override { ProbeAddress::url = std::string(kDefaultProbeAddress); }

  // Runs `script` on a scene whose probe asks `url`; gives the status and what went to stderr.
  std::pair<int, std::string> run(const std::string& url, const std::string& script) {
    Options options;
    options.script = true;
    options.probe_url = url;
    Console console(options);
    net_module(console);
    std::ostringstream out;
    std::ostringstream err;
    console.set_output(out, err);
    auto ads = std::make_unique<SimulatedAds>(engine);
    // Has to come before the move below, which leaves `ads` null.
    ads->initialise();
    engine.add_package(std::move(ads));
    console.attach(engine, &clock);
    engine.adopt_scene(load_scene(R"({"objects": [
        {"path": "Net", "components": [{"type": "AD_CHecknet", "fields": {"UINet": "Offline"}}]},
        {"path": "Offline", "active": false}
      ]})",
                                  "net.json", "Net", 0));
    std::istringstream in(script);
    const int status = console.run_script(in, "net.script");
    return {status, err.str()};
  }
};

TEST_F(NetCommandsTest, SettleRunsFramesUntilTheProbeHasActedAtAStepOfZero) {
  // At step 0 frames still run but no game time passes, so the probe's answer has to be handled by
  // frames alone. The game time checked at the end is still 0.
  const auto [status, err] = run(http.url("/ok"), R"(step 0
net settle
expect log Internet_OK 1
expect requests 1
expect timescale 1
expect active Offline no
)");
  EXPECT_EQ(status, 0) << err;
  EXPECT_EQ(engine.time().game_time(), 0.0);
}

TEST_F(NetCommandsTest, SettleGivesUpAfterTenSecondsWithRequestsInFlight) {
  fl::test::RawServer silent(fl::test::RawServer::Reply::silent);
  const auto [status, err] = run(silent.url(), "net settle\nexpect requests 0\n");
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("net.script:1: expectation failed: net settle\n  found: 1 web request still in flight after 10 s"),
            std::string::npos)
      << err;
}

}  // namespace
}  // namespace fl::console
