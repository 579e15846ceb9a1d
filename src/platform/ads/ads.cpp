/*
 * Turns a failed package lookup into an exception, so callers need no null check.
 */
#include "platform/ads/ads.hpp"

#include "platform/engine/engine.hpp"

namespace fl {

Ads& ads_package(const Engine& engine) {
  Ads* ads = engine.find_package<Ads>();
  if (ads == nullptr) throw MissingReference("ads package", Missing::not_set);
  return *ads;
}

}  // namespace fl
