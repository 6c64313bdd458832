/*
 * Builds the standings from a sorted player list. Initialize returns the old rows, spawns one row
 * for each leading place, adds a row for the user when the user stands below them, and then places
 * and fills the summary line. Both the rows and the summary split a player's coins the same way:
 * the base earned coins are the kill part, and whatever CoinsEarned holds beyond that is the place
 * bonus. The text helpers are static and depend only on their arguments.
 */
#include "ui/Leaderboards.h"

#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/Algorithms.h"
#include "match/GameManager.h"
#include "match/GameModeData.h"
#include "match/Player.h"
#include "pooling/PoolObject.h"
#include "ui/LeaderboardsEntry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace Quorv::Zindar::UI {

namespace {
// "11th", "12th", "13th" as English writes them; the rows' own suffixes follow the last digit alone
std::string Ordinal(int number) {
    // 112 leaves 12 and gets "th" here, while 22 falls outside 11 to 13 and takes the suffix of
    // its last digit, 2.
    const int lastTwo = number % 100;
    return std::to_string(number) +
           (lastTwo >= 11 && lastTwo <= 13 ? "th" : GamedevKit::Utils::Algorithms::GetOrdinal(number % 10));
}
} // namespace

void Leaderboards::Awake() {
    _rectTransform = GetGameObject()->GetComponent<Engine::RectTransform>();
    if (!_rectTransform)
        Engine::Log::Error("Leaderboards '{}' has no RectTransform; its rows are laid out in the window instead",
                           GetGameObject()->Name());
}

void Leaderboards::Initialize(const std::vector<Players::Player *> &players) {
    // Comes before the early returns, so rows of an earlier match do not stay when there is
    // nothing to show.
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
    // At least one row is shown, even with a maximum of zero; 2 players with a maximum of 3 give 2
    // rows.
    const int shown = std::max(1, std::min(count, _maxShowCount));
    // The extra slot at the end is for a user below the shown places.
    _entries.assign(static_cast<std::size_t>(shown) + 1, nullptr);
    for (int p = 0; p < shown; ++p) {
        const Players::Player *player = players[static_cast<std::size_t>(p)];
        // A null player leaves its slot null and its place on the table blank; later rows do not
        // move up.
        if (!player) continue;
        _entries[static_cast<std::size_t>(p)] = SpawnEntry(*player, p, p);
    }
    const auto user = std::find_if(players.begin(), players.end(),
                                   [](const Players::Player *player) { return player && player->Index() == 0; });
    // Equals the list's size when the user is not found, so it is read only after checking that
    // there is a user.
    const int position = static_cast<int>(user - players.begin());
    // With 10 players, 3 shown and the user at position 6, the row goes into slot 3, directly
    // below the ranked ones, but keeps position 6.
    if (user != players.end() && position >= shown)
        _entries[static_cast<std::size_t>(shown)] = SpawnEntry(**user, position, shown);
    // a list without the user has nothing to sum up
    const int rows = shown + (user != players.end() && position >= shown ? 1 : 0);
    ShowSummary(user != players.end() ? *user : nullptr, position, count, rows);
}

void Leaderboards::ShowSummary(const Players::Player *user, int position, int participants, int rows) {
    // Four rows of height 72 put the line at -288, just under the last row.
    if (_summary)
        _summary->SetAnchoredPosition({_summary->AnchoredPosition().x, -_rowHeight * static_cast<float>(rows)});
    const Managers::GameManager *manager = Managers::GameManager::Instance();
    const int perKill = manager && manager->GameModeData() ? manager->GameModeData()->CoinRewardPerKill() : 0;
    // The same test as in SpawnEntry, so the summary and the user's row agree on whether the user
    // is ranked. Position counts from 0, hence the + 1 where a place is written.
    const bool ranked = user && position < _maxShowCount;
    if (_placeText) {
        _placeText->GetGameObject()->SetActive(user && !ranked);
        if (user && !ranked) _placeText->SetText(PlaceOf(position + 1, participants));
    }
    if (_breakdownText) {
        _breakdownText->GetGameObject()->SetActive(user != nullptr);
        if (user) {
            const int killCoins = manager ? manager->GetBaseEarnedCoins(*user) : 0;
            _breakdownText->SetText(
                CoinBreakdown(user->KillCount(), perKill, user->CoinsEarned() - killCoins, position + 1, ranked));
        }
    }
}

std::string Leaderboards::CoinBreakdown(int kills, int coinsPerKill, int placeBonus, int place, bool ranked) {
    // summed wide and bounded as the match credits them, whatever the tuning pays
    const std::int32_t killCoins = Game::UserData::ClampCoins(std::int64_t{kills} * coinsPerKill);
    const std::string killPart =
        fmt::format("{} {} × {} = {}", kills, kills == 1 ? "kill" : "kills", coinsPerKill, killCoins);
    // One kill at 10 coins without a rank gives "Your coins: 1 kill × 10 = 10, no place bonus".
    if (!ranked || placeBonus <= 0) return fmt::format("Your coins: {}, no place bonus", killPart);
    return fmt::format("Your coins: {} + {} for {} place = {}", killPart, placeBonus, Ordinal(place),
                       Game::UserData::ClampCoins(std::int64_t{killCoins} + placeBonus));
}

std::string Leaderboards::PlaceOf(int place, int participants) {
    return fmt::format("{} of {}", Ordinal(place), participants);
}

// `position` is the standing in the whole list and decides between a ranked and an unranked row;
// `place` is the slot on the table and decides only the height. They differ just for the user's
// extra row.
LeaderboardsEntry *Leaderboards::SpawnEntry(const Players::Player &player, int position, int place) {
    const Managers::GameManager *manager = Managers::GameManager::Instance();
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
    // A pooled row may carry the transform of its last use; the reset must come before the
    // anchored position is set, or it could undo it.
    entry->ResetLocalTransform();
    if (auto *rect = entry->GetGameObject()->GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, -_rowHeight * static_cast<float>(place)});
    return entry;
}

void Leaderboards::Clear() {
    // Slots can be null: a missing player, a failed spawn or an unused user slot.
    for (LeaderboardsEntry *entry : _entries)
        if (entry) entry->Despawn();
    _entries.clear();
}

} // namespace Quorv::Zindar::UI
