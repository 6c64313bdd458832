/*
 * Forwards the frame's Update to the current service set, or does nothing without one.
 */
#include "engine/services/OnlineServicesUpdater.h"

#include "engine/services/OnlineServices.h"

namespace Engine {

void OnlineServicesUpdater::Update() {
    if (OnlineServices *services = OnlineServices::CurrentOrNull()) services->Update();
}

} // namespace Engine
