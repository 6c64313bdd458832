#pragma once

#include "combat/Damage.h"
#include "engine/core/Event.h"
#include "kit/Singleton.h"

#include <array>
#include <functional>
#include <string>

namespace Engine {
class GameObject;
class Prefab;
class RenderTexture;
} // namespace Engine
namespace Quorv::Zindar::Game {
class Pawn;
}
namespace Quorv::Zindar::Pooling {
class PoolObject;
}
namespace Quorv::Zindar::UI {
class Controls;
class FullscreenText;
class HUDController;
class Respawn;
class Transition;
} // namespace Quorv::Zindar::UI
namespace Quorv::Zindar::Windows {
class EditNickname;
class Generic;
class InputNickname;
class Pause;
class PostGame;
class Window;
} // namespace Quorv::Zindar::Windows

namespace Quorv::Zindar::Managers {

struct MatchSeams;

// The owner of the interface templates. It hands out windows from their
// pools, keeps the match interface (touch controls, HUD, respawn panel)
// while a match is loaded and the screen transition for the whole run, and
// builds the message and yes/no windows. Window accessors spawn a fresh
// window each time, under the manager so it outlives scene loads; the
// caller shows it and it goes back to its pool when hidden.
class UIManager : public GamedevKit::Core::Singleton<UIManager> {
public:
    // Pooled templates are their asset's PoolObject component, with the
    // identifier of their pool; a null template gives null (logged once).
    struct Authored {
        const Pooling::PoolObject *controls = nullptr;            // UI::Controls
        const Pooling::PoolObject *fullscreenText = nullptr;      // UI::FullscreenText
        const Pooling::PoolObject *hud = nullptr;                 // UI::HUDController
        const Pooling::PoolObject *inputNicknameWindow = nullptr; // Windows::InputNickname
        const Pooling::PoolObject *pauseWindow = nullptr;         // Windows::Pause
        const Pooling::PoolObject *postGameWindow = nullptr;      // Windows::PostGame
        const Pooling::PoolObject *respawn = nullptr;             // UI::Respawn
        const Pooling::PoolObject *settingsWindow = nullptr;      // a Windows::Window
        const Pooling::PoolObject *transition = nullptr;          // UI::Transition; spawned once for the run
        const Pooling::PoolObject *editNicknameWindow = nullptr;  // Windows::EditNickname
        const Pooling::PoolObject *genericWindow = nullptr;       // Windows::Generic
        const Engine::Prefab *signInWindow = nullptr;             // not pooled
        const Engine::Prefab *bufferingObject = nullptr;          // busy indicator; not pooled
    };
    // Before the manager wakes.
    void SetAuthored(const Authored &authored) { _authored = authored; }

    void Awake() override; // survives scene loads; makes the transition
    void OnDestroy() override;

    // Routes every interface call of the match flow here. Once per seams;
    // plain notifications already wired there are still called first.
    void WireSeams(MatchSeams &seams);

    // ---- new copies, each call
    // On screen at the root of the active scene until the caller destroys it.
    Engine::GameObject *BufferingObject();
    Engine::GameObject *SignIn();
    Windows::EditNickname *EditNicknameWindow();
    Windows::InputNickname *InputNicknameWindow();
    Windows::Pause *PauseWindow();
    Windows::PostGame *PostGameWindow();
    Windows::Window *SettingsWindow();
    UI::FullscreenText *FullscreenText();
    bool HasSettingsWindow() const { return _authored.settingsWindow != nullptr; }

    // ---- live instances (null outside a match, or without a template)
    UI::Controls *Controls() const { return _controlsInstance; }
    UI::HUDController *HUD() const { return _hudInstance; }
    UI::Respawn *Respawn() const { return _respawnInstance; }
    UI::Transition *Transition() const { return _transitionInstance; }

    void LoadGameUI();
    void UnloadGameUI();
    // A negative killer is an arena hazard; a hazard's or the victim's own
    // kill has no killer name.
    void RegisterKill(int killerId, int victimId, Game::Damage::Source source);
    void ShowMessageWindow(const std::string &title, const std::string &message);
    // `onOkClicked` is required; a missing `onNoClicked` only closes the window.
    void ShowYesNoWindow(const std::string &title, const std::string &message, std::function<void()> onOkClicked,
                         std::function<void()> onNoClicked);

    // false: the controls never get a target (an autopilot drives the user's
    // pawn and the controls' zero input would fight it). true by default.
    void SetUserDrives(bool drives);
    bool UserDrives() const { return _userDrives; }
    // Kept for every HUD the manager loads from now on.
    void SetMinimapTexture(Engine::RenderTexture *texture);

    // Raised with the new nickname when the user confirms one in the edit window.
    Engine::Event<const std::string &> onNicknameChangedEvent;

private:
    enum Template : int {
        kControls,
        kFullscreenText,
        kHud,
        kInputNickname,
        kPause,
        kPostGame,
        kRespawn,
        kSettings,
        kTransition,
        kEditNickname,
        kGeneric,
        kSignIn,
        kBuffering,
        kTemplateCount
    };

    Windows::Generic *SpawnGenericWindow(const std::string &title, const std::string &message);
    template <typename T> T *SpawnFrom(const Pooling::PoolObject *poolTemplate, Template which, const char *name);
    Engine::GameObject *CopyOf(const Engine::Prefab *prefab, Template which, const char *name);
    bool Present(const void *authoredTemplate, Template which, const char *name);
    void SetUserTarget(Game::Pawn *pawn);
    bool IsLive() const { return Instance() == this; }

    Authored _authored;
    UI::Controls *_controlsInstance = nullptr;
    UI::HUDController *_hudInstance = nullptr;
    UI::Respawn *_respawnInstance = nullptr;
    UI::Transition *_transitionInstance = nullptr;

    std::array<bool, kTemplateCount> _reportedMissing{};
    bool _userDrives = true;
    Engine::RenderTexture *_minimapTexture = nullptr;
};

} // namespace Quorv::Zindar::Managers
