// Feeds arbitrary bytes to the scene loader: it may reject them only with a SceneError, and a
// scene it accepts must be one the engine can take and run a frame of.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/engine.hpp"
#include "platform/scene_files/scene_error.hpp"
#include "platform/scene_files/scene_loader.hpp"
#include "platform/scene_files/scene_types.hpp"
#include "platform/settings/memory_settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (fl::scene_test::register_scene_types(), true);
  (void)registered;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<fl::Scene> scene;
  try {
    scene = fl::load_scene(text, "fuzz.json", "Fuzz", 0);
  } catch (const fl::SceneError&) {
    return 0;
  }
  fl::SimClock clock;
  fl::MemorySettings settings;
  fl::Log log;
  fl::Engine engine(clock, settings, log);
  engine.adopt_scene(std::move(scene));
  clock.advance(1.0 / 60.0);
  engine.run_frame();
  fl::scene_test::creations().clear();
  return 0;
}
