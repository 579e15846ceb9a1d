#pragma once
// The ads package of the demo game, the console and the tests: no network, but
// what a player would see and a record of every request.
//
// Serving rules:
// - Nothing is shown before `initialise`, nor while adverts are not allowed;
//   the request is recorded all the same.
// - A rewarded video plays whether adverts are allowed or not. It needs the
//   package initialised and a video loaded (its end is not `unavailable`);
//   otherwise the request is recorded and never called back. A video that plays
//   closes at the package's update of the first frame after the request (frames,
//   not time: a frame step of 0 changes nothing), and the callback comes then.
// - How a video ends is chosen for the requests that follow, not for one.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ads/ad_request.hpp"
#include "platform/ads/ads.hpp"

namespace fl {

enum class VideoEnd : std::uint8_t { complete, closed, failed, unavailable };

std::string_view name(VideoEnd end);
std::optional<VideoEnd> parse_video_end(std::string_view text);

struct AdRecord {
  AdRequest kind;
  std::uint64_t frame;  // the engine's frame count when it was asked for
};

struct VideoTally {
  std::uint64_t completed = 0;  // called back with true
  std::uint64_t closed = 0;     // called back with false: closed early
  std::uint64_t failed = 0;     // called back with false: failed to open
  std::uint64_t dropped = 0;    // its component was gone: not called back
};

class SimulatedAds final : public Ads {
 public:
  explicit SimulatedAds(const Engine& engine);

  void initialise() override;
  void show_banner(BannerPosition position, BannerType type) override;
  void hide_banner() override;
  void show_mrec(MrecPosition position) override;
  void hide_mrec() override;
  void show_interstitial() override;
  void show_app_open() override;
  void show_rewarded_video(VideoCallback callback) override;
  bool adverts_allowed() const override { return allowed_; }

  void update(Engine& engine) override;

  // The simulation's settings.
  void set_adverts_allowed(bool allowed) { allowed_ = allowed; }
  void set_video_end(VideoEnd end) { video_end_ = end; }
  VideoEnd video_end() const { return video_end_; }

  // What a player would see.
  bool initialised() const { return initialised_; }
  bool banner_shown() const { return banner_shown_; }
  BannerType banner_type() const { return banner_type_; }  // of the banner shown last
  bool mrec_shown() const { return mrec_shown_; }
  std::uint64_t interstitials_shown() const { return interstitials_shown_; }
  std::uint64_t app_opens_shown() const { return app_opens_shown_; }
  std::size_t videos_playing() const { return playing_.size(); }
  const VideoTally& videos() const { return videos_; }

  // Every request, in order, served or not.
  const std::vector<AdRecord>& requests() const { return requests_; }
  std::uint64_t count(AdRequest kind) const { return counts_[static_cast<std::size_t>(kind)]; }

 private:
  struct PlayingVideo {
    VideoCallback callback;
    VideoEnd end;
    std::uint64_t frame;
  };

  void record(AdRequest kind);
  bool can_show() const { return initialised_ && allowed_; }
  void end_video(const PlayingVideo& video);

  const Engine& engine_;
  bool initialised_ = false;
  bool allowed_ = true;
  VideoEnd video_end_ = VideoEnd::complete;

  bool banner_shown_ = false;
  BannerType banner_type_ = BannerType::smart;
  bool mrec_shown_ = false;
  std::uint64_t interstitials_shown_ = 0;
  std::uint64_t app_opens_shown_ = 0;
  VideoTally videos_;

  std::vector<PlayingVideo> playing_;
  std::vector<PlayingVideo> ending_;  // the ones closing in this update
  std::vector<AdRecord> requests_;
  std::array<std::uint64_t, kAdRequestKinds> counts_{};
};

}  // namespace fl
