#pragma once

#include "combat/PawnMapMark.h"
#include "engine/core/Behaviour.h"

#include <glm/vec4.hpp>

#include <memory>

namespace Engine {
class Material;
class MeshRenderer;
} // namespace Engine

namespace Quorv::Zindar::UI {

// The flat mark a pawn leaves on the minimap, coloured by whose it is. It
// draws with a material of its own, so each pawn's mark takes its colour
// without touching the others'.
class PawnMinimapIcon : public Engine::Behaviour, public Game::PawnMapMark {
public:
    PawnMinimapIcon();
    ~PawnMinimapIcon() override;

    // Authored, before the object wakes: both default to white.
    void SetColors(glm::vec4 userColor, glm::vec4 enemyColor) {
        _userMinimapColor = userColor;
        _enemyMinimapColor = enemyColor;
    }
    // Finds the renderer on its own object, if dressed, and gives it the
    // icon's material, which starts in the colour the renderer's material had.
    void Awake() override;

    void SetUserColor() override { Paint(_userMinimapColor); }
    void SetEnemyColor() override { Paint(_enemyMinimapColor); }
    void ResetColor() override { Paint(_originalColor); }

    glm::vec4 CurrentColor() const { return _currentColor; }
    glm::vec4 UserColor() const { return _userMinimapColor; }
    glm::vec4 EnemyColor() const { return _enemyMinimapColor; }
    glm::vec4 OriginalColor() const { return _originalColor; }
    Engine::MeshRenderer *SpriteRenderer() const { return _spriteRenderer; }

private:
    void Paint(glm::vec4 color);

    glm::vec4 _userMinimapColor{1.0f};
    glm::vec4 _enemyMinimapColor{1.0f};
    glm::vec4 _originalColor{1.0f};
    glm::vec4 _currentColor{1.0f};
    Engine::MeshRenderer *_spriteRenderer = nullptr;
    std::unique_ptr<Engine::Material> _material;
};

} // namespace Quorv::Zindar::UI
