/*
 * Remembers how a set of materials looked so that greying them out can be undone; entry i of
 * _looks belongs to entry i of _materials.
 */
#include "combat/MaterialEditor.h"

#include "engine/render/Material.h"

namespace Quorv::Zindar::Game {

// The look is read at this moment, so calling it while the materials are greyed would save the
// grey as their original.
void MaterialEditor::SetMaterials(std::vector<Engine::Material *> materials) {
    _materials = std::move(materials);
    _looks.clear();
    for (const Engine::Material *material : _materials)
        _looks.push_back({material->Color(), material->Smoothness(), material->SmoothnessScale()});
}

void MaterialEditor::ResetMaterials() {
    for (std::size_t i = 0; i < _materials.size(); ++i) {
        _materials[i]->SetColor(_looks[i].color);
        _materials[i]->SetSmoothness(_looks[i].smoothness);
        _materials[i]->SetSmoothnessScale(_looks[i].smoothnessScale);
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
