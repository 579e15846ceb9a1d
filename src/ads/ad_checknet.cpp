/*
 * Runs the flagged advert requests of a scene behind two checks. on_start stops at the ads
 * package's gate or starts the probe routine, which waits for its request and goes on to
 * advert_actions only when act_on_probe reports online. The two delayed shows are routines of
 * their own, so advert_actions returns without waiting for them.
 */
#include "ads/ad_checknet.hpp"

#include "ads/internet_probe.hpp"
#include "platform/ads/ads.hpp"
#include "platform/engine/engine.hpp"

namespace fl {

namespace {
constexpr double kMrecAgainAfter = 0.1;    // seconds of game time
constexpr double kBannerAgainAfter = 0.2;  // seconds of game time
}  // namespace

void AD_CHecknet::on_start() {
  if (!ads_package(engine()).adverts_allowed()) return;
  log().write("ShowAds");
  start_routine(CheckInternetConnection());
}

Routine AD_CHecknet::CheckInternetConnection() {
  WebRequest request = send_probe(engine());
  co_await wait_until(request);
  // Offline gives false, so none of the flags is looked at until a later probe succeeds.
  if (act_on_probe(*this, request, [this] { UINet->show(); }, [this] { UINet->hide(); })) advert_actions();
}

// Each flag is tested on its own and the order decides the outcome: with Auto_Banner and
// Auto_Hide_Banner both set, the banner is requested and then hidden.
void AD_CHecknet::advert_actions() {
  Ads& ads = ads_package(engine());
  if (Auto_Banner) {
    ads.show_banner(BannerPosition::top, BannerType::smart);
    log().write("Show_Banner");
  }
  if (Auto_Popup) {
    ads.show_interstitial();
    log().write("Show_Popup");
  }
  if (Auto_MRec) {
    ads.show_mrec(MrecPosition::bottom_left);
    log().write("Show_Mrec");
  }
  if (Auto_Hide_Banner) {
    ads.hide_banner();
    log().write("Hide_Banner");
  }
  if (Auto_Hide_MRec) {
    ads.hide_mrec();
    log().write("Hide_MRec");
  }
  if (wait_Auton_SH_MRec) {
    ads.hide_mrec();
    start_routine(HideNShowMRec());
  }
  if (wait_Auto_Show_Banner) {
    ads.hide_banner();
    start_routine(HideNShowBanner());
  }
}

Routine AD_CHecknet::HideNShowMRec() {
  // A failed probe during this wait sets the time scale to 0 and holds it until a good probe
  // restores 1.
  co_await wait_game_seconds(kMrecAgainAfter);
  ads_package(engine()).show_mrec(MrecPosition::bottom_left);
  log().write("SH_MRec");
}

Routine AD_CHecknet::HideNShowBanner() {
  co_await wait_game_seconds(kBannerAgainAfter);
  ads_package(engine()).show_banner(BannerPosition::top, BannerType::smart);
  log().write("SH_Banner");
}

// Each good result runs advert_actions again, so the flagged requests are repeated.
void AD_CHecknet::TryAgin() { start_routine(CheckInternetConnection()); }

void AD_CHecknet::Button_Show_Poppu() { ads_package(engine()).show_interstitial(); }
void AD_CHecknet::Button_Show_Banner() { ads_package(engine()).show_banner(BannerPosition::top, BannerType::smart); }
void AD_CHecknet::Button_Show_MRec() { ads_package(engine()).show_mrec(MrecPosition::bottom_left); }
void AD_CHecknet::Button_Hide_Banner() { ads_package(engine()).hide_banner(); }
void AD_CHecknet::Button_Hide_MRec() { ads_package(engine()).hide_mrec(); }

}  // namespace fl
