#pragma once

namespace Quorv::Zindar::Game {

class Pawn;

// What a pawn forwards to its skill slots. The skills make the real set
// (Game::SkillManager), and the pawn template hands it to the pawn.
class PawnSkills {
public:
    virtual ~PawnSkills() = default;

    virtual void OnPawnAwake(Pawn *pawn) = 0;
    virtual void OnPawnSpawned() = 0;
    virtual void OnPawnDespawned() = 0;
    virtual void Update() = 0; // every frame
    // Puts the pickup skill back into its pickup; with despawnDroppedSkill
    // both return to their pools. Nothing when the slot is empty.
    virtual void Drop(bool despawnDroppedSkill) = 0;
};

} // namespace Quorv::Zindar::Game
