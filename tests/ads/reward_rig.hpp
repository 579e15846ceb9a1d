#pragma once
// One coin reward in a scene built by hand: the component under test on
// "Holder" (with a sound source unless a test leaves it out), each of its object
// fields wired to a child of its own name, its clip to the clip of the field's
// name, and for the gift two timer buttons, "Timer" (Reward_Gift) and "Other"
// (id 1), of four hours. The rig is the engine's scene source, so a reload
// builds the same layout afresh. Time moves only when a frame is given some.

#include <memory>
#include <set>
#include <string>

#include "economy/gobal_cash.hpp"
#include "game/register_all.hpp"
#include "platform/ads/simulated_ads.hpp"
#include "platform/audio/sound_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene_source.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/reward_timer/reward_timer.hpp"
#include "platform/reward_timer/timer_button.hpp"
#include "platform/ui/button.hpp"
#include "support/rig.hpp"

namespace fl::test {

inline constexpr Ticks kGiftInterval = 4 * 3600 * kTicksPerSecond;

struct RewardLayout {
  std::string type;
  std::string unset_field;  // left empty ("audioSource": no sound source on the holder)
};

class RewardRig final : public Rig, public SceneSource {
 public:
  SimulatedAds* ads = nullptr;
  RewardTimer* timer = nullptr;
  RewardLayout layout;
  int builds = 0;

  explicit RewardRig(RewardLayout what) : layout(std::move(what)) {
    register_all_components();
    auto a = std::make_unique<SimulatedAds>(engine);
    ads = a.get();
    engine.add_package(std::move(a));
    auto t = std::make_unique<RewardTimer>(engine);
    timer = t.get();
    engine.add_package(std::move(t));
    ads->initialise();
    engine.set_scene_source(this);
    engine.load_scene_now(0);
    frame();
  }
  ~RewardRig() override = default;
  RewardRig(const RewardRig&) = delete;
  RewardRig& operator=(const RewardRig&) = delete;

  int scene_count() const override { return 1; }
  std::string scene_name(int) const override { return "Rewards"; }
  std::unique_ptr<Scene> build(int index) override {
    ++builds;
    auto scene = std::make_unique<Scene>("Rewards", index);
    Object& holder = scene->add_object("Holder", nullptr, true);
    if (layout.unset_field != "audioSource") holder.add_component(TypeSlot<SoundSource>::get());
    Component& c = holder.add_component(*registry().find(layout.type));
    for (const FieldInfo& f : c.type().fields) {
      if (f.name == layout.unset_field) continue;
      if (f.codec == &codecs::clip_ref()) static_cast<ClipRef*>(f.access(c))->bind(clip_named(f.name));
      if (f.codec != &codecs::object_ref()) continue;
      // What a grant shows starts hidden.
      const bool shown_later = f.name == "off" || f.name == "Get";
      static_cast<RefBase*>(f.access(c))->bind(scene->add_object(f.name, &holder, !shown_later).anchor());
    }
    if (layout.type == "Reward_Gift_Timer") {
      for (const char* name : {"Timer", "Other"}) {
        Object& o = scene->add_object(name, nullptr, true);
        o.add_component(TypeSlot<Button>::get());
        auto& b = static_cast<TimerButton&>(o.add_component(TypeSlot<TimerButton>::get()));
        b.buttonID = name[0] == 'T' ? 0 : 1;
        b.intervalSeconds = 4 * 3600;
      }
    }
    return scene;
  }

  void frame(double seconds = 0.0) { Rig::frame(seconds); }
  Object& at(const std::string& path) const { return *engine.scene()->find(path); }
  bool shown(const std::string& child) const { return at("Holder/" + child).active_self(); }
  PressResult click(const char* timer_button = "Timer") { return engine.press(at(timer_button)); }

  // Asks for a video as the class does: its ShowRewardVideo, or for the gift a click of
  // its timer once the timer has run out. The video ends with the next frame.
  void ask() {
    if (layout.type == "Reward_Gift_Timer") {
      if (timer->remaining(TimerId::Reward_Gift) > 0) clock.shift_local(timer->remaining(TimerId::Reward_Gift));
      click();
      return;
    }
    Component& c = *at("Holder").find_component(*registry().find(layout.type));
    c.type().find_operation("ShowRewardVideo")->call(c);
  }
};

}  // namespace fl::test
