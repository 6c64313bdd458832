#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec4.hpp>

#include <vector>

namespace Engine {
class Material;
}

namespace Quorv::Zindar::Game {

// Greys out a display model (a locked car in the shop) and restores it.
class MaterialEditor : public Engine::Behaviour {
public:
    void SetMaterials(std::vector<Engine::Material *> materials) { _materials = std::move(materials); }
    void SetDisabledColor(glm::vec4 color) { _disabledColor = color; }

    void ResetMaterials();
    void SetDisabled();

private:
    std::vector<Engine::Material *> _materials;
    glm::vec4 _disabledColor{1.0f};
};

} // namespace Quorv::Zindar::Game
