/*
 * Fills one pooled row of the standings. OnTaken first removes the glow and reward left from the
 * last use, then one Initialize overload writes either a ranked row with ordinal, colours and
 * reward, or an unranked one with a dash. EnableGlow has to follow OnTaken, which switches the
 * glow off. The label helpers skip null labels, so a row may lack some of them.
 */
#include "ui/LeaderboardsEntry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "kit/Algorithms.h"
#include "ui/GlowEffect.h"

#include <fmt/format.h>

namespace Quorv::Zindar::UI {

namespace {

void Show(Engine::Text *label, bool shown) {
    if (label) label->GetGameObject()->SetActive(shown);
}

void Write(Engine::Text *label, const std::string &text) {
    if (label) label->SetText(text);
}

void Tint(Engine::Text *label, glm::vec4 color) {
    if (label) label->SetColor(color);
}

} // namespace

void LeaderboardsEntry::Awake() {
    _glowEffect = GetGameObject()->GetComponent<GlowEffect>();
    if (!_glowEffect)
        Engine::Log::Warn("LeaderboardsEntry '{}' has no GlowEffect on its object; the user's row does not glow",
                          GetGameObject()->Name());
    // The glow has to be looked up before this point, because OnTaken uses it both in the hook and
    // in the direct call below.
    SetOnSpawn([this] { OnTaken(); });
    OnTaken(); // a fresh copy is taken as it is made
}

void LeaderboardsEntry::OnTaken() {
    if (_glowEffect) _glowEffect->SetGlowing(false);
    Show(_parts.rewardCoinText, false);
}

void LeaderboardsEntry::SetCounts(const std::string &nickname, int killCount, int coinCount) {
    Write(_parts.nicknameText, nickname);
    Write(_parts.killCountText, fmt::format("{}", killCount));
    Write(_parts.coinCountText, fmt::format("{}", coinCount));
}

void LeaderboardsEntry::Initialize(int rank, const std::string &nickname, int killCount, int coinCount,
                                   int rewardCoinCount) {
    // The argument counts from 0 and the display from 1, so rank 0 is written as 1 with its
    // ordinal suffix.
    SetRanking(rank + 1);
    SetCounts(nickname, killCount, coinCount);
    Write(_parts.rewardCoinText, fmt::format("+{}", rewardCoinCount));
    Show(_parts.rewardCoinText, true);
}

// Leaves the reward label alone and relies on OnTaken having hidden it, so the row must be freshly
// taken from its pool.
void LeaderboardsEntry::Initialize(const std::string &nickname, int killCount, int coinCount) {
    Write(_parts.rankingText, "-");
    // SetRanking shows the suffix again when the row is later used for a ranked player.
    Show(_parts.rankingOrdinalText, false);
    SetCounts(nickname, killCount, coinCount);
}

void LeaderboardsEntry::SetRanking(int rank) {
    Write(_parts.rankingText, fmt::format("{}", rank));
    Write(_parts.rankingOrdinalText, GamedevKit::Utils::Algorithms::GetOrdinal(rank));
    Show(_parts.rankingOrdinalText, true);
    // The texts are already written here; only the tint depends on the colour list. With three
    // colours, rank 1 uses index 0, rank 3 uses index 2 and rank 4 returns untinted.
    if (rank < 1 || rank > static_cast<int>(_parts.rankColors.size())) return;
    const glm::vec4 color = _parts.rankColors[static_cast<std::size_t>(rank - 1)];
    Tint(_parts.rankingText, color);
    Tint(_parts.rankingOrdinalText, color);
    Tint(_parts.rewardCoinText, color);
}

void LeaderboardsEntry::EnableGlow() {
    if (_glowEffect) _glowEffect->SetGlowing(true);
}

} // namespace Quorv::Zindar::UI
