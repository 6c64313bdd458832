#include "skills/PickupableSkill.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "skills/Pickupable.h"

#include <utility>

namespace Quorv::Zindar::Skills {

void PickupableSkill::Drop() {
    Skill::Drop();
    if (!_pickupable) return;
    // The pickup rode under the pawn while the skill was in use: it falls
    // where it is, and the skill goes back inside it.
    Engine::Transform *pickup = _pickupable->GetTransform();
    pickup->SetParent(nullptr, true);
    _pickupable->GetGameObject()->SetActive(true);
    _pickupable->OnDrop();
    GetTransform()->SetParent(pickup, false);
    GetGameObject()->SetActive(false);
}

void PickupableSkill::Despawn() {
    // the link goes first: the pickup then knows the skill returns on its own
    if (Pickupables::Pickupable *pickup = std::exchange(_pickupable, nullptr)) pickup->Despawn();
    Skill::Despawn();
}

} // namespace Quorv::Zindar::Skills
