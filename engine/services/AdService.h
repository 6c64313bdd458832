#pragma once

#include "engine/core/Event.h"
#include "engine/services/PendingAnswers.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class BannerView;
class InterstitialAd;

// Advertisements without an ad network: the "ads" are the game's house
// advertisements (names of what it advertises, SetHouseAds), taken in turn
// by each load. The service only keeps their state and raises their events;
// the interface draws what ShownBanner and OpenInterstitial report and closes
// the interstitial when the player dismisses it.
//
// A load answers on a later Update. A banner is visible from its creation, so
// a banner shows itself once loaded until it is hidden.
class AdService {
public:
    static constexpr int kDefaultAnswerFrames = 30;

    enum class Format { Banner, Interstitial };
    enum class EventKind { LoadRequested, Loaded, FailedToLoad, Shown, Hidden, Closed };
    enum class Position { Top, Bottom };
    struct Size {
        int width = 320; // interface points
        int height = 50;
        static constexpr Size Banner() { return Size{}; } // the standard banner
        friend bool operator==(const Size &, const Size &) = default;
    };

    AdService();
    ~AdService();
    AdService(const AdService &) = delete;
    AdService &operator=(const AdService &) = delete;

    // Raised for every ad, in the order things happen.
    Event<Format, EventKind> &Events() { return _events; }

    // With none, every load fails ("no fill").
    void SetHouseAds(std::vector<std::string> creatives) { _creatives = std::move(creatives); }

    std::unique_ptr<BannerView> CreateBanner(std::string unitId, Size size, Position position);
    std::unique_ptr<InterstitialAd> CreateInterstitial(std::string unitId);

    // What the interface draws: the newest loaded, visible banner, and the
    // interstitial on screen; null when there is none.
    const BannerView *ShownBanner() const;
    InterstitialAd *OpenInterstitial() const;

    // ---- switches for tests
    void SetLoadFails(Format format, bool fails) { _loadFails[static_cast<int>(format)] = fails; }
    void SetAnswerFrames(int frames) { _answers.SetDelayFrames(frames); }

    void Update() { _answers.Update(); }

    // ---- for the ads themselves
    // Starts a load of the ad `serial`; `answer` gets the creative, or an empty
    // text and the reason of the failure. Dropped when the ad is gone.
    void LoadInternal(Format format, const std::string &unitId, std::uint64_t serial,
                      std::function<void(bool loaded, const std::string &creativeOrError)> answer);
    void RaiseInternal(Format format, EventKind kind) { _events.Raise(format, kind); }
    std::uint64_t RegisterInternal(BannerView &banner);
    std::uint64_t RegisterInternal(InterstitialAd &interstitial);
    void ForgetInternal(const BannerView &banner);
    void ForgetInternal(const InterstitialAd &interstitial);

private:
    bool IsLive(std::uint64_t serial) const;

    Event<Format, EventKind> _events;
    std::vector<std::string> _creatives;
    std::size_t _nextCreative = 0;
    std::vector<BannerView *> _banners;           // creation order
    std::vector<InterstitialAd *> _interstitials; // creation order
    std::uint64_t _nextSerial = 1;
    bool _loadFails[2] = {false, false};
    PendingAnswers _answers{kDefaultAnswerFrames};
};

} // namespace Engine
