/*
 * Enters the menu classes in the registry. The select screen is the large one: its object fields
 * and select operations are generated from the fighter list, with two helpers spelling the names,
 * while the other three classes are written out by hand.
 */
#include "game/register_menus.hpp"

#include <cstddef>
#include <string>

#include "menus/loading_next_scene.hpp"
#include "menus/popup_boss1.hpp"
#include "menus/select_character.hpp"
#include "menus/unlock_boss1.hpp"
#include "platform/engine/type_registry.hpp"
#include "shared/for_each_fighter.hpp"

namespace fl {

namespace {

// Fighters of the select screen are numbered 01 .. 12, and the boss is "Boss".
std::string select_number(Fighter f) {
  // The boss has no number, so it is answered before the arithmetic below. For the rest, an
  // enumerator of value 0 gives n = 1 and "01", and one of value 9 gives n = 10 and "10".
  if (f == Fighter::Boss1) return "Boss";
  const auto n = static_cast<std::size_t>(f) + 1;
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// Select_CH1 .. Select_CH9, then Select_Ch10 .. Select_Ch12: the game's own spelling.
std::string select_operation(Fighter f) {
  // Has to come first here too, or the boss would get a numbered name. The case of the second
  // letter in "CH" changes at n = 10, so n = 9 gives "Select_CH9" and n = 10 gives "Select_Ch10".
  if (f == Fighter::Boss1) return "Select_Boss";
  const auto n = static_cast<std::size_t>(f) + 1;
  return (n < 10 ? "Select_CH" : "Select_Ch") + std::to_string(n);
}

}  // namespace

// Private members are registered too (audioSource, the routines): the friend of each class.
void register_menus(Registry& registry) {
  using S = Select_Character;
  auto type = registry.add<S>("Select_Character");
  // The position of a name is the first index into objects, so reordering this list would tie the
  // names to other groups.
  constexpr const char* kGroupNames[S::kGroups] = {"Model_Ch", "UI_Portrait", "System_Select_Ch", "Start_"};
  for (std::size_t g = 0; g < S::kGroups; ++g) {
    for (std::size_t i = 0; i < kFighters.size(); ++i) {
      // The name joins group and fighter, as in "Start_" and "Boss" for "Start_Boss". The accessor
      // captures g and i by value because it is used after the loops have ended, and returns a
      // reference so that a write reaches the array slot itself.
      type.field_at<Ref<Object>>(kGroupNames[g] + select_number(kFighters[i]),
                                 [g, i](S& s) -> Ref<Object>& { return s.objects[g][i]; });
    }
  }
  type.field("SelectSound", &S::SelectSound).field("audioSource", &S::audioSource);
  // The fighter is a template argument of select, so each one has its own member function and
  // needs its own entry.
  for_each_fighter([&]<Fighter F>() { type.operation(select_operation(F), &S::select<F>); });

  registry.add<PopupBoss1>("PopupBoss1")
      .field("instruction", &PopupBoss1::instruction)
      .operation("ok", &PopupBoss1::ok)
      .routine("Play", &PopupBoss1::Play);
  // instance belongs to the class and not to one object, hence static_field instead of field.
  registry.add<Unlock_Boss1>("Unlock_Boss1")
      .static_field("instance", &Unlock_Boss1::instance)
      .field("Button_Boss", &Unlock_Boss1::Button_Boss)
      .operation("Boss_Unlock", &Unlock_Boss1::Boss_Unlock);
  registry.add<LoadingNextScene>("LoadingNextScene").routine("Countdown", &LoadingNextScene::Countdown);
}

}  // namespace fl
