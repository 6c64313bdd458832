#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec3.hpp>

#include <string_view>

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Quorv::Zindar::UI {

struct ThreatView;

// The name of what the user's car just picked up ("Cannon", "Armor", …),
// rising over the car and fading out.
class PickupPopup : public Engine::Behaviour {
public:
    static constexpr float kShowSeconds = 1.6f;
    static constexpr float kFadeSeconds = 0.5f; // the last part of the showing
    static constexpr float kHeight = 5.5f;      // metres over the car it starts at, clear of its label
    static constexpr float kRise = 1.2f;        // metres it climbs while shown

    // authored; the label stays as given (it may be drawn unseen to ready
    // the font) until the first Show
    void SetParts(Engine::RectTransform *rect, Engine::Text *text);

    // The label is written here only, not every frame.
    void Show(std::string_view name);
    void Hide();
    void Update() override;
    void Place(const ThreatView &view, glm::vec3 userPosition);

    bool Visible() const { return _age < kShowSeconds; }
    float Alpha() const;
    const Engine::Text *Label() const { return _text; }

private:
    Engine::RectTransform *_rect = nullptr;
    Engine::Text *_text = nullptr;
    float _age = kShowSeconds;
    bool _placed = false; // over the car in a drawn frame since it was shown
};

} // namespace Quorv::Zindar::UI
