/*
 * Forwards each button press to the ads package as a single request, keeping no state between
 * presses. The interstitial and the two hide requests also write a log line, after the call; the
 * banner and medium rectangle requests write none.
 */
#include "ads/button_active_ads.hpp"

#include "platform/ads/ads.hpp"
#include "platform/engine/engine.hpp"

namespace fl {

void ButtonActive_Ads::PopupButton() {
  ads_package(engine()).show_interstitial();
  log().write("Button_Popup");
}

void ButtonActive_Ads::BannerTop() { ads_package(engine()).show_banner(BannerPosition::top, BannerType::standard); }

void ButtonActive_Ads::BannerSamrtTop() {
  ads_package(engine()).show_banner(BannerPosition::top, BannerType::smart);
}

void ButtonActive_Ads::MRecButton() { ads_package(engine()).show_mrec(MrecPosition::bottom_left); }

void ButtonActive_Ads::Hide_Banner() {
  ads_package(engine()).hide_banner();
  log().write("HideBanner");
}

void ButtonActive_Ads::Hide_MRec() {
  ads_package(engine()).hide_mrec();
  log().write("HideMRec");
}

}  // namespace fl
