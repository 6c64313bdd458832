#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec4.hpp>

#include <vector>

namespace Engine {
class Material;
}

namespace Quorv::Zindar::Game {

// Greys out a display model (a locked car in the shop) and restores it to
// the look its materials had when they were handed over: our materials
// carry their colour and gloss, so a fixed white and full gloss would leave
// every car that shares them shiny white in later matches.
class MaterialEditor : public Engine::Behaviour {
public:
    void SetMaterials(std::vector<Engine::Material *> materials);
    void SetDisabledColor(glm::vec4 color) { _disabledColor = color; }

    void ResetMaterials();
    void SetDisabled();

private:
    struct Look {
        glm::vec4 color{1.0f};
        float smoothness = 1.0f;
        float smoothnessScale = 1.0f;
    };
    std::vector<Engine::Material *> _materials;
    std::vector<Look> _looks; // as handed over, one per material
    glm::vec4 _disabledColor{1.0f};
};

} // namespace Quorv::Zindar::Game
