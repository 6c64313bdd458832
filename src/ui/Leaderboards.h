#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

namespace Engine {
class RectTransform;
}
namespace Quorv::Zindar::Players {
class Player;
}
namespace Quorv::Zindar::Pooling {
class PoolObject;
}

namespace Quorv::Zindar::UI {

class LeaderboardsEntry;

// The standings table of the post-game window: the best participants in
// ranked rows and, when the user is not among them, one more row for the
// user. Rows come from their pool under this rectangle, first place at the
// top, and go back on Clear.
class Leaderboards : public Engine::Behaviour {
public:
    void Awake() override; // finds its own rectangle

    // `players` is the standings list, best first.
    void Initialize(const std::vector<Players::Player *> &players);
    void Clear();

    // authored
    void SetLeaderboardsEntry(const Pooling::PoolObject *entryTemplate) { _leaderboardsEntry = entryTemplate; }
    void SetMaxShowCount(int count) { _maxShowCount = count; }
    void SetRowHeight(float height) { _rowHeight = height; } // interface units from one row's top to the next

    // The rows on show, in place order; the last place is empty when the user is ranked.
    const std::vector<LeaderboardsEntry *> &Entries() const { return _entries; }

private:
    LeaderboardsEntry *SpawnEntry(const Players::Player &player, int position, int place);

    const Pooling::PoolObject *_leaderboardsEntry = nullptr;
    int _maxShowCount = 3;
    std::vector<LeaderboardsEntry *> _entries;
    Engine::RectTransform *_rectTransform = nullptr;
    float _rowHeight = 72.0f;
};

} // namespace Quorv::Zindar::UI
