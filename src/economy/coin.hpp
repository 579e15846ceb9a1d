#pragma once
// The plain coin grants: buttons that add fixed amounts (coin), and a grant
// each time a component starts (coin_Start). They test nothing and always
// succeed.

#include <cstdint>

#include "platform/engine/component.hpp"

namespace fl {

class coin : public Component {
 public:
  static constexpr std::int32_t k250 = 250;
  static constexpr std::int32_t k500 = 350;  // the "500" button has always paid 350
  static constexpr std::int32_t k100000 = 100000;

  void p250_coin();
  void p500_coin();
  void p100000_coin();
};

class coin_Start : public Component {
 public:
  static constexpr std::int32_t kGrant = 350;

  void on_start();
};

}  // namespace fl
