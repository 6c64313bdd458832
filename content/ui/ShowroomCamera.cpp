/*
 * Holds the scene's follow camera at this object's position and rotation, once on enabling and
 * then in every LateUpdate.
 */
#include "content/ui/ShowroomCamera.h"

#include "combat/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Zindar::Content::Ui {

void ShowroomCamera::OnEnable() {
    // Looked up only here, so a camera created later is missed until the next enabling.
    _follow = GetWorld().FindObjectOfType<Quorv::Zindar::Game::FollowCamera>();
    if (!_follow) return;
    _follow->SetTarget(nullptr); // the last match's pawn is back in its pool
    Place();
}

void ShowroomCamera::LateUpdate() {
    if (_follow) Place();
}

// Needs a non-null `_follow`; both callers check it.
void ShowroomCamera::Place() const {
    Engine::Transform &camera = _follow->GetGameObject()->GetTransform();
    camera.SetPosition(GetTransform()->Position());
    camera.SetRotation(GetTransform()->Rotation());
}

} // namespace Zindar::Content::Ui
