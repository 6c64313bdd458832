#include "skills/PickupableWithSkill.h"

#include "combat/Car.h"
#include "combat/Pawn.h"
#include "combat/PhysicsBody.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "skills/PickupableSkill.h"
#include "skills/SkillManager.h"

#include <utility>

namespace Quorv::Zindar::Pickupables {

void PickupableWithSkill::OnTriggerEnter(Engine::Collider &other) {
    Pickupable::OnTriggerEnter(other);
    Game::Pawn *pawn = Pawn();
    if (!pawn || !_skill) return;
    Game::SkillManager &skills = pawn->SkillManager();
    if (!skills.CanPickupSkill()) return;
    if (!_skillInstance) {
        _skillInstance = _skill->Spawn<Skills::PickupableSkill>(nullptr);
        if (!_skillInstance) return;
        _skillInstance->SetPickupable(this);
    }
    skills.PickupSkill(_skillInstance);
    _skillInstance->GetGameObject()->SetActive(true);
    _skillInstance->SetOwner(pawn);
    if (Game::Car *car = pawn->GetCar()) car->Attach(*_skillInstance->GetTransform());

    // Pickup and carrier ride under the pawn, hidden and inert, until a drop.
    Engine::Transform *pawnTransform = pawn->GetTransform();
    GetTransform()->SetParent(pawnTransform, true);
    if (Game::PhysicsBody *carrier = PhysicsBody()) {
        carrier->GetTransform()->SetParent(pawnTransform, true);
        carrier->GetGameObject()->SetActive(false);
        carrier->ResetLocalTransform();
    }
    ExecuteOnPickup();
    ResetLocalTransform();
    GetGameObject()->SetActive(false);
}

void PickupableWithSkill::Despawn() {
    Skills::PickupableSkill *skill = std::exchange(_skillInstance, nullptr);
    Pickupable::Despawn();
    // A dropped skill lying inside this pickup (at unload, say) goes back to
    // its own pool instead of staying behind as a hidden child of the pickup.
    if (skill && skill->GetPickupable() == this) {
        skill->SetPickupable(nullptr);
        skill->Despawn();
    }
}

} // namespace Quorv::Zindar::Pickupables
