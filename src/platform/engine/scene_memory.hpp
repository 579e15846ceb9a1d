#pragma once
// Memory for scene objects and components, handed out in creation order from large blocks,
// so that a scene's objects and components lie together in the order the frame visits them
// instead of between the loader's temporaries. A block goes back to the system once all it
// handed out is freed; the block being filled starts over instead.
//
// Only touched from the main thread, like everything the engine owns.

#include <cstddef>

namespace fl::scene_memory {

// Objects and components fill blocks of their own: a frame visits components, and finds them
// side by side instead of between objects it does not read. Components added to an object that
// is inactive at the time fill blocks of a third kind: frames do not visit them (most stay
// hidden, like a shop's price buttons), so the ones frames visit lie closer together, on fewer
// pages of a large scene.
enum class Kind { object, component, inactive_component };

void* allocate(std::size_t size, Kind kind);
void free(void* p, std::size_t size) noexcept;

}  // namespace fl::scene_memory
