#pragma once
// The one error of the scene files: its text names the file, the object path and the field.

#include <stdexcept>

namespace fl {

class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace fl
