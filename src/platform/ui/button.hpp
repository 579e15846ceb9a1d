#pragma once
// A button: its own pressable flag, and the operations a press calls, in order.

#include <cstdint>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace fl {

struct OperationInfo;

struct Binding {
  Ref<Component> target;
  const OperationInfo* operation;
};

class Button : public Component {
 public:
  bool pressable = true;

  void set_pressable(bool p) { pressable = p; }
  // The own flag, unless an enclosing interaction group (on this object or above) is off.
  bool effectively_pressable() const;

  void add_binding(Ref<Component> target, const OperationInfo& operation);
  const std::vector<Binding>& bindings() const { return bindings_; }

 private:
  // The count of components added (Object::components_added) when this object and those above
  // it were last found to carry no interaction group: while it stands, none can have come.
  // Beside the flag, so that a frame's test reads one line.
  mutable std::uint64_t no_group_since_ = ~std::uint64_t{0};
  std::vector<Binding> bindings_;
};

}  // namespace fl
