/*
 * Checks that a GAPI component initialises the advert package itself and turns gains of focus into
 * app-open requests. The fixture therefore brings no adverts of its own and adds a package that is
 * still uninitialised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/gapi.hpp"
#include "ads/shop_fixture.hpp"

namespace fl::test {
namespace {

struct GapiTest : ::testing::Test, ShopFixture {
  GapiTest() : ShopFixture(/*with_ads=*/false) {
    auto package = std::make_unique<SimulatedAds>(engine);  // not initialised: that is GAPI's job
    // Taken before the move, which leaves the unique_ptr empty; the engine owns the package from
    // then on.
    ads = package.get();
    engine.add_package(std::move(package));
  }
};

TEST_F(GapiTest, InitialisesBeforeItsFirstFrameAndAsksForAnAppOpenAdvertOnEachGainOfFocus) {
  add<GAPI>(building->add_object("GAPI", nullptr, true));
  engine.adopt_scene(std::move(building));
  EXPECT_FALSE(ads->initialised());
  frames(3);
  EXPECT_TRUE(ads->initialised());
  engine.set_focus(false);
  engine.set_focus(true);
  // A second gain with no loss between still counts, giving two app-open requests after the one
  // initialise.
  engine.set_focus(true);
  frames(2);
  std::vector<AdRequest> made;
  for (const AdRecord& r : ads->requests()) made.push_back(r.kind);
  EXPECT_EQ(made, (std::vector<AdRequest>{AdRequest::initialise, AdRequest::app_open, AdRequest::app_open}));
  EXPECT_EQ(ads->app_opens_shown(), 2U);
}

}  // namespace
}  // namespace fl::test
