#pragma once

namespace fl {

class Registry;

// Registers the camera and scene effects: CameraControl, BillBoard, New_UVScroller,
// kelu_rotate and DestroyScript.
void register_scene_fx(Registry& registry);

}  // namespace fl
