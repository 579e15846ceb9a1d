#pragma once
// The completion callback of a rewarded video, called with true when it was watched to the end.
//
//   ads.show_rewarded_video(VideoCallback::to<&Reward::VideoCpmplete>(*this));

#include "platform/engine/weak_call.hpp"

namespace fl {

using VideoCallback = WeakCall<void(bool)>;

}  // namespace fl
