/*
 * Answers ad loads from the game's own list of creatives, taken in rotation. Each registered ad
 * gets a serial from one shared counter and is kept as a plain pointer until ForgetInternal
 * removes it. A load is queued with the serial of its ad and, if that ad is still registered when
 * the answer falls due, ends in a creative or in a reason for the failure.
 */
#include "engine/services/AdService.h"

#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"

#include <algorithm>

namespace Engine {

AdService::AdService() { _events.Reserve(4); }

AdService::~AdService() {
    // ads held by the game may outlive the service
    for (BannerView *banner : _banners) banner->DetachInternal();
    for (InterstitialAd *interstitial : _interstitials) interstitial->DetachInternal();
}

std::unique_ptr<BannerView> AdService::CreateBanner(std::string unitId, Size size, Position position) {
    return std::make_unique<BannerView>(*this, std::move(unitId), size, position);
}

std::unique_ptr<InterstitialAd> AdService::CreateInterstitial(std::string unitId) {
    return std::make_unique<InterstitialAd>(*this, std::move(unitId));
}

const BannerView *AdService::ShownBanner() const {
    // Searched from the back because the vector is in creation order: the newest shown banner
    // wins.
    for (auto it = _banners.rbegin(); it != _banners.rend(); ++it)
        if ((*it)->IsShown()) return *it;
    return nullptr;
}

InterstitialAd *AdService::OpenInterstitial() const {
    for (InterstitialAd *interstitial : _interstitials)
        if (interstitial->IsOpen()) return interstitial;
    return nullptr;
}

void AdService::LoadInternal(Format format, const std::string &unitId, std::uint64_t serial,
                             std::function<void(bool, const std::string &)> answer) {
    // The failure switch is read at the request, the creatives only when the answer falls due, so
    // SetHouseAds may still come in between.
    const bool fails = _loadFails[static_cast<int>(format)];
    _answers.Post([this, unitId, serial, fails, answer = std::move(answer)] {
        // Serials are not reused, so a new ad at the address of a destroyed one cannot receive its
        // answer.
        if (!IsLive(serial)) return;
        if (fails) return answer(false, "the ad network did not answer");
        if (unitId.empty()) return answer(false, "the ad unit identifier is empty; set it in the build settings");
        if (_creatives.empty()) return answer(false, "no house advertisement to show");
        // The counter keeps growing and the remainder wraps it: with 3 creatives, 4 picks index 1.
        const std::string &creative = _creatives[_nextCreative % _creatives.size()];
        ++_nextCreative;
        answer(true, creative);
    });
}

bool AdService::IsLive(std::uint64_t serial) const {
    return std::any_of(_banners.begin(), _banners.end(),
                       [&](const BannerView *b) { return b->SerialInternal() == serial; }) ||
           std::any_of(_interstitials.begin(), _interstitials.end(),
                       [&](const InterstitialAd *i) { return i->SerialInternal() == serial; });
}

std::uint64_t AdService::RegisterInternal(BannerView &banner) {
    _banners.push_back(&banner);
    return _nextSerial++;
}

std::uint64_t AdService::RegisterInternal(InterstitialAd &interstitial) {
    _interstitials.push_back(&interstitial);
    return _nextSerial++;
}

void AdService::ForgetInternal(const BannerView &banner) { std::erase(_banners, &banner); }
void AdService::ForgetInternal(const InterstitialAd &interstitial) { std::erase(_interstitials, &interstitial); }

} // namespace Engine
