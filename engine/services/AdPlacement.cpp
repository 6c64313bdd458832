/*
 * Runs the load shared by the ad placements: asks the service for a creative, keeps the answer or
 * the error, and hands a success to OnCreativeLoaded.
 */
#include "engine/services/AdPlacement.h"

namespace Engine {

void AdPlacement::Load() {
    if (!_service) return;
    const std::uint64_t generation = ++_loadGeneration;
    Raise(AdService::EventKind::LoadRequested);
    _service->LoadInternal(_format, _unitId, _serial,
                           [this, generation](bool loaded, const std::string &creativeOrError) {
                               // Once load 2 has started, a late answer to load 1 changes nothing
                               // and raises nothing.
                               if (generation != _loadGeneration || !_service) return;
                               if (!loaded) {
                                   // `_loaded` and `_creative` are left alone, so a failed reload
                                   // keeps the ad already there.
                                   _lastError = creativeOrError;
                                   Raise(AdService::EventKind::FailedToLoad);
                                   return;
                               }
                               const bool wasLoaded = _loaded;
                               _creative = creativeOrError;
                               _lastError.clear();
                               _loaded = true;
                               OnCreativeLoaded(wasLoaded);
                           });
}

} // namespace Engine
