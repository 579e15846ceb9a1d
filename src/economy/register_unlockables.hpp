/*
 * Describes one fighter's purchase class to the registry under text names, so that its members can
 * be reached by name. The class is added first under a name built from the fighter's tag, then its
 * fields are chained on, then its purchases are added from a table in a loop. The group files
 * instantiate the template once per fighter, and the text names inside a class are the same for
 * all of them.
 */
#pragma once
// The registration of one Unlockables_<F>, shared by the files that register
// the fighters in groups. Its operations are the class's named purchases.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "economy/unlockables.hpp"
#include "platform/engine/type_registry.hpp"

namespace fl {

template <Fighter F>
void register_unlockables(Registry& registry) {
  using U = Unlockables<F>;
  // The entry is kept in a variable because the fields and, later, the operations are added to it
  // in separate statements.
  auto type = registry.add<U>("Unlockables_" + std::string(tag(F)));
  // instance is a static member, so its address is an ordinary pointer and it goes through
  // static_field; the others are pointers to members. Text and pointer are paired by hand, and a
  // swapped pair of the same type would still compile.
  type.static_field("instance", &U::instance)
      .field("Level1", &U::Level1)
      .field("Level2", &U::Level2)
      .field("Level3", &U::Level3)
      .field("Start_Level0", &U::Start_Level0)
      .field("Start_Level1", &U::Start_Level1)
      .field("Start_Level2", &U::Start_Level2)
      .field("Start_Level3", &U::Start_Level3)
      .field("Buy_Level1", &U::Buy_Level1)
      .field("Buy_Level2", &U::Buy_Level2)
      .field("Buy_Level3", &U::Buy_Level3)
      .field("Max_Level", &U::Max_Level)
      .field("cashValue", &U::cashValue)
      .field("cashValueLv1", &U::cashValueLv1)
      .field("cashValueLv2", &U::cashValueLv2)
      .field("cashValueLv3", &U::cashValueLv3)
      .field("UnlockSound", &U::UnlockSound)
      .field("LockSound", &U::LockSound);
  // The size is 5 + 10 + 15 coin steps plus one token purchase per level, 33 in all. An extra row
  // fails to compile, but a missing one leaves an empty name with a null pointer at the end, so
  // change the number together with the rows.
  const std::array<std::pair<std::string_view, void (U::*)()>, 33> purchases{{
      {"Unlock_Level1_5", &U::Unlock_Level1_5},   {"Unlock_Level1_4", &U::Unlock_Level1_4},
      {"Unlock_Level1_3", &U::Unlock_Level1_3},   {"Unlock_Level1_2", &U::Unlock_Level1_2},
      {"Unlock_Level1_1", &U::Unlock_Level1_1},   {"Unlock_Level1AD", &U::Unlock_Level1AD},
      {"Unlock_Level2_10", &U::Unlock_Level2_10}, {"Unlock_Level2_9", &U::Unlock_Level2_9},
      {"Unlock_Level2_8", &U::Unlock_Level2_8},   {"Unlock_Level2_7", &U::Unlock_Level2_7},
      {"Unlock_Level2_6", &U::Unlock_Level2_6},   {"Unlock_Level2_5", &U::Unlock_Level2_5},
      {"Unlock_Level2_4", &U::Unlock_Level2_4},   {"Unlock_Level2_3", &U::Unlock_Level2_3},
      {"Unlock_Level2_2", &U::Unlock_Level2_2},   {"Unlock_Level2_1", &U::Unlock_Level2_1},
      {"Unlock_Level2AD", &U::Unlock_Level2AD},   {"Unlock_Level3_15", &U::Unlock_Level3_15},
      {"Unlock_Level3_14", &U::Unlock_Level3_14}, {"Unlock_Level3_13", &U::Unlock_Level3_13},
      {"Unlock_Level3_12", &U::Unlock_Level3_12}, {"Unlock_Level3_11", &U::Unlock_Level3_11},
      {"Unlock_Level3_10", &U::Unlock_Level3_10}, {"Unlock_Level3_9", &U::Unlock_Level3_9},
      {"Unlock_Level3_8", &U::Unlock_Level3_8},   {"Unlock_Level3_7", &U::Unlock_Level3_7},
      {"Unlock_Level3_6", &U::Unlock_Level3_6},   {"Unlock_Level3_5", &U::Unlock_Level3_5},
      {"Unlock_Level3_4", &U::Unlock_Level3_4},   {"Unlock_Level3_3", &U::Unlock_Level3_3},
      {"Unlock_Level3_2", &U::Unlock_Level3_2},   {"Unlock_Level3_1", &U::Unlock_Level3_1},
      {"Unlock_Level3AD", &U::Unlock_Level3AD},
  }};
  for (const auto& [name, op] : purchases) type.operation(std::string(name), op);
}

}  // namespace fl
