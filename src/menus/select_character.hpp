#pragma once
// The fighter-select view. Four objects per fighter (model, portrait,
// selection-system object, start object) and one operation per fighter, bound
// to that fighter's button: it shows the chosen fighter's four objects, hides
// the other 48 and plays the select sound once. The choice is kept nowhere but
// in which objects are shown.

#include <array>
#include <cstddef>

#include "platform/audio/sound_source.hpp"
#include "platform/engine/clip.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "shared/fighter.hpp"

namespace fl {

class Registry;
void register_menus(Registry& registry);

class Select_Character : public Component {
 public:
  // Models, portraits, selection-system objects, start objects: the order a selection switches them.
  static constexpr std::size_t kGroups = 4;
  // One object per fighter, in the order of kFighters: CH1 .. CH12, then Boss1.
  using Row = std::array<Ref<Object>, kFighters.size()>;

  // Model_Ch01 .. Model_ChBoss, UI_Portrait01 .., System_Select_Ch01 .., Start_01 .. Start_Boss.
  std::array<Row, kGroups> objects;
  ClipRef SelectSound;

  void on_start() { audioSource = object().get<SoundSource>(); }

  // Select_CH1 .. Select_CH9, Select_Ch10 .. Select_Ch12, Select_Boss.
  template <Fighter F>
  void select() {
    select(F);
  }
  // Every call makes all 52 switches, the chosen fighter's at its own place in each
  // group, so where the scene puts one object in two fields the later switch decides.
  void select(Fighter chosen);

 private:
  friend void register_menus(Registry& registry);
  Ref<SoundSource> audioSource;
};

}  // namespace fl
