/*
 * Checks two duties of the type registry: a class used without registration raises an error that
 * tells how to register it, and registered static fields return to their initial state with the
 * test rig.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/engine/engine_fixture.hpp"

namespace fl::test {

// Kept outside the unnamed namespace below so that its qualified name is plainly
// fl::test::NeverRegistered.
class NeverRegistered : public Component {};

namespace {

class Keeper : public Component {
 public:
  static inline std::int32_t Total = 0;
  static inline Ref<Keeper> instance{"instance"};
  void on_create() { instance = self<Keeper>(); }
};

TEST(Registry, AnUnregisteredClassIsNamedAsWrittenWithWhereToRegisterIt) {
  try {
    TypeSlot<NeverRegistered>::get();
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("fl::test::NeverRegistered"), std::string::npos) << what;
    EXPECT_NE(what.find("registry().add<T>"), std::string::npos) << what;
    EXPECT_NE(what.find("register_all_components()"), std::string::npos) << what;
  }
}

TEST(Registry, TheRigClearsEveryRegisteredStatic) {
  registry().add<Keeper>("Keeper").static_field("Total", &Keeper::Total).static_field("instance", &Keeper::instance);
  {
    EngineFixture rig;
    auto scene = std::make_unique<Scene>("keep", 0);
    rig.add<Keeper>(scene->add_object("K", nullptr, true));
    rig.engine.adopt_scene(std::move(scene));
    // Changes the static away from its initial 0, so that the check after the rig is gone means
    // something.
    Keeper::Total = 7;
    ASSERT_TRUE(Keeper::instance.is_set());
  }
  EXPECT_EQ(Keeper::Total, 0);
  EXPECT_FALSE(Keeper::instance.is_set());
}

}  // namespace
}  // namespace fl::test
