#pragma once
// Registers every component class of the engine and of the game, once.

namespace fl {

void register_all_components();

}  // namespace fl
