#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace Engine {
class AdService;
class Canvas;
class RectTransform;
class Text;
} // namespace Engine

namespace Quorv::Zindar::UI {

// Draws the house banner the ad service shows: at the top or the bottom of
// the safe area, centred, its size the banner's (scaled from the service's
// points to interface units), advertising the banner's car. Its canvas is on
// only while a banner is shown. Follows the service every frame; the text is
// rebuilt only when the advertised car changes.
class AdBanner : public Engine::Behaviour {
public:
    static constexpr float UnitsPerPoint = 1.25f; // a phone's landscape width in points is about 1000 units

    void Awake() override; // finds the canvas
    void Update() override;

    // authored: the banner's rectangle (a child of the safe area) and its line
    void SetParts(Engine::RectTransform *bannerRect, Engine::Text *headline) {
        _bannerRect = bannerRect;
        _headline = headline;
    }
    // The service to follow; null: the running online services'.
    void SetService(Engine::AdService *service) { _service = service; }

    bool Shown() const;
    Engine::RectTransform *BannerRect() const { return _bannerRect; }
    Engine::Text *Headline() const { return _headline; }

private:
    Engine::AdService *Service() const;

    Engine::Canvas *_canvas = nullptr;
    Engine::RectTransform *_bannerRect = nullptr;
    Engine::Text *_headline = nullptr;
    Engine::AdService *_service = nullptr;
    std::string _creative; // what the headline shows now
};

} // namespace Quorv::Zindar::UI
