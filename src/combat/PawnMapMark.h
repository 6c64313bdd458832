#pragma once

namespace Quorv::Zindar::Game {

// A pawn's mark on the minimap as the pawn colours it. The interface makes
// the real one (UI::PawnMinimapIcon), and the pawn template hands it to the
// pawn.
class PawnMapMark {
public:
    virtual void SetUserColor() = 0;
    virtual void SetEnemyColor() = 0;
    virtual void ResetColor() = 0;

protected:
    ~PawnMapMark() = default;
};

} // namespace Quorv::Zindar::Game
