#include "ui/PawnMinimapIcon.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Quorv::Zindar::UI {

PawnMinimapIcon::PawnMinimapIcon() = default;
PawnMinimapIcon::~PawnMinimapIcon() = default;

void PawnMinimapIcon::Awake() {
    _spriteRenderer = GetComponent<Engine::MeshRenderer>();
    _currentColor = _originalColor;
    if (!_spriteRenderer) return; // headless: the colour is kept, nothing draws it
    if (const Engine::Material *authored = _spriteRenderer->GetMaterial()) _originalColor = authored->Color();
    _material = std::make_unique<Engine::Material>("MinimapIcon", _originalColor);
    _material->SetSmoothness(0.0f); // a sun straight behind the map camera would wash a glossy mark white
    _spriteRenderer->SetMaterial(_material.get());
    Paint(_originalColor);
}

void PawnMinimapIcon::Paint(glm::vec4 color) {
    _currentColor = color;
    if (!_material) return;
    _material->SetColor(color);
    // lit from above the map would darken it; the glow keeps the colour true
    _material->SetEmission(glm::vec3(color) * 0.8f);
}

} // namespace Quorv::Zindar::UI
