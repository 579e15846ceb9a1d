#pragma once
// A text label: one text.

#include <string>
#include <string_view>

#include "platform/engine/component.hpp"

namespace fl {

class Label : public Component {
 public:
  std::string text;

  // Reuses the label's buffer, so a short or unchanged text allocates nothing.
  void set_text(std::string_view t) { text.assign(t); }
};

}  // namespace fl
