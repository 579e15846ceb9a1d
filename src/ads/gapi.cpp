/*
 * Ties the ads package to application events: start initialises it, regained focus requests an
 * advert, lost focus does nothing.
 */
#include "ads/gapi.hpp"

#include "platform/ads/ads.hpp"

namespace fl {

void GAPI::on_start() { ads_package(engine()).initialise(); }

void GAPI::on_focus(bool focused) {
  if (focused) ads_package(engine()).show_app_open();
}

}  // namespace fl
