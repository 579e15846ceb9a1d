#pragma once
// Starts the ads package with the game, and asks for an app-open advert each
// time the application comes back to the front. It tests nothing: what the
// package does with a request it cannot serve is the package's business.

#include "platform/engine/component.hpp"

namespace fl {

class GAPI : public Component {
 public:
  void on_start();
  void on_focus(bool focused);
};

}  // namespace fl
