/*
 * Mirrors the ad service's current banner onto a canvas by polling it on every update. With no
 * banner the canvas goes off; otherwise the rectangle is placed, sized and captioned before the
 * canvas goes on. Nothing is drawn until Awake has found the canvas and SetParts has supplied the
 * rectangle.
 */
#include "ui/AdBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/AdService.h"
#include "engine/services/BannerView.h"
#include "engine/services/OnlineServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quorv::Zindar::UI {

void AdBanner::Awake() {
    _canvas = GetGameObject()->GetComponent<Engine::Canvas>();
    if (!_canvas)
        Engine::Log::Error("AdBanner '{}' has no Canvas on its object; no banner shows", GetGameObject()->Name());
    if (_canvas) _canvas->SetEnabled(false);
}

Engine::AdService *AdBanner::Service() const {
    // Resolved on each call, so the online services may come up or go away after this object
    // wakes.
    if (_service) return _service;
    Engine::OnlineServices *services = Engine::OnlineServices::CurrentOrNull();
    return services ? &services->Ads() : nullptr;
}

bool AdBanner::Shown() const { return _canvas && _canvas->Enabled(); }

void AdBanner::Update() {
    if (!_canvas || !_bannerRect) return;
    const Engine::AdService *service = Service();
    const Engine::BannerView *banner = service ? service->ShownBanner() : nullptr;
    if (!banner) {
        if (_canvas->Enabled()) _canvas->SetEnabled(false);
        return;
    }
    const bool top = banner->Position() == Engine::AdService::Position::Top;
    // Anchors and pivot share this point: (0.5, 1) at the top, (0.5, 0) at the bottom.
    const glm::vec2 edge{0.5f, top ? 1.0f : 0.0f};
    _bannerRect->SetAnchors(edge, edge);
    _bannerRect->SetPivot(edge);
    const Engine::AdService::Size size = banner->Size();
    // A 320 by 50 point banner becomes 400 by 62.5 units.
    _bannerRect->SetSizeDelta(glm::vec2(static_cast<float>(size.width), static_cast<float>(size.height)) *
                              UnitsPerPoint);
    if (_headline && banner->Creative() != _creative) {
        _creative = banner->Creative();
        _headline->SetText("Drive the " + _creative + "!");
    }
    if (!_canvas->Enabled()) _canvas->SetEnabled(true);
}

} // namespace Quorv::Zindar::UI
