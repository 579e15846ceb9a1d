#pragma once
// One-shot advert scripts: each makes its one request before its first frame
// (a scene loaded again asks again), some after a wait of game time, which
// stands still while the time scale is 0. They test nothing: a request the ads
// package cannot serve is the package's business.

#include "platform/engine/component.hpp"
#include "platform/engine/routine.hpp"

namespace fl {

// A smart banner at the top, "Auto_Banner". Its first-frame step may also be bound to a button.
class AutoBanner : public Component {
 public:
  void on_start();
};

// A medium rectangle at the bottom left.
class Auto_MRec : public Component {
 public:
  void on_start();
};

// Hides the medium rectangle at once and shows it again 0.1 s of game time later.
class Auto_MRec_Wait : public Component {
 public:
  void on_start();
  Routine HideNShowMRec();
};

// An interstitial, "Auto_Popup".
class Auto_Popup : public Component {
 public:
  void on_start();
};

// An interstitial 0.5 s of game time after the first frame.
class Auto_Popup_Wait : public Component {
 public:
  void on_start();
  Routine ShowInter();
};

// Hides the banner, "HideBanner".
class HideBanner : public Component {
 public:
  void on_start();
};

// Hides the medium rectangle.
class HideMRec : public Component {
 public:
  void on_start();
};

}  // namespace fl
