/*
 * Keeps a fixed set of edge markers whose age alone says whether they are live: below kFadeSeconds
 * they show, from there on the slot is free. Hit claims a slot and resets its age, Update advances
 * the ages and fades the pictures, and Place turns and positions whatever is still live. Colour
 * and placement are separate steps, so a fresh hit gets its angle only at the next Place.
 */
#include "ui/DamageMarkers.h"

#include "combat/Pawn.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "ui/ThreatView.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Quorv::Zindar::UI {

namespace {

const glm::vec4 kMarkerColor{1.0f, 0.16f, 0.1f, 1.0f};

// Where the dealer's car is now, when it still has one.
bool DealerPosition(int dealerId, glm::vec3 &position) {
    const Managers::GameManager *manager = Managers::GameManager::Instance();
    const Players::Player *dealer = manager && dealerId >= 0 ? manager->GetPlayer(dealerId) : nullptr;
    const Game::Pawn *pawn = dealer ? dealer->CurrentPawn() : nullptr;
    // On false the position is left untouched, which Place relies on.
    if (!pawn || !pawn->GetCar()) return false;
    position = pawn->GetTransform()->Position();
    return true;
}

} // namespace

void DamageMarkers::SetMarker(int index, Engine::RectTransform *rect, Engine::Image *image) {
    if (index < 0 || index >= kMarkers) return;
    Marker &marker = _markers[static_cast<std::size_t>(index)];
    marker.rect = rect;
    marker.image = image;
    Hide(marker);
}

void DamageMarkers::Hit(int dealerId, glm::vec3 dealerPosition) {
    Marker *slot = nullptr;
    for (Marker &marker : _markers)
        if (marker.age < kFadeSeconds && marker.dealerId == dealerId) slot = &marker;
    // Free slots have the highest ages, so they are taken before a live marker is. With ages 0.2,
    // 0.7, 1.0 and 0.4 the third is used; with 0.2, 0.7, 0.9 and 0.4 the 0.9 one is replaced.
    if (!slot)
        slot = &*std::max_element(_markers.begin(), _markers.end(),
                                  [](const Marker &a, const Marker &b) { return a.age < b.age; });
    slot->dealerId = dealerId;
    slot->from = dealerPosition;
    slot->age = 0.0f;
    Show(*slot);
}

void DamageMarkers::Clear() {
    for (Marker &marker : _markers) {
        marker.age = kFadeSeconds;
        Hide(marker);
    }
}

float DamageMarkers::Alpha(int index) const {
    // The index is not checked here, so it must be 0 to kMarkers - 1. An age of 0.25 gives 0.75.
    const float age = Slot(index).age;
    return age < kFadeSeconds ? 1.0f - age / kFadeSeconds : 0.0f;
}

void DamageMarkers::Update() {
    const float step = Engine::Time::DeltaTime();
    for (Marker &marker : _markers) {
        if (marker.age >= kFadeSeconds) continue;
        marker.age += step;
        if (marker.age >= kFadeSeconds) {
            Hide(marker);
            continue;
        }
        Show(marker);
    }
}

void DamageMarkers::Show(Marker &marker) const {
    if (!marker.rect || !marker.image) return;
    const float alpha = marker.age < kFadeSeconds ? 1.0f - marker.age / kFadeSeconds : 0.0f;
    marker.image->SetColor({kMarkerColor.r, kMarkerColor.g, kMarkerColor.b, alpha});
}

void DamageMarkers::Hide(Marker &marker) {
    // clear, not switched off: switching objects on and off costs the
    // interface a rebuild each time
    if (marker.image) marker.image->SetColor(glm::vec4(0.0f));
}

void DamageMarkers::Place(const ThreatView &view, glm::vec3 userPosition) {
    for (Marker &marker : _markers) {
        if (marker.age >= kFadeSeconds) continue;
        // A false result needs no handling: the marker then keeps the last known position, at
        // first the one given to Hit.
        DealerPosition(marker.dealerId, marker.from);
        const glm::vec2 direction = view.ScreenDirection(userPosition, marker.from);
        // Stored even without a rect, so AngleOf stays current.
        marker.angle = ThreatView::AngleOf(direction);
        if (!marker.rect) continue;
        const glm::vec2 anchor = view.EdgeAnchor(direction, kEdgeMargin);
        // Equal anchors with a zero offset pin the wedge to the edge point.
        marker.rect->SetAnchors(anchor, anchor);
        marker.rect->SetAnchoredPosition(glm::vec2(0.0f));
        marker.rect->GetTransform()->SetLocalRotation(
            glm::angleAxis(glm::radians(marker.angle), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
}

} // namespace Quorv::Zindar::UI
