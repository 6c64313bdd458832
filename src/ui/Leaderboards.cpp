/*
 * Turns a best-first list of players into pooled rows. Initialize clears the old rows, spawns the
 * top places and adds one more row if the player with index 0 stands further down. SpawnEntry
 * fills and places each row, and the row list remembers what Clear must despawn.
 */
#include "ui/Leaderboards.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "pooling/PoolObject.h"
#include "ui/LeaderboardsEntry.h"

#include <algorithm>

namespace Quorv::Zindar::UI {

void Leaderboards::Awake() {
    _rectTransform = GetGameObject()->GetComponent<Engine::RectTransform>();
    if (!_rectTransform)
        Engine::Log::Error("Leaderboards '{}' has no RectTransform; its rows are laid out in the window instead",
                           GetGameObject()->Name());
}

void Leaderboards::Initialize(const std::vector<Players::Player *> &players) {
    // Runs ahead of the checks, so a missing template or an empty list does not leave the previous
    // standings on show.
    Clear();
    if (!_leaderboardsEntry) {
        Engine::Log::Error("Leaderboards '{}' has no row template; the standings stay empty", GetGameObject()->Name());
        return;
    }
    if (players.empty()) {
        Engine::Log::Warn("Leaderboards: no participants to show");
        return;
    }
    const int count = static_cast<int>(players.size());
    // Eight players with a limit of 3 give 3 rows, and two players give 2. A limit of 0 or less
    // still gives one row.
    const int shown = std::max(1, std::min(count, _maxShowCount));
    // The extra slot is for the user's own row: with 3 rows shown there are 4 slots, and index 3
    // stays null if the user is ranked. Null players leave null slots too, so readers must check.
    _entries.assign(static_cast<std::size_t>(shown) + 1, nullptr);
    bool userShown = false;
    for (int p = 0; p < shown; ++p) {
        const Players::Player *player = players[static_cast<std::size_t>(p)];
        if (!player) continue;
        _entries[static_cast<std::size_t>(p)] = SpawnEntry(*player, p, p);
        userShown = userShown || player->Index() == 0;
    }
    if (userShown) return;
    const auto user = std::find_if(players.begin(), players.end(),
                                   [](const Players::Player *player) { return player && player->Index() == 0; });
    if (user == players.end()) return; // a list without the user: nothing more to show
    // Position is the index in the whole list and place is the row on screen. A user in seventh
    // place passes position 6 and place 3, and 6 is past the limit, which selects the unranked
    // form.
    _entries[static_cast<std::size_t>(shown)] =
        SpawnEntry(**user, static_cast<int>(user - players.begin()), shown);
}

LeaderboardsEntry *Leaderboards::SpawnEntry(const Players::Player &player, int position, int place) {
    const Managers::GameManager *manager = Managers::GameManager::Instance();
    // Splits the earnings in two: 130 coins earned with 90 for kills leave a reward of 40. Without
    // a manager the kill coins read 0 and the whole sum counts as reward.
    const int killCoins = manager ? manager->GetBaseEarnedCoins(player) : 0;
    Engine::Transform *table = GetTransform();
    LeaderboardsEntry *entry = _leaderboardsEntry->Spawn<LeaderboardsEntry>(table);
    if (!entry) {
        Engine::Log::Error("Leaderboards: the row template makes no LeaderboardsEntry; the row is left out");
        return nullptr;
    }
    if (position < _maxShowCount)
        entry->Initialize(position, player.Nickname(), player.KillCount(), killCoins, player.CoinsEarned() - killCoins);
    else
        entry->Initialize(player.Nickname(), player.KillCount(), killCoins);
    if (player.Index() == 0) entry->EnableGlow();

    // after the rows before it, one row height further down
    entry->GetTransform()->SetParent(table, false);
    // Must come before the anchored position is written, or the reset could undo it.
    entry->ResetLocalTransform();
    if (auto *rect = entry->GetGameObject()->GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, -_rowHeight * static_cast<float>(place)});
    return entry;
}

void Leaderboards::Clear() {
    for (LeaderboardsEntry *entry : _entries)
        if (entry) entry->Despawn();
    _entries.clear();
}

} // namespace Quorv::Zindar::UI
