/*
 * Compares the wanted state with the ring's own in LateUpdate and calls SetActive just when they
 * differ.
 */
#include "content/art/UserMarker.h"

#include "combat/Pawn.h"
#include "engine/core/GameObject.h"

namespace Zindar::Content::Art {

void UserMarker::LateUpdate() {
    if (!_pawn || !_ring) return;
    const bool show = _pawn->PlayerId() == 0 && _pawn->GetCar() != nullptr;
    if (_ring->ActiveSelf() != show) _ring->SetActive(show);
}

} // namespace Zindar::Content::Art
