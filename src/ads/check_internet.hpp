#pragma once
// An internet probe before the first frame, with a retry button shown and
// hidden together with the offline panel. TryAgin probes again.

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/routine.hpp"
#include "platform/ui/button.hpp"

namespace fl {

class CheckInternet : public Component {
 public:
  // Scene data, private to the class in the game's eyes: the code only reads them.
  Ref<Object> UI_CheckNet{"UI_CheckNet"};
  Ref<Button> tryAgainButton{"tryAgainButton"};

  void on_start();
  Routine CheckInternetConnection();
  void TryAgin();
};

}  // namespace fl
