/*
 * Switches each row by comparing positions with the enumerator's value, so rows must follow
 * Fighter's order.
 */
#include "menus/select_character.hpp"

namespace fl {

void Select_Character::select(Fighter chosen) {
  const auto shown = static_cast<std::size_t>(chosen);
  for (const Row& row : objects) {
    for (std::size_t i = 0; i < row.size(); ++i) row[i]->set_active(i == shown);
  }
  audioSource->play_once(SelectSound);
}

}  // namespace fl
