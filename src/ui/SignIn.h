#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Engine {
class GameObject;
class RectTransform;
class Text;
} // namespace Engine
namespace Quorv::Zindar::Managers {
struct MatchSeams;
}

namespace Quorv::Zindar::UI {

// The first screen at start-up: reads the local save, signs the user in to
// the games service, merges the cloud copy, then hands over to the main menu
// and destroys itself. The menu comes only after a finished cloud read
// (successful or not) or after the user declines to retry a failed sign-in,
// which goes on with the local save.
class SignIn : public Engine::Behaviour {
public:
    static constexpr const char *FailedTitle = "Failed";
    static constexpr const char *RetryMessage = "Sign in failed. Would you like to retry?";
    static constexpr const char *SigningInStatus = "Signing in...";
    static constexpr const char *LoadingStatus = "Loading your save...";

    // The match flow's sign-in seam: a sign-in screen from the interface
    // manager, with the flow's continuation as its hand-over to the menu.
    // Without a screen the local save is read and the flow goes straight on.
    static void WireSeams(Managers::MatchSeams &seams);

    void OnEnable() override;  // covers the canvas with the background
    void OnDestroy() override; // answers still on their way find nobody

    void TrySignIn();
    // What opens the main menu; empty: GameManager::InitializeMainMenu.
    void SetOnLoadMainMenu(std::function<void()> loadMainMenu) { _loadMainMenu = std::move(loadMainMenu); }

    // authored
    void SetRects(Engine::RectTransform *background, Engine::RectTransform *canvas) {
        _backgroundRect = background;
        _canvasRect = canvas;
    }
    // The busy ring and the line under it saying what is under way; either may be null.
    void SetBusyParts(Engine::GameObject *busyRing, Engine::Text *statusText) {
        _busyRing = busyRing;
        _statusText = statusText;
    }

    bool Busy() const;
    bool HandedOver() const { return _handedOver; }

private:
    void OnSignedIn();
    void OnSignInFailed();
    void LoadMainMenu();
    void ShowBusy(std::string_view status);
    void HideBusy();
    std::weak_ptr<bool> Token() const { return _alive; }

    Engine::RectTransform *_backgroundRect = nullptr;
    Engine::RectTransform *_canvasRect = nullptr;
    Engine::GameObject *_busyRing = nullptr;
    Engine::Text *_statusText = nullptr;
    std::function<void()> _loadMainMenu;
    bool _handedOver = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // expires with the screen
};

} // namespace Quorv::Zindar::UI
