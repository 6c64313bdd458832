/*
 * Raises Shown and Hidden when the banner really appears or disappears, that is when `_loaded` and
 * `_visible` together become true or stop being so. It stays registered until its destructor,
 * unless the service goes first.
 */
#include "engine/services/BannerView.h"

namespace Engine {

BannerView::BannerView(AdService &service, std::string unitId, AdService::Size size, AdService::Position position)
    : AdPlacement(service, std::move(unitId), AdService::Format::Banner), _size(size), _position(position) {
    _serial = _service->RegisterInternal(*this);
}

BannerView::~BannerView() {
    if (!_service) return;
    if (IsShown()) Raise(AdService::EventKind::Hidden);
    _service->ForgetInternal(*this);
}

void BannerView::OnCreativeLoaded(bool wasLoaded) {
    Raise(AdService::EventKind::Loaded);
    // a visible banner appears the moment its first creative arrives
    if (!wasLoaded && _visible) Raise(AdService::EventKind::Shown);
}

void BannerView::Show() {
    if (_visible) return;
    _visible = true;
    if (IsShown()) Raise(AdService::EventKind::Shown);
}

void BannerView::Hide() {
    if (!_visible) return;
    // Read before `_visible` changes, because IsShown depends on it; hiding an unloaded banner
    // raises nothing.
    const bool wasShown = IsShown();
    _visible = false;
    if (wasShown) Raise(AdService::EventKind::Hidden);
}

} // namespace Engine
