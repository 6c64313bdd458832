#pragma once

#include "combat/Damage.h"
#include "pooling/PoolObject.h"

#include <string>

namespace Engine {
class Canvas;
class RenderTexture;
class Text;
} // namespace Engine

namespace Quorv::Zindar::Game {
class Pawn;
}

namespace Quorv::Zindar::UI {

class Killfeed;
class Minimap;

// The match HUD: kill count, kill feed, minimap and the pause button. The
// back key pauses the game whenever the HUD object is in play. An instance
// with a negative identifier stands outside the pools.
class HUDController : public Pooling::PoolObject {
public:
    void Awake() override; // finds the canvas
    void Update() override;

    void Show();
    void Hide();
    void SetKillCount(int count);
    void ReserveKillfeed(int participants, float respawnSeconds);
    void AddKillfeed(const std::string &killerNickname, const std::string &victimNickname, Game::Damage::Source source);
    void SetMinimapTexture(Engine::RenderTexture *texture);
    void SetTarget(Game::Pawn *pawn) { _target = pawn; }
    Game::Pawn *Target() const { return _target; }
    void OnPauseButtonClicked();
    void Despawn() override;

    // authored
    void SetParts(Engine::Text *killCountText, Killfeed *killfeed, Minimap *minimap) {
        _killCountText = killCountText;
        _killfeed = killfeed;
        _minimap = minimap;
    }

private:
    Engine::Text *_killCountText = nullptr;
    Killfeed *_killfeed = nullptr;
    Minimap *_minimap = nullptr;
    Game::Pawn *_target = nullptr;
    Engine::Canvas *_canvas = nullptr;
};

} // namespace Quorv::Zindar::UI
