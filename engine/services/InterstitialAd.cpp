/*
 * Carries a full-screen ad through load, show and close, raising an event on the ad service at
 * each step. _loadGeneration picks the answer that counts when loads overlap, and a null _service
 * marks an ad that has outlived its service.
 */
#include "engine/services/InterstitialAd.h"

namespace Engine {

InterstitialAd::InterstitialAd(AdService &service, std::string unitId) : _service(&service), _unitId(std::move(unitId)) {
    _serial = _service->RegisterInternal(*this);
}

// Closes before unregistering, so an open ad raises its Closed event while the service still knows
// it.
InterstitialAd::~InterstitialAd() {
    if (!_service) return;
    Close();
    _service->ForgetInternal(*this);
}

void InterstitialAd::LoadAd(const AdRequest &) {
    if (!_service) return;
    const std::uint64_t generation = ++_loadGeneration;
    _service->RaiseInternal(AdService::Format::Interstitial, AdService::EventKind::LoadRequested);
    _service->LoadInternal(AdService::Format::Interstitial, _unitId, _serial,
                           [this, generation](bool loaded, const std::string &creativeOrError) {
                               // Only the latest load counts: if a second starts before the first
                               // answers, the first carries 1 against a current 2 and is ignored.
                               if (generation != _loadGeneration || !_service) return;
                               if (!loaded) {
                                   // A failure changes only the error text, so an ad loaded
                                   // earlier can still be shown.
                                   _lastError = creativeOrError;
                                   _service->RaiseInternal(AdService::Format::Interstitial,
                                                           AdService::EventKind::FailedToLoad);
                                   return;
                               }
                               _creative = creativeOrError;
                               _lastError.clear();
                               _loaded = true;
                               _shown = false;
                               _service->RaiseInternal(AdService::Format::Interstitial, AdService::EventKind::Loaded);
                           });
}

void InterstitialAd::Show() {
    // _open is tested separately because a load finishing while the ad is open makes IsLoaded true
    // again.
    if (!IsLoaded() || _open) return;
    _shown = true;
    _open = true;
    if (_service) _service->RaiseInternal(AdService::Format::Interstitial, AdService::EventKind::Shown);
}

void InterstitialAd::Close() {
    if (!_open) return;
    _open = false;
    if (_service) _service->RaiseInternal(AdService::Format::Interstitial, AdService::EventKind::Closed);
}

} // namespace Engine
