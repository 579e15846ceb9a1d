// The ads commands: how the simulated ads package serves, what it shows and
// what it has been asked for.
//
//   ads                                      what is shown, and every request so far
//   ads video complete|closed|failed|unavailable   how the next rewarded videos end
//   ads allowed yes|no                       whether adverts may be shown at all
//   expect ad REQUEST N                      that kind of request made N times since the start
//   expect ad-shown banner|mrec yes|no

#include <memory>
#include <ostream>
#include <string>

#include "console/console.hpp"
#include "platform/ads/simulated_ads.hpp"
#include "platform/engine/engine.hpp"

namespace fl::console {

namespace {

// Joins the names in kAdRequestNames with '|', so names a, b and c give "a|b|c". The usage text
// and the Malformed message both come from here, so they list the same words.
std::string request_kinds() {
  std::string list;
  for (std::string_view n : kAdRequestNames) {
    if (!list.empty()) list += '|';
    list += n;
  }
  return list;
}

// Looks the package up on each call and hands out a reference to an object the engine owns. With
// none installed the exception ends the command, so the handlers need no null check.
SimulatedAds& simulated(const Console& console) {
  auto* ads = console.engine().find_package<SimulatedAds>();
  if (ads == nullptr) throw CommandFailed("no simulated ads package is installed");
  return *ads;
}

const char* yes_no(bool b) { return b ? "yes" : "no"; }

void print_state(const Console& console, const SimulatedAds& ads) {
  std::ostream& out = console.out();
  out << "initialised " << yes_no(ads.initialised()) << ", adverts allowed " << yes_no(ads.adverts_allowed())
      << ", videos end " << name(ads.video_end()) << "\n";
  out << "banner: ";
  if (ads.banner_shown()) {
    out << (ads.banner_type() == BannerType::smart ? "smart" : "standard") << ", top\n";
  } else {
    out << "hidden\n";
  }
  out << "mrec: " << (ads.mrec_shown() ? "bottom left" : "hidden") << "\n";
  out << "interstitials shown " << ads.interstitials_shown() << ", app-open adverts shown " << ads.app_opens_shown()
      << "\n";
  const VideoTally& v = ads.videos();
  out << "rewarded videos: " << v.completed << " completed, " << v.closed << " closed, " << v.failed << " failed, "
      << v.dropped << " dropped, " << ads.videos_playing() << " playing\n";
  out << "requests (" << ads.requests().size() << "):\n";
  for (const AdRecord& r : ads.requests()) out << "  frame " << r.frame << ": " << name(r.kind) << "\n";
}

void ads_command(Console& console, const Args& args) {
  SimulatedAds& ads = simulated(console);
  // The bare form has to be taken before need(2), which would refuse an empty argument list.
  if (args.size() == 0) {
    print_state(console, ads);
    return;
  }
  args.need(2);
  // choice gives 0 for "video" and 1 for "allowed" and throws on anything else, so default stands
  // for "allowed" alone.
  switch (args.choice(0, {"video", "allowed"})) {
    case 0: {
      const auto end = parse_video_end(args[1]);
      if (!end) throw Malformed("\"" + args[1] + "\" is not one of complete|closed|failed|unavailable");
      ads.set_video_end(*end);
      break;
    }
    default:
      ads.set_adverts_allowed(args.yes_no(1));
      break;
  }
}

void expect_requests(Console& console, const Args& args) {
  args.need(2);
  const auto kind = parse_ad_request(args[0]);
  if (!kind) throw Malformed("\"" + args[0] + "\" is not one of " + request_kinds());
  // Both arguments are read before the package is looked up, so a wrong word or number counts as
  // malformed even when no ads package is installed.
  const std::uint64_t expected = args.count(1);
  const std::uint64_t made = simulated(console).count(*kind);
  // The count must match exactly: with 3 requests made, N = 2 and N = 4 both fail. The exception
  // carries the number found, which execute prints after "found:".
  if (made != expected) {
    throw ExpectationFailed(std::string(name(*kind)) + " requested " + std::to_string(made) + " times");
  }
}

void expect_shown(Console& console, const Args& args) {
  args.need(2);
  const std::size_t which = args.choice(0, {"banner", "mrec"});
  const bool expected = args.yes_no(1);
  const SimulatedAds& ads = simulated(console);
  // "mrec no" gives which = 1 and expected = false, so it passes while mrec_shown() is false and
  // otherwise fails with "mrec is shown".
  const bool shown = which == 0 ? ads.banner_shown() : ads.mrec_shown();
  if (shown != expected) throw ExpectationFailed(args[0] + (shown ? " is shown" : " is not shown"));
}

}  // namespace

void ads_module(Console& console) {
  console.add_command("ads", "ads video complete|closed|failed|unavailable | ads allowed yes|no | ads", ads_command);
  console.add_expectation("ad", "expect ad " + request_kinds() + " N", expect_requests);
  console.add_expectation("ad-shown", "expect ad-shown banner|mrec yes|no", expect_shown);
  // The module runs before there is an engine, so the package is made in a hook that attach runs
  // later. The unique_ptr passes ownership to the engine, where simulated() finds it.
  console.on_engine_built([](Engine& engine, const Options&) {
    engine.add_package(std::make_unique<SimulatedAds>(engine));
  });
}

}  // namespace fl::console
