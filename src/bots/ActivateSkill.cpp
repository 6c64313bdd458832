/*
 * Triggers one of the pawn's skills through its SkillManager and reports Success in every case,
 * even without a pawn.
 */
#include "bots/ActivateSkill.h"

#include "combat/Pawn.h"
#include "skills/Skill.h"
#include "skills/SkillManager.h"

namespace Quorv::Zindar::BehaviourNodes {

Node::State ActivateSkill::Evaluate() {
    Game::Pawn *pawn = BotPawn();
    if (!pawn) return State::Success;
    Game::SkillManager &skills = pawn->SkillManager();
    // A current skill whose game object is already destroyed counts as none, so the default is
    // used.
    if (skills.CurrentSkill() && !skills.CurrentSkill()->GetGameObject()->IsDestroyed())
        skills.UseCurrentSkill();
    else
        skills.UseDefaultSkill();
    return State::Success;
}

} // namespace Quorv::Zindar::BehaviourNodes
