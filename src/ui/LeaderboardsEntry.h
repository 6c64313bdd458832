#pragma once

#include "pooling/PoolObject.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace Quorv::Zindar::UI {

class GlowEffect;

// One row of the standings table, pooled: rank and its ordinal suffix,
// nickname, kills, coins for kills and the coins for the position. A row
// comes out of its pool without glow and without a reward.
class LeaderboardsEntry : public Pooling::PoolObject {
public:
    struct Parts {
        Engine::Text *rankingText = nullptr;
        Engine::Text *rankingOrdinalText = nullptr;
        std::vector<glm::vec4> rankColors; // rank 1, 2, 3 …
        Engine::Text *nicknameText = nullptr;
        Engine::Text *killCountText = nullptr;
        Engine::Text *coinCountText = nullptr;
        Engine::Text *rewardCoinText = nullptr;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); } // authored

    void Awake() override; // finds the glow on its object

    // A ranked row; `rank` counts from 0.
    void Initialize(int rank, const std::string &nickname, int killCount, int coinCount, int rewardCoinCount);
    // A row outside the ranks: "-" and no reward.
    void Initialize(const std::string &nickname, int killCount, int coinCount);
    // `rank` counts from 1; ranks past the authored colours keep their colours.
    void SetRanking(int rank);
    void EnableGlow();

    const Parts &GetParts() const { return _parts; }
    GlowEffect *Glow() const { return _glowEffect; }

private:
    void OnTaken();
    void SetCounts(const std::string &nickname, int killCount, int coinCount);

    Parts _parts;
    GlowEffect *_glowEffect = nullptr;
};

} // namespace Quorv::Zindar::UI
