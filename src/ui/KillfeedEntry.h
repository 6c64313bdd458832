#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Quorv::Zindar::UI {

// One line of the kill feed: killer, icon of the damage source, victim. It
// leaves on its own `_duration` seconds after it appeared.
class KillfeedEntry : public Engine::Behaviour {
public:
    void Awake() override; // the icon keeps its aspect; the wait is made once

    void SetFeed(const std::string &killerNickname, const std::string &victimNickname,
                 const Engine::Sprite *sourceImage);
    // Call when the entry appears.
    void StartDespawnRoutine();
    void Despawn();
    void DespawnImmediate(); // stops the timed leave first

    // Called by Despawn, so the feed can take the entry back.
    void SetOnDespawn(std::function<void(KillfeedEntry *)> callback) { _onDespawn = std::move(callback); }

    // authored
    void SetParts(Engine::Text *killerText, Engine::Image *sourceImage, Engine::Text *victimText);
    void SetDuration(float seconds) { _duration = seconds; }
    float Duration() const { return _duration; }
    Engine::Text *KillerText() const { return _killerText; }
    Engine::Text *VictimText() const { return _victimText; }
    Engine::Image *SourceImage() const { return _sourceImage; }

private:
    Engine::Text *_killerText = nullptr;
    Engine::Image *_sourceImage = nullptr;
    Engine::Text *_victimText = nullptr;
    float _duration = 10.0f; // seconds an entry stays
    Engine::RoutineHandle _despawnRoutine;
    Engine::WaitForSeconds _despawnEnumerator{10.0f};
    std::function<void(KillfeedEntry *)> _onDespawn;
};

} // namespace Quorv::Zindar::UI
