/*
 * Logs each advert request with its frame, then updates the flags and counters that stand for what
 * is on screen. Rewarded videos are the deferred part: show_rewarded_video queues the callback in
 * playing_, and a later update passes it to end_video, which tallies it and calls back.
 */
#include "platform/ads/simulated_ads.hpp"

#include "platform/engine/engine.hpp"

namespace fl {

namespace {
// Same order as the enumerators of VideoEnd, because name and parse_video_end convert by index:
// "failed" is entry 2, as is VideoEnd::failed.
constexpr std::array<std::string_view, 4> kVideoEndNames{"complete", "closed", "failed", "unavailable"};
constexpr std::size_t kVideoSlots = 8;  // videos in flight before the lists grow
}  // namespace

std::string_view name(VideoEnd end) { return kVideoEndNames[static_cast<std::size_t>(end)]; }

std::optional<VideoEnd> parse_video_end(std::string_view text) {
  for (std::size_t i = 0; i < kVideoEndNames.size(); ++i) {
    if (kVideoEndNames[i] == text) return static_cast<VideoEnd>(i);
  }
  return std::nullopt;
}

SimulatedAds::SimulatedAds(const Engine& engine) : engine_(engine) {
  playing_.reserve(kVideoSlots);
  ending_.reserve(kVideoSlots);
}

void SimulatedAds::record(AdRequest kind) {
  requests_.push_back({kind, engine_.frame_count()});
  ++counts_[static_cast<std::size_t>(kind)];
}

void SimulatedAds::initialise() {
  record(AdRequest::initialise);
  initialised_ = true;
}

void SimulatedAds::show_banner(BannerPosition, BannerType type) {
  record(type == BannerType::smart ? AdRequest::banner_smart_top : AdRequest::banner_standard_top);
  if (!can_show()) return;
  banner_shown_ = true;
  banner_type_ = type;
}

void SimulatedAds::hide_banner() {
  record(AdRequest::hide_banner);
  // Not gated by can_show, so a banner already up can still be taken down once adverts are
  // disallowed.
  banner_shown_ = false;
}

void SimulatedAds::show_mrec(MrecPosition) {
  record(AdRequest::mrec_bottom_left);
  if (can_show()) mrec_shown_ = true;
}

void SimulatedAds::hide_mrec() {
  record(AdRequest::hide_mrec);
  mrec_shown_ = false;
}

void SimulatedAds::show_interstitial() {
  record(AdRequest::interstitial);
  if (can_show()) ++interstitials_shown_;
}

void SimulatedAds::show_app_open() {
  record(AdRequest::app_open);
  if (can_show()) ++app_opens_shown_;
}

void SimulatedAds::show_rewarded_video(VideoCallback callback) {
  record(AdRequest::rewarded);
  if (!initialised_ || video_end_ == VideoEnd::unavailable) return;  // never called back
  // The end is fixed here, so a later set_video_end leaves this video alone.
  playing_.push_back({std::move(callback), video_end_, engine_.frame_count()});
}

void SimulatedAds::update(Engine& engine) {
  if (playing_.empty()) return;
  // Split first, call back after: a callback may ask for the next video, which then
  // closes in a later frame.
  ending_.swap(playing_);
  for (const PlayingVideo& v : ending_) {
    // A video asked for in frame 7 stays queued in frame 7's update (7 >= 7) and closes in frame
    // 8's.
    if (v.frame >= engine.frame_count()) playing_.push_back(v);  // asked for during this frame
  }
  // Callbacks may push to playing_ during this loop, which walks only ending_.
  for (const PlayingVideo& v : ending_) {
    if (v.frame < engine.frame_count()) end_video(v);
  }
  ending_.clear();
}

void SimulatedAds::end_video(const PlayingVideo& video) {
  if (video.callback.owner() == nullptr) {
    ++videos_.dropped;
    return;
  }
  const bool completed = video.end == VideoEnd::complete;
  if (completed) {
    ++videos_.completed;
  } else if (video.end == VideoEnd::closed) {
    ++videos_.closed;
  } else {
    ++videos_.failed;
  }
  // Tallied before the call, so a callback that reads videos() finds its own video counted.
  video.callback(completed);
}

}  // namespace fl
