#pragma once
// The screen as text: the active objects as a tree, with label texts and button states.

#include <string>
#include <string_view>

namespace fl {
class Scene;
}

namespace fl::console {

// Under `path`, or the whole scene when it is empty. Throws CommandFailed for an unknown path.
std::string render_screen(const Scene* scene, std::string_view path);

}  // namespace fl::console
