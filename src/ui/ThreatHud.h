#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string_view>

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine
namespace Quorv::Zindar::Game {
class Damage;
class Pawn;
} // namespace Quorv::Zindar::Game
namespace Quorv::Zindar::Pickupables {
class Pickupable;
}

namespace Quorv::Zindar::UI {

class DamageMarkers;
class EnemyArrows;
class LowHealthVignette;
class PickupPopup;
struct ThreatView;

// The HUD's warnings about the user's car: which way a hit came from, a
// shake of the view on a heavy one, a red pulse at low health, arrows to
// enemies out of view and the name of what it picks up. It follows the
// user's current car by itself and only reads the match.
class ThreatHud : public Engine::Behaviour {
public:
    static constexpr float kHeavyHit = 20.0f; // damage that shakes the view

    struct Parts {
        DamageMarkers *markers = nullptr;
        EnemyArrows *arrows = nullptr;
        LowHealthVignette *vignette = nullptr;
        PickupPopup *popup = nullptr;
    };
    void SetParts(const Parts &parts) { _parts = parts; } // authored

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Before drawing, after the camera is placed: every HUD of the camera's world.
    static void PlaceAll(const Engine::Camera &camera, glm::vec2 window);
    void Place(const ThreatView &view);

    void OnUserHit(const Game::Damage &damage);
    void OnPickupTaken(Pickupables::Pickupable &pickup);
    // "Cannon", "Armor", …; empty for what has no name to show.
    static std::string_view PickupName(const Pickupables::Pickupable &pickup);

    Game::Pawn *Watched() const { return _watched; }
    const Parts &GetParts() const { return _parts; }

private:
    Game::Pawn *UserPawn() const;
    void Watch(Game::Pawn *pawn);

    Parts _parts;
    const Engine::Canvas *_canvas = nullptr; // the HUD's, for its scale
    Game::Pawn *_watched = nullptr;
    // what the hooks left in the match's objects reach; emptied when this goes
    std::shared_ptr<ThreatHud *> _self;
};

} // namespace Quorv::Zindar::UI
