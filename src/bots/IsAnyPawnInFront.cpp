/*
 * Casts a ray forward from the pawn against the hitbox layer and turns an unbroken run of hits
 * into Success once the delay has passed. A miss starts the count again.
 */
#include "bots/IsAnyPawnInFront.h"

#include "combat/Pawn.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "match/GameManager.h"

namespace Quorv::Zindar::BehaviourNodes {

Node::State IsAnyPawnInFront::Evaluate() {
    Game::Pawn *pawn = BotPawn();
    Managers::GameManager *manager = Managers::GameManager::Instance();
    if (!pawn || !manager) return State::Fail;
    const Engine::Transform *t = pawn->GetTransform();
    const glm::vec3 origin = t->Position() + 0.5f * t->Up();
    // hitboxes are triggers: the ray must see them
    if (!Engine::Physics::Raycast(origin, t->Forward(), _detectionRange, manager->HitboxLayer(), true)) {
        _aheadFor = 0.0f;
        return State::Fail;
    }
    if (_delay <= 0.0f) return State::Success;
    // With a delay of 0.5 and frames of 0.25 seconds, the second hit in a row succeeds.
    _aheadFor += Engine::Time::DeltaTime();
    return _aheadFor >= _delay ? State::Success : State::Fail;
}

} // namespace Quorv::Zindar::BehaviourNodes
