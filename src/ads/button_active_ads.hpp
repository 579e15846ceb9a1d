#pragma once
// Advert requests bound to buttons of the scene, one each, straight to the ads package.

#include "platform/engine/component.hpp"

namespace fl {

class ButtonActive_Ads : public Component {
 public:
  void PopupButton();     // an interstitial, "Button_Popup"
  void BannerTop();       // a standard banner at the top
  void BannerSamrtTop();  // a smart banner at the top
  void MRecButton();      // a medium rectangle at the bottom left
  void Hide_Banner();     // "HideBanner"
  void Hide_MRec();       // "HideMRec"
};

}  // namespace fl
