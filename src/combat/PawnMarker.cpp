/*
 * Lets the base marker spawn the pawn, then gives it the id before the car, so listeners to the
 * car's arrival can already read whose pawn it is.
 */
#include "combat/PawnMarker.h"

#include "combat/Car.h"
#include "combat/Pawn.h"
#include "engine/core/Log.h"

namespace Quorv::Zindar::Game {

void PawnMarker::Spawn() {
    Pooling::PoolObjectMarker::Spawn();
    // Null if nothing was spawned or if the spawned object is not a Pawn.
    auto *pawn = dynamic_cast<Pawn *>(PoolObjectInstance());
    if (!pawn || !_car) {
        Engine::Log::Error("PawnMarker '{}' needs a pawn template and a car template", GetGameObject()->Name());
        return;
    }
    pawn->SetPlayerId(_playerId);
    pawn->SetCar(_car->Spawn<Car>(nullptr, true));
}

} // namespace Quorv::Zindar::Game
