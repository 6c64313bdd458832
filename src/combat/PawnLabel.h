#pragma once

namespace Quorv::Zindar::Game {

// The label over a pawn as the pawn drives it. The interface makes the real
// one (UI::PawnInfo), and the pawn template hands it to the pawn.
class PawnLabel {
public:
    // Each spawn: the crown and the label go out of sight until placed.
    virtual void Initialize() = 0;
    virtual void SetCrownActive(bool value) = 0;

protected:
    ~PawnLabel() = default;
};

} // namespace Quorv::Zindar::Game
