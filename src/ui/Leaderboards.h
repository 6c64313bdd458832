#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine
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
// top, and go back on Clear. Under the table the user reads where the coins
// came from and, when the user is not ranked, the place among all.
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
    // The line under the rows: the user's place when not ranked ("10th of 10")
    // and the coin breakdown. Any may be null; the line follows the last row.
    void SetSummary(Engine::RectTransform *line, Engine::Text *placeText, Engine::Text *breakdownText) {
        _summary = line;
        _placeText = placeText;
        _breakdownText = breakdownText;
    }

    // "Your coins: 2 kills × 10 = 20 + 25 for 3rd place = 45"; `place` counts
    // from 1; an unranked user or a place that pays nothing gets "no place bonus".
    static std::string CoinBreakdown(int kills, int coinsPerKill, int placeBonus, int place, bool ranked);
    // "10th of 10"
    static std::string PlaceOf(int place, int participants);

    // The rows on show, in place order; the last place is empty when the user is ranked.
    const std::vector<LeaderboardsEntry *> &Entries() const { return _entries; }

private:
    LeaderboardsEntry *SpawnEntry(const Players::Player &player, int position, int place);
    void ShowSummary(const Players::Player *user, int position, int participants, int rows);

    const Pooling::PoolObject *_leaderboardsEntry = nullptr;
    int _maxShowCount = 3;
    std::vector<LeaderboardsEntry *> _entries;
    Engine::RectTransform *_rectTransform = nullptr;
    float _rowHeight = 72.0f;
    Engine::RectTransform *_summary = nullptr;
    Engine::Text *_placeText = nullptr;
    Engine::Text *_breakdownText = nullptr;
};

} // namespace Quorv::Zindar::UI
