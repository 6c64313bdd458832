#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace Engine {
class AdService;
class Canvas;
class Text;
} // namespace Engine

namespace Quorv::Zindar::UI {

// Draws the house interstitial the ad service has open, over the whole
// screen, advertising its car; the player's close button closes it at the
// service. Its canvas is on only while one is open. Follows the service
// every frame; the text is rebuilt only when the advertised car changes.
class AdInterstitial : public Engine::Behaviour {
public:
    void Awake() override; // finds the canvas
    void Update() override;

    // Bound to the close button where it is laid out.
    void OnCloseButtonClicked();

    // authored
    void SetHeadline(Engine::Text *headline) { _headline = headline; }
    // The service to follow; null: the running online services'.
    void SetService(Engine::AdService *service) { _service = service; }

    bool Shown() const;
    Engine::Text *Headline() const { return _headline; }

private:
    Engine::AdService *Service() const;

    Engine::Canvas *_canvas = nullptr;
    Engine::Text *_headline = nullptr;
    Engine::AdService *_service = nullptr;
    std::string _creative; // what the headline shows now
};

} // namespace Quorv::Zindar::UI
