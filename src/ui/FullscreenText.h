#pragma once

#include "pooling/PoolObject.h"

#include <cstdint>
#include <functional>

namespace Engine {
class Text;
}
namespace Quorv::Zindar::Game {
class LevelController;
}

namespace Quorv::Zindar::UI {

class FullscreenTextCompositor;

// The count-in ("3", "2", "1", "GO!") and "Time's Up!". An instance with a
// negative identifier stands outside the pools: its Despawn only hides it.
class FullscreenText : public Pooling::PoolObject {
public:
    static constexpr const char *StartGamePhrase = "GO!";
    static constexpr const char *EndGamePhrase = "Time's Up!";

    void Awake() override;    // finds the compositor; a spawned text starts hidden
    void OnEnable() override; // a level being left takes its texts back to the pool
    void OnDisable() override;

    void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }
    void ResetCount();
    // One step of the count-in; the last step shows "GO!" and completes.
    void Count();
    void EndGame();
    void Despawn() override;

    // authored
    void SetText(Engine::Text *text) { _text = text; }
    void SetDuration(std::int32_t steps) { _duration = steps; }
    Engine::Text *GetText() const { return _text; }

private:
    void Finish();
    void ShowText(bool visible);
    void OnLevelUnload() { Despawn(); }

    Engine::Text *_text = nullptr;
    std::int32_t _duration = 3; // count steps
    FullscreenTextCompositor *_compositor = nullptr;
    std::int32_t _currentCount = 0;
    std::function<void()> _onComplete;
    Game::LevelController *_subscribedLevel = nullptr; // the level whose unload we hear
};

} // namespace Quorv::Zindar::UI
