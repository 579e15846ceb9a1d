#pragma once
// A fighter's level panel with its own objects, and its picture as one line:
//   "states 1 | bars 1 | offers 12 | 1250 1"
// lists the state objects and bar segments shown, which of Buy_Level1..3 and
// Max_Level (M) are shown, then the HP and level labels. The scene starts
// with every state object and bar shown, every offer hidden and both labels
// "-", so a refresh that changes nothing is seen as such.

#include <array>
#include <string>
#include <string_view>

#include "economy/game_fixture.hpp"
#include "level_panel/unlock_object.hpp"

namespace fl::test {

template <Fighter F>
struct PanelRig {
  UnlockObject<F>* panel = nullptr;
  std::array<Object*, 4> states{};
  std::array<Object*, 3> bars{};
  std::array<Object*, 4> offers{};  // Buy_Level1, Buy_Level2, Buy_Level3, Max_Level
  Label* hp = nullptr;
  Label* level = nullptr;

  explicit PanelRig(GameFixture& f, std::string_view name = "Panel") {
    Object& root = f.object(name);
    panel = &f.add<UnlockObject<F>>(root);
    for (std::size_t i = 0; i < states.size(); ++i) {
      states[i] = &f.object("Start_Level" + std::to_string(i), &root, true);
    }
    for (std::size_t i = 0; i < bars.size(); ++i) bars[i] = &f.object("Bar_Lv" + std::to_string(i + 1), &root, true);
    for (std::size_t i = 0; i < 3; ++i) offers[i] = &f.object("Buy_Level" + std::to_string(i + 1), &root, false);
    offers[3] = &f.object("Max_Level", &root, false);
    hp = &f.label("HpText", &root, "-");
    level = &f.label("LevelText", &root, "-");

    UnlockObject<F>& p = *panel;
    p.Start_Level0 = states[0]->ref();
    p.Start_Level1 = states[1]->ref();
    p.Start_Level2 = states[2]->ref();
    p.Start_Level3 = states[3]->ref();
    p.Bar_Lv1 = bars[0]->ref();
    p.Bar_Lv2 = bars[1]->ref();
    p.Bar_Lv3 = bars[2]->ref();
    p.Buy_Level1 = offers[0]->ref();
    p.Buy_Level2 = offers[1]->ref();
    p.Buy_Level3 = offers[2]->ref();
    p.Max_Level = offers[3]->ref();
    p.HpText = ref_to(*hp);
    p.LevelText = ref_to(*level);
  }

  std::string picture() const {
    std::string s = "states ";
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (states[i]->active_self()) s += static_cast<char>('0' + i);
    }
    s += " | bars ";
    for (std::size_t i = 0; i < bars.size(); ++i) {
      if (bars[i]->active_self()) s += static_cast<char>('1' + i);
    }
    s += " | offers ";
    for (std::size_t i = 0; i < offers.size(); ++i) {
      if (offers[i]->active_self()) s += i < 3 ? static_cast<char>('1' + i) : 'M';
    }
    return s + " | " + hp->text + " " + level->text;
  }
};

}  // namespace fl::test
