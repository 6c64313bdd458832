#include "combat/MaterialEditor.h"

#include "engine/render/Material.h"

namespace Quorv::Zindar::Game {

void MaterialEditor::ResetMaterials() {
    for (Engine::Material *material : _materials) {
        material->SetColor(glm::vec4(1.0f));
        material->SetSmoothness(1.0f);
        material->SetSmoothnessScale(1.0f);
    }
}

void MaterialEditor::SetDisabled() {
    for (Engine::Material *material : _materials) {
        material->SetColor(_disabledColor);
        material->SetSmoothness(0.0f);
        material->SetSmoothnessScale(0.0f);
    }
}

} // namespace Quorv::Zindar::Game
