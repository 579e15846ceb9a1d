#pragma once
// A shop scene built by hand for the rewarded-ad buttons: per fighter its level
// purchases and level panel, per fighter level its button with a countdown
// label and a watch-an-advert panel, every reference wired to an object of its
// own. The engine runs on a simulated clock that moves only when a test moves
// it, so every frame has a step of 0 and the local clock reads exactly what the
// test set.

#include <memory>
#include <string>

#include "ads/reward.hpp"
#include "economy/count.hpp"
#include "economy/gobal_cash.hpp"
#include "economy/unlockables.hpp"
#include "game/register_all.hpp"
#include "level_panel/unlock_object.hpp"
#include "platform/ads/simulated_ads.hpp"
#include "platform/audio/sound_source.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"
#include "shared/for_each_fighter.hpp"
#include "support/rig.hpp"

namespace fl::test {

struct ShopFixture : Rig {
  SimulatedAds* ads = nullptr;
  std::unique_ptr<Scene> building = std::make_unique<Scene>("Shop", 0);

  explicit ShopFixture(bool with_ads = true) {
    register_all_components();
    if (with_ads) {
      auto package = std::make_unique<SimulatedAds>(engine);
      ads = package.get();
      engine.add_package(std::move(package));
      ads->initialise();
    }
  }

  // Every empty reference of `c` gets a child of `o` named after the field (with a component of
  // the class referred to), and every clip the clip of the field's name.
  void wire(Component& c, Object& o) {
    for (const FieldInfo& f : c.type().fields) {
      if (f.is_static) continue;
      if (f.codec == &codecs::clip_ref()) {
        static_cast<ClipRef*>(f.access(c))->bind(clip_named(f.name));
        continue;
      }
      const bool object_ref = f.codec == &codecs::object_ref();
      if (!object_ref && f.codec != &codecs::component_ref()) continue;
      auto* ref = static_cast<RefBase*>(f.access(c));
      if (ref->is_set()) continue;
      Object& child = building->add_object(f.name, &o, true);
      ref->bind(object_ref ? child.anchor() : child.add_component(*f.target()).anchor());
    }
  }

  template <Fighter F>
  void add_fighter() {
    const std::string t(tag(F));
    Object& purchases = building->add_object(t, nullptr, true);
    add<SoundSource>(purchases);
    auto& u = add<Unlockables<F>>(purchases);
    wire(u, purchases);
    for (const char* level : {"Level1", "Level2", "Level3"}) add<Button>(*building->find(t + "/" + level));
    Object& panel = building->add_object(t + "Panel", nullptr, true);
    wire(add<UnlockObject<F>>(panel), panel);
  }

  template <Fighter F, Level N>
  Reward<F, N>& add_reward(float ms_to_wait = kDefaultCooldownMs, bool pressable = true) {
    Object& o = building->add_object(path<F, N>(), nullptr, true);
    add<Button>(o).pressable = pressable;
    auto& r = add<Reward<F, N>>(o);
    r.msToWait = ms_to_wait;
    wire(r, o);
    return r;
  }

  // Enters the scene and runs its first frame.
  void start() {
    engine.adopt_scene(std::move(building));
    engine.run_frame();
  }
  void frame() { engine.run_frame(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  template <Fighter F, Level N>
  static std::string path() {
    return "Reward_" + std::string(tag(F)) + "_Lv" + std::to_string(N);
  }
  template <Fighter F, Level N>
  Reward<F, N>& reward() const {
    return *engine.scene()->find(path<F, N>())->template component<Reward<F, N>>();
  }
  template <Fighter F, Level N>
  bool pressable() const {
    return engine.scene()->find(path<F, N>())->template component<Button>()->effectively_pressable();
  }
  template <Fighter F, Level N>
  std::string timer_text() const {
    return engine.scene()->find(path<F, N>() + "/chestTimer")->template component<Label>()->text;
  }
  template <Fighter F, Level N>
  bool panel_shown() const {
    return engine.scene()->find(path<F, N>() + "/UI_WatchAD")->active_self();
  }

  // Asks for a video and runs the frame in which it ends.
  template <Fighter F, Level N>
  void watch() {
    reward<F, N>().ShowRewardVideo();
    frame();
  }

  std::string stored_text(std::string_view key) const {
    auto v = settings.find(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string("(none)");
  }
};

}  // namespace fl::test
