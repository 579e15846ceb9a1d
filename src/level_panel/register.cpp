/*
 * Adds one registry entry per fighter panel by running a single template over the fighters. Each
 * entry exposes the panel's public fields, its static instance and the refresh as its one
 * operation, so the refresh can also be reached by name.
 */
#include "level_panel/register.hpp"

#include <string>

#include "level_panel/unlock_object.hpp"
#include "platform/engine/type_registry.hpp"
#include "shared/for_each_fighter.hpp"

namespace fl {

namespace {

template <Fighter F>
void register_unlock_object(Registry& registry) {
  using P = UnlockObject<F>;
  registry.add<P>("UnlockObject_" + std::string(tag(F)))
      .static_field("instance", &P::instance)
      .field("Lv1", &P::Lv1)
      .field("Lv2", &P::Lv2)
      .field("Lv3", &P::Lv3)
      .field("Bar_Lv1", &P::Bar_Lv1)
      .field("Bar_Lv2", &P::Bar_Lv2)
      .field("Bar_Lv3", &P::Bar_Lv3)
      .field("Start_Level0", &P::Start_Level0)
      .field("Start_Level1", &P::Start_Level1)
      .field("Start_Level2", &P::Start_Level2)
      .field("Start_Level3", &P::Start_Level3)
      .field("Buy_Level1", &P::Buy_Level1)
      .field("Buy_Level2", &P::Buy_Level2)
      .field("Buy_Level3", &P::Buy_Level3)
      .field("Max_Level", &P::Max_Level)
      .field("HpText", &P::HpText)
      .field("LevelText", &P::LevelText)
      .operation("Update_Level", &P::Update_Level);
}

}  // namespace

void register_level_panel(Registry& registry) {
  // The lambda takes the fighter as a template parameter and has no ordinary argument to deduce it
  // from, so for_each_fighter has to supply it explicitly.
  for_each_fighter([&]<Fighter F>() { register_unlock_object<F>(registry); });
}

}  // namespace fl
