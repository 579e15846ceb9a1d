#pragma once
// The mobile-ads package as the game reaches it: advert requests that return
// nothing, and rewarded videos that report how they ended through a callback.
//
// A package is installed into the engine (Engine::add_package) and found with
// `ads_package(engine)`. Its update runs in the engine's frame, after the
// routines, on the main thread; rewarded-video callbacks come from there.

#include "platform/ads/video_callback.hpp"
#include "platform/engine/package.hpp"

namespace fl {

enum class BannerPosition { top };
enum class BannerType { standard, smart };
enum class MrecPosition { bottom_left };

class Ads : public Package {
 public:
  // No completion callback: requests made before it is done are the package's business.
  virtual void initialise() = 0;

  virtual void show_banner(BannerPosition position, BannerType type) = 0;
  virtual void hide_banner() = 0;
  virtual void show_mrec(MrecPosition position) = 0;
  virtual void hide_mrec() = 0;
  virtual void show_interstitial() = 0;
  virtual void show_app_open() = 0;

  // A request that cannot show a video is never called back. Otherwise the callback
  // comes once, from the package's update after the video has closed, with true only
  // when it was watched to the end; it is dropped if its owner is gone by then.
  virtual void show_rewarded_video(VideoCallback callback) = 0;

  // Whether adverts may be shown at all: the package's own setting.
  virtual bool adverts_allowed() const = 0;
};

class Engine;

// The ads package installed into the engine. With none installed it raises a missing
// reference, which the engine logs at the calling component's boundary.
Ads& ads_package(const Engine& engine);

}  // namespace fl
