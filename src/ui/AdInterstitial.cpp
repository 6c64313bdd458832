/*
 * Mirrors the ad service's open interstitial onto a canvas by polling it each frame. Closing goes
 * the other way: the button handler closes the ad at the service and hides the canvas itself.
 */
#include "ui/AdInterstitial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/AdService.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/OnlineServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Quorv::Zindar::UI {

void AdInterstitial::Awake() {
    _canvas = GetGameObject()->GetComponent<Engine::Canvas>();
    if (!_canvas)
        Engine::Log::Error("AdInterstitial '{}' has no Canvas on its object; no interstitial shows",
                           GetGameObject()->Name());
    if (_canvas) _canvas->SetEnabled(false);
}

// An explicitly set service wins; otherwise the running one is looked up on each call, and null
// means there is nothing to show.
Engine::AdService *AdInterstitial::Service() const {
    if (_service) return _service;
    Engine::OnlineServices *services = Engine::OnlineServices::CurrentOrNull();
    return services ? &services->Ads() : nullptr;
}

bool AdInterstitial::Shown() const { return _canvas && _canvas->Enabled(); }

void AdInterstitial::Update() {
    if (!_canvas) return;
    const Engine::AdService *service = Service();
    const Engine::InterstitialAd *open = service ? service->OpenInterstitial() : nullptr;
    // A missing service and a service with nothing open end here alike. The remembered car is
    // kept, so the same ad can reopen without rebuilding its text.
    if (!open) {
        if (_canvas->Enabled()) _canvas->SetEnabled(false);
        return;
    }
    if (_headline && open->Creative() != _creative) {
        _creative = open->Creative();
        _headline->SetText("Drive the " + _creative + "!");
    }
    if (!_canvas->Enabled()) _canvas->SetEnabled(true);
}

void AdInterstitial::OnCloseButtonClicked() {
    Engine::AdService *service = Service();
    // Closed at the service before the canvas goes off, because Update would show the canvas again
    // while the service still reports an open interstitial. With none open, only the canvas is
    // touched.
    if (Engine::InterstitialAd *open = service ? service->OpenInterstitial() : nullptr) open->Close();
    if (_canvas) _canvas->SetEnabled(false); // at once, not a frame later
}

} // namespace Quorv::Zindar::UI
