/*
 * Copies the main camera's rotation whole, roll included, so the object lies parallel to the view
 * rather than pointing at the camera's position.
 */
#include "scene_fx/bill_board.hpp"

#include "platform/engine/object.hpp"
#include "platform/engine/scene.hpp"
#include "platform/render/camera.hpp"

namespace fl {

void BillBoard::on_frame() {
  const Quat turn = main_camera(object().scene())->object().transform().rotation();
  object().transform().set_rotation(turn);
}

}  // namespace fl
