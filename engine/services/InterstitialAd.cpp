/*
 * Two flags carry the ad's life: Show sets both, Close clears only _open, and a fresh creative
 * clears _shown, so showing again takes another load.
 */
#include "engine/services/InterstitialAd.h"

namespace Engine {

InterstitialAd::InterstitialAd(AdService &service, std::string unitId)
    : AdPlacement(service, std::move(unitId), AdService::Format::Interstitial) {
    _serial = _service->RegisterInternal(*this);
}

InterstitialAd::~InterstitialAd() {
    if (!_service) return;
    // Close comes before ForgetInternal so Closed is raised while the ad is still registered.
    Close();
    _service->ForgetInternal(*this);
}

void InterstitialAd::OnCreativeLoaded(bool) {
    _shown = false; // a fresh creative may be shown again
    Raise(AdService::EventKind::Loaded);
}

void InterstitialAd::Show() {
    if (!IsLoaded() || _open) return;
    _shown = true;
    _open = true;
    Raise(AdService::EventKind::Shown);
}

void InterstitialAd::Close() {
    if (!_open) return;
    _open = false;
    Raise(AdService::EventKind::Closed);
}

} // namespace Engine
