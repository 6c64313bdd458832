#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec3.hpp>

#include <array>

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Quorv::Zindar::UI {

struct ThreatView;

// Wedges at the window's edge pointing towards whoever just hurt the user,
// each fading out over a second. A dealer hitting again renews its own
// wedge; with every wedge taken the oldest makes way.
class DamageMarkers : public Engine::Behaviour {
public:
    static constexpr int kMarkers = 4;
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kEdgeMargin = 70.0f; // interface units between a wedge's middle and the window's edge

    // authored: one picture per wedge, pointing right at rest
    void SetMarker(int index, Engine::RectTransform *rect, Engine::Image *image);

    // A hit by participant `dealerId` standing at `dealerPosition`.
    void Hit(int dealerId, glm::vec3 dealerPosition);
    void Clear();
    void Update() override; // fades with the match's time, so a pause holds them

    // Turns and places the live wedges for the drawn frame, towards where
    // their dealers are now (or were last seen).
    void Place(const ThreatView &view, glm::vec3 userPosition);

    bool Active(int index) const { return Slot(index).age < kFadeSeconds; }
    float Alpha(int index) const;
    int DealerOf(int index) const { return Slot(index).dealerId; }
    float AngleOf(int index) const { return Slot(index).angle; } // degrees on screen, 0 right, 90 up

private:
    struct Marker {
        Engine::RectTransform *rect = nullptr;
        Engine::Image *image = nullptr;
        int dealerId = -1;
        glm::vec3 from{0.0f};
        float age = kFadeSeconds;
        float angle = 90.0f;
    };
    const Marker &Slot(int index) const { return _markers[static_cast<std::size_t>(index)]; }
    void Show(Marker &marker) const;
    static void Hide(Marker &marker);

    std::array<Marker, kMarkers> _markers{};
};

} // namespace Quorv::Zindar::UI
