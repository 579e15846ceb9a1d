/*
 * Each update passes the engine's real time to the store, with no pacing here.
 */
#include "platform/settings/unsaved_retry.hpp"

#include "platform/engine/engine.hpp"
#include "platform/settings/sqlite_settings.hpp"

namespace fl {

void UnsavedRetry::update(Engine& engine) { store_.retry_unsaved(engine.time().real_time()); }

}  // namespace fl
