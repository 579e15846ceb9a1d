#pragma once

namespace fl {

class Registry;

// Registers the components of the ads layer: the 39 Reward_<F>_Lv<N> and GAPI.
void register_ads(Registry& registry);

}  // namespace fl
