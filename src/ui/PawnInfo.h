#pragma once

#include "combat/PawnLabel.h"
#include "engine/core/Behaviour.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <vector>

namespace Engine {
class Camera;
class Canvas;
class GameObject;
class MeshRenderer;
class RectTransform;
class Text;
} // namespace Engine
namespace Quorv::UIKit {
class SlicedFilledImageSlider;
}

namespace Quorv::Zindar::Game {
class Pawn;
}

namespace Quorv::Zindar::UI {

// The label over a pawn: nickname, health and armor bars with their numbers,
// the leader's crown. It keeps its texts and bars in step with the pawn's
// health through the health model's callbacks, rewriting a text only when
// the number it shows changes. The label is a small canvas of its own that
// PlaceAll puts, once the frame's camera is placed, at the screen point over
// the drawn pawn; until then, and wherever the pawn is out of sight, its
// canvas is off.
class PawnInfo : public Engine::Behaviour, public Game::PawnLabel {
public:
    struct Authored {
        UIKit::SlicedFilledImageSlider *armorBar = nullptr;
        Engine::Text *armorText = nullptr;
        Engine::GameObject *crown = nullptr;
        UIKit::SlicedFilledImageSlider *healthBar = nullptr;
        Engine::Text *healthText = nullptr;
        Engine::Text *nicknameText = nullptr;
        Engine::Text *slashText = nullptr; // between the health and armor numbers
        Game::Pawn *target = nullptr;
        Engine::Canvas *canvas = nullptr;       // the label's own
        Engine::RectTransform *label = nullptr; // anchored at the canvas' bottom-left, placed in canvas units
        // Moves with the pawn. Its renderer, found when the label wakes (the
        // art adds it only with a window), is drawn between the pawn's last two
        // physics states: the label follows that pose, so it moves with the
        // car as drawn, not a step behind. Without one, the pawn's transform.
        Engine::GameObject *anchorObject = nullptr;
        const Engine::MeshRenderer *anchor = nullptr;
        glm::vec3 anchorToPawn{0.0f}; // the pawn's origin in the anchor's local space
        float height = 2.5f;          // metres above the pawn's origin where the label stands
    };
    void SetAuthored(const Authored &authored) { _authored = authored; }

    // Installs the callbacks on the target's health and on the target.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Each spawn: the crown and the label go out of sight until placed.
    void Initialize() override;
    void SetCrownActive(bool value) override;

    // Puts every enabled label of the camera's world over its pawn as the
    // camera sees it now, at the frame's interpolation fraction (the
    // renderer's). The interface's window size is the screen. Labels farther
    // than the quality level's label distance are left out.
    static void PlaceAll(const Engine::Camera &camera, float interpolationAlpha);
    // One label through a camera's view-projection; false (and hidden) when
    // the spot is behind the camera or off screen.
    // `farthest`: metres beyond which it hides; 0 never.
    bool Place(const glm::mat4 &viewProjection, glm::vec3 eye, glm::vec2 window, float alpha, float farthest = 0.0f);

    // Screen-size factor of a label `distance` metres from the camera: full
    // size near, shrinking with distance to a floor so far ones stay small.
    static float ScaleAt(float distance);
    glm::vec3 Spot(float alpha) const; // world point the label stands on

    const Authored &Parts() const { return _authored; }
    bool Shown() const;

private:
    void UpdateHealth(float health);
    void SetArmorShown(bool shown);
    void OnArmorChanged(float armor);
    void OnIdChanged(int id);
    void OnCarAssigned();
    void Hide();

    Authored _authored;
    float _shownHealth = -1.0e30f; // what the texts hold, so equal values skip the formatting
    float _shownArmor = -1.0e30f;
    std::array<char, 32> _healthBuffer{};
    std::array<char, 32> _armorBuffer{};

    static std::vector<PawnInfo *> &Enabled();
};

} // namespace Quorv::Zindar::UI
