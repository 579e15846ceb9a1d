#pragma once
// The ads gate and the internet probe of a scene with adverts. Before its first
// frame it asks the ads package whether adverts may be shown at all; only then
// does it probe. A failed probe shows the offline panel and stops game time; a
// good one lets time run, hides the panel and makes the advert requests that
// the scene's flags select, in a fixed order, each followed by its log line.
// TryAgin probes again without the gate; the five advert buttons ask the ads
// package directly and consult nothing.

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/routine.hpp"

namespace fl {

class AD_CHecknet : public Component {
 public:
  // The offline panel.
  Ref<Object> UINet{"UINet"};
  // What a good probe asks for (rows 1 to 7, in this order).
  bool Auto_Banner = false;
  bool Auto_Popup = false;
  bool Auto_MRec = false;
  bool Auto_Hide_Banner = false;
  bool Auto_Hide_MRec = false;
  bool wait_Auton_SH_MRec = false;     // hide the medium rectangle, show it again 0.1 s later
  bool wait_Auto_Show_Banner = false;  // hide the banner, show a smart one 0.2 s later

  void on_start();

  Routine CheckInternetConnection();
  Routine HideNShowMRec();
  Routine HideNShowBanner();

  void TryAgin();
  void Button_Show_Poppu();
  void Button_Show_Banner();
  void Button_Show_MRec();
  void Button_Hide_Banner();
  void Button_Hide_MRec();

 private:
  void advert_actions();
};

}  // namespace fl
