/*
 * Runs one banner's life: it registers with the service, loads a creative and raises events as it
 * becomes shown or hidden. Shown and Hidden mark changes in what the player sees, so each method
 * compares the state before and after its step. Without a service, loading does nothing and no
 * events are raised.
 */
#include "engine/services/BannerView.h"

namespace Engine {

BannerView::BannerView(AdService &service, std::string unitId, AdService::Size size, AdService::Position position)
    : _service(&service), _unitId(std::move(unitId)), _size(size), _position(position) {
    _serial = _service->RegisterInternal(*this);
}

BannerView::~BannerView() {
    if (!_service) return;
    // Raised while the banner is still registered; forgetting it also drops its pending loads.
    if (IsShown()) _service->RaiseInternal(AdService::Format::Banner, AdService::EventKind::Hidden);
    _service->ForgetInternal(*this);
}

void BannerView::LoadAd(const AdRequest &) {
    if (!_service) return;
    // Only the newest load counts: after two quick calls the generation is 2, and the answer
    // carrying 1 is ignored.
    const std::uint64_t generation = ++_loadGeneration;
    _service->RaiseInternal(AdService::Format::Banner, AdService::EventKind::LoadRequested);
    _service->LoadInternal(AdService::Format::Banner, _unitId, _serial,
                           [this, generation](bool loaded, const std::string &creativeOrError) {
                               if (generation != _loadGeneration || !_service) return;
                               if (!loaded) {
                                   // A creative from an earlier load is left in place.
                                   _lastError = creativeOrError;
                                   _service->RaiseInternal(AdService::Format::Banner,
                                                           AdService::EventKind::FailedToLoad);
                                   return;
                               }
                               // Taken before the state changes, so reloading a banner already on
                               // screen raises Loaded without a second Shown.
                               const bool wasShown = IsShown();
                               _creative = creativeOrError;
                               _lastError.clear();
                               _loaded = true;
                               _service->RaiseInternal(AdService::Format::Banner, AdService::EventKind::Loaded);
                               if (!wasShown && IsShown())
                                   _service->RaiseInternal(AdService::Format::Banner, AdService::EventKind::Shown);
                           });
}

void BannerView::Show() {
    if (_visible) return;
    _visible = true;
    // Before the first load finishes nothing is raised here; the load answer does it.
    if (_service && IsShown()) _service->RaiseInternal(AdService::Format::Banner, AdService::EventKind::Shown);
}

void BannerView::Hide() {
    if (!_visible) return;
    // Must be read before the flag is cleared.
    const bool wasShown = IsShown();
    _visible = false;
    if (_service && wasShown) _service->RaiseInternal(AdService::Format::Banner, AdService::EventKind::Hidden);
}

} // namespace Engine
