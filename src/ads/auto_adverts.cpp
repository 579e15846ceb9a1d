/*
 * Makes one fixed advert request per component from on_start, straight to the ads package. The two
 * waiting components leave their late request to a routine, so on_start returns at once and the
 * request follows when enough game time has passed.
 */
#include "ads/auto_adverts.hpp"

#include "platform/ads/ads.hpp"
#include "platform/engine/engine.hpp"

namespace fl {

namespace {
constexpr double kMrecAgainAfter = 0.1;       // seconds of game time
constexpr double kInterstitialAfter = 0.5;    // seconds of game time
}  // namespace

void AutoBanner::on_start() {
  ads_package(engine()).show_banner(BannerPosition::top, BannerType::smart);
  log().write("Auto_Banner");
}

void Auto_MRec::on_start() { ads_package(engine()).show_mrec(MrecPosition::bottom_left); }

void Auto_MRec_Wait::on_start() {
  // The hide is made here, ahead of the routine, so the wait counts from a hidden rectangle.
  ads_package(engine()).hide_mrec();
  start_routine(HideNShowMRec());
}

Routine Auto_MRec_Wait::HideNShowMRec() {
  co_await wait_game_seconds(kMrecAgainAfter);
  ads_package(engine()).show_mrec(MrecPosition::bottom_left);
}

void Auto_Popup::on_start() {
  ads_package(engine()).show_interstitial();
  log().write("Auto_Popup");
}

// Unlike Auto_Popup, this path writes no log line.
void Auto_Popup_Wait::on_start() { start_routine(ShowInter()); }

Routine Auto_Popup_Wait::ShowInter() {
  co_await wait_game_seconds(kInterstitialAfter);
  ads_package(engine()).show_interstitial();
}

void HideBanner::on_start() {
  ads_package(engine()).hide_banner();
  log().write("HideBanner");
}

void HideMRec::on_start() { ads_package(engine()).hide_mrec(); }

}  // namespace fl
