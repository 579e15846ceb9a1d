#pragma once
// A routine's wait for a web request: checked once per frame, in real time, so
// it completes while the time scale is 0.

#include "platform/engine/routine.hpp"
#include "platform/web/web_request.hpp"

namespace fl {

inline Wait wait_for(const WebRequest& request) {
  return wait_until([](const void* r) { return static_cast<const WebRequest*>(r)->done(); }, &request);
}

}  // namespace fl
