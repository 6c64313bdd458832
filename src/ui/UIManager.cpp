/*
 * Creates the game's windows and match panels from authored templates and connects them to the
 * match flow. Awake registers the manager and spawns the screen cover; LoadGameUI and UnloadGameUI
 * then create and return the controls, HUD and respawn panel around each match. WireSeams is the
 * way in for the flow: most entries are added behind existing listeners, while those that the flow
 * waits on are replaced. Panel pointers are null outside a match, and the code that uses them
 * treats null as nothing to do.
 */
#include "ui/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "match/GameManager.h"
#include "match/GameModeData.h"
#include "match/MatchSeams.h"
#include "match/Player.h"
#include "pooling/PoolObject.h"
#include "ui/Controls.h"
#include "ui/EditNickname.h"
#include "ui/FullscreenText.h"
#include "ui/Generic.h"
#include "ui/HudController.h"
#include "ui/InputNickname.h"
#include "ui/Pause.h"
#include "ui/PostGame.h"
#include "ui/Respawn.h"
#include "ui/Transition.h"
#include "ui/Window.h"

#include <utility>

namespace Quorv::Zindar::Managers {

namespace {

// A hazard or a missing participant has no name.
std::string NicknameOf(int id) {
    // Negative ids are turned away before the lookup, so GetPlayer is asked only for ids from 0
    // up.
    const GameManager *manager = GameManager::Instance();
    const Players::Player *player = manager && id >= 0 ? manager->GetPlayer(id) : nullptr;
    return player ? player->Nickname() : std::string();
}

// The seam keeps calling what was wired before, then `then`.
template <typename... Args, typename F> void Chain(std::function<void(Args...)> &seam, F then) {
    // The old function is moved into the new one, so each call to Chain adds a layer. Wiring the
    // same seams twice would therefore run every chained entry twice.
    seam = [before = std::move(seam), then = std::move(then)](Args... args) {
        if (before) before(args...);
        then(args...);
    };
}

} // namespace

// ---------------------------------------------------------------- creation

void UIManager::Awake() {
    // When registration is refused, this object neither outlives its scene nor spawns a cover.
    if (!Register()) return;
    GetWorld().DontDestroyOnLoad(GetGameObject());
    // from its pool, so its spawn step hides it until the first Show
    _transitionInstance = SpawnFrom<UI::Transition>(_authored.transition, kTransition, "transition");
}

void UIManager::OnDestroy() { Singleton<UIManager>::OnDestroy(); }

// The error is logged once per template, as a missing one may be asked for again and again.
// Callers get false every time.
bool UIManager::Present(const void *authoredTemplate, Template which, const char *name) {
    if (authoredTemplate) return true;
    if (!_reportedMissing[which]) {
        _reportedMissing[which] = true;
        Engine::Log::Error("UIManager: no {} template assigned; asking for one gives nothing", name);
    }
    return false;
}

template <typename T>
T *UIManager::SpawnFrom(const Pooling::PoolObject *poolTemplate, Template which, const char *name) {
    if (!Present(poolTemplate, which, name)) return nullptr;
    // The new object is parented to this manager's transform. A null result here means that the
    // template exists but does not yield a T.
    T *spawned = poolTemplate->Spawn<T>(GetTransform());
    if (!spawned) Engine::Log::Error("UIManager: the {} template makes something else; nothing is shown", name);
    return spawned;
}

// For templates that are plain prefabs rather than pool objects: each call makes a fresh copy with
// no parent, and this manager keeps no pointer to it.
Engine::GameObject *UIManager::CopyOf(const Engine::Prefab *prefab, Template which, const char *name) {
    if (!Present(prefab, which, name)) return nullptr;
    return prefab->Instantiate(GetWorld(), nullptr);
}

// ---------------------------------------------------------------- accessors

Engine::GameObject *UIManager::BufferingObject() {
    return CopyOf(_authored.bufferingObject, kBuffering, "busy indicator");
}
Engine::GameObject *UIManager::SignIn() { return CopyOf(_authored.signInWindow, kSignIn, "sign-in"); }

// Despite reading like a getter, this and the accessors below spawn on each call, so a caller
// should keep the result instead of asking twice.
Windows::EditNickname *UIManager::EditNicknameWindow() {
    return SpawnFrom<Windows::EditNickname>(_authored.editNicknameWindow, kEditNickname, "nickname edit window");
}
Windows::InputNickname *UIManager::InputNicknameWindow() {
    return SpawnFrom<Windows::InputNickname>(_authored.inputNicknameWindow, kInputNickname, "nickname input window");
}
Windows::Pause *UIManager::PauseWindow() {
    return SpawnFrom<Windows::Pause>(_authored.pauseWindow, kPause, "pause window");
}
Windows::PostGame *UIManager::PostGameWindow() {
    return SpawnFrom<Windows::PostGame>(_authored.postGameWindow, kPostGame, "post-game window");
}
Windows::Window *UIManager::SettingsWindow() {
    return SpawnFrom<Windows::Window>(_authored.settingsWindow, kSettings, "settings window");
}
UI::FullscreenText *UIManager::FullscreenText() {
    return SpawnFrom<UI::FullscreenText>(_authored.fullscreenText, kFullscreenText, "full-screen text");
}

// ---------------------------------------------------------------- match interface

void UIManager::LoadGameUI() {
    // The three pointers are about to be overwritten, and panels still loaded would then never be
    // despawned by UnloadGameUI. One leftover is enough to unload them all.
    if (_controlsInstance || _hudInstance || _respawnInstance) {
        Engine::Log::Warn("UIManager: the match interface was still loaded; it is unloaded first");
        UnloadGameUI();
    }
    _controlsInstance = SpawnFrom<UI::Controls>(_authored.controls, kControls, "touch controls");
    _hudInstance = SpawnFrom<UI::HUDController>(_authored.hud, kHud, "HUD");
    _respawnInstance = SpawnFrom<UI::Respawn>(_authored.respawn, kRespawn, "respawn panel");
    if (_controlsInstance) _controlsInstance->Show();
    // Player 0 is the user, whose respawn this panel follows.
    if (_respawnInstance)
        if (const GameManager *manager = GameManager::Instance()) _respawnInstance->SetPlayer(manager->GetPlayer(0));
    if (_hudInstance) {
        _hudInstance->SetKillCount(0);
        if (const GameManager *manager = GameManager::Instance()) {
            const Tuning::GameModeData *mode = manager->GameModeData();
            // The killfeed is sized ahead from the number of players and the respawn time; without
            // mode data the time is taken as 0.
            _hudInstance->ReserveKillfeed(manager->PlayerCount(), mode ? mode->RespawnDuration() : 0.0f);
        }
        // The texture may have been set before this HUD existed, so the remembered one is handed
        // over now.
        if (_minimapTexture) _hudInstance->SetMinimapTexture(_minimapTexture);
    }
}

void UIManager::UnloadGameUI() {
    if (_hudInstance) _hudInstance->Despawn();
    if (_controlsInstance) {
        _controlsInstance->SetTarget(nullptr); // the next match's pawn is someone else's
        _controlsInstance->Despawn();
    }
    if (_respawnInstance) {
        // The player is let go before the panel returns to its pool, so a pooled panel does not
        // hold on to a player of the finished match.
        _respawnInstance->SetPlayer(nullptr);
        _respawnInstance->Despawn();
    }
    // Nulling these makes the panel seams and setters below skip their work until the next load.
    _hudInstance = nullptr;
    _controlsInstance = nullptr;
    _respawnInstance = nullptr;
}

// A kill has no killer to name when the id is negative, the victim did it, or the environment did.
// Killer 3 with victim 3 gives an empty name; killer 2 with victim 0 names player 2 in the
// killfeed and on the user's respawn panel.
void UIManager::RegisterKill(int killerId, int victimId, Game::Damage::Source source) {
    const bool noKiller = killerId < 0 || killerId == victimId || source == Game::Damage::Source::Environment;
    const std::string killerName = noKiller ? std::string() : NicknameOf(killerId);
    if (_hudInstance) _hudInstance->AddKillfeed(killerName, NicknameOf(victimId), source);
    if (victimId == 0 && _respawnInstance) _respawnInstance->SetKiller(killerName);
}

// Turning driving off releases the controls at once. Turning it on only sets the flag, and the
// controls get a pawn at the next SetUserTarget.
void UIManager::SetUserDrives(bool drives) {
    _userDrives = drives;
    if (!drives && _controlsInstance) _controlsInstance->SetTarget(nullptr);
}

// The HUD follows the pawn even when the user does not drive it; the controls do not.
void UIManager::SetUserTarget(Game::Pawn *pawn) {
    if (_hudInstance) _hudInstance->SetTarget(pawn);
    if (_controlsInstance && _userDrives) _controlsInstance->SetTarget(pawn);
}

// Kept as well as passed on, so that a HUD loaded later receives it too.
void UIManager::SetMinimapTexture(Engine::RenderTexture *texture) {
    _minimapTexture = texture;
    if (_hudInstance) _hudInstance->SetMinimapTexture(texture);
}

// ---------------------------------------------------------------- message windows

Windows::Generic *UIManager::SpawnGenericWindow(const std::string &title, const std::string &message) {
    // Leaves the window without buttons and not yet shown. Callers set the buttons first and then
    // call Show.
    Windows::Generic *window = SpawnFrom<Windows::Generic>(_authored.genericWindow, kGeneric, "message window");
    if (!window) return nullptr;
    window->SetTitle(title);
    window->SetMessage(message);
    return window;
}

void UIManager::ShowMessageWindow(const std::string &title, const std::string &message) {
    Windows::Generic *window = SpawnGenericWindow(title, message);
    if (!window) return;
    window->SetButtons(
        "Ok", [window] { window->Hide(); }, "", nullptr);
    window->Show();
}

void UIManager::ShowYesNoWindow(const std::string &title, const std::string &message, std::function<void()> onOkClicked,
                                std::function<void()> onNoClicked) {
    // Has to be tested here, before the action is moved into the button's handler below.
    if (!onOkClicked) {
        Engine::Log::Error("UIManager: a yes/no question '{}' came without a yes action; Yes only closes it", title);
    }
    Windows::Generic *window = SpawnGenericWindow(title, message);
    if (!window) return;
    window->SetButtons(
        "Yes",
        [window, yes = std::move(onOkClicked)] {
            // The action runs before the window hides, so the window is still up while the action
            // does its work. An empty action just closes it.
            if (yes) yes();
            window->Hide();
        },
        "No",
        [window, no = std::move(onNoClicked)] {
            if (no) no();
            window->Hide();
        });
    window->Show();
}

// ---------------------------------------------------------------- the match flow's calls

void UIManager::WireSeams(MatchSeams &seams) {
    // The entries run only while this is the live manager; those aimed at a
    // match panel or a window also only while it is there.
    const auto whileLive = [this](auto method) {
        // The method and argument types stay open, so one wrapper fits LoadGameUI, which takes
        // nothing, as well as SetUserTarget, which takes a pawn.
        return [this, method](auto... args) {
            if (IsLive()) (this->*method)(args...);
        };
    };
    const auto onPanel = [this](auto *const &panel, auto method) {
        // The panel is captured by reference to the member, not by value. The pointer is null
        // while wiring and changes with each match, so it must be read when the seam is called.
        return [this, &panel, method](auto... args) {
            if (IsLive() && panel) (panel->*method)(args...);
        };
    };
    const auto showWindow = [this](auto spawn) {
        // Holds the accessor rather than a window, so a new window is spawned at each call and
        // nothing is created while wiring.
        return [this, spawn] {
            if (!IsLive()) return;
            if (auto *window = (this->*spawn)()) window->Show();
        };
    };
    Chain(seams.loadGameUI, whileLive(&UIManager::LoadGameUI));
    Chain(seams.unloadGameUI, whileLive(&UIManager::UnloadGameUI));
    Chain(seams.showControls, onPanel(_controlsInstance, &UI::Controls::Show));
    Chain(seams.hideControls, onPanel(_controlsInstance, &UI::Controls::Hide));
    Chain(seams.showHud, onPanel(_hudInstance, &UI::HUDController::Show));
    Chain(seams.hideHud, onPanel(_hudInstance, &UI::HUDController::Hide));
    Chain(seams.showRespawnPanel, onPanel(_respawnInstance, &UI::Respawn::Show));
    Chain(seams.hideRespawnPanel, onPanel(_respawnInstance, &UI::Respawn::Hide));
    Chain(seams.setHudKillCount, onPanel(_hudInstance, &UI::HUDController::SetKillCount));
    Chain(seams.setUserTarget, whileLive(&UIManager::SetUserTarget));
    // The seam carries the damage source as a plain int, which is turned back into the enum here.
    Chain(seams.registerKillFeed, [this](int killer, int victim, int source) {
        if (IsLive()) RegisterKill(killer, victim, static_cast<Game::Damage::Source>(source));
    });
    Chain(seams.setHudMinimapTexture, whileLive(&UIManager::SetMinimapTexture));
    Chain(seams.showNicknameWindow, showWindow(&UIManager::InputNicknameWindow));
    Chain(seams.showPauseWindow, showWindow(&UIManager::PauseWindow));
    Chain(seams.showPostGame, [this](const std::vector<Players::Player *> &standings) {
        if (!IsLive()) return;
        if (Windows::PostGame *window = PostGameWindow()) {
            // The standings are filled in before Show, so the window does not appear with an empty
            // leaderboard.
            window->InitializeLeaderboards(standings);
            window->Show();
        }
    });
    Chain(seams.fitTransitionBackground, onPanel(_transitionInstance, &UI::Transition::FitBackground));

    // These gate the flow: they replace the instant completions, and finish
    // at once when there is nothing to show.
    const auto onTransition = [this](void (UI::Transition::*method)(const UI::Transition::Action &)) {
        // Either the cover takes over the completion or it is called right here, never both, so
        // the flow moves on once per request.
        return [this, method](const MatchSeams::Then &then) {
            if (IsLive() && _transitionInstance)
                (_transitionInstance->*method)(then);
            else if (then)
                then();
        };
    };
    const auto onFullscreenText = [this](auto play) {
        return [this, play](const MatchSeams::Then &done) {
            // A full-screen text is spawned for each request, and only while this manager is live;
            // otherwise the completion runs at once.
            UI::FullscreenText *text = IsLive() ? FullscreenText() : nullptr;
            if (!text) {
                if (done) done();
                return;
            }
            // Set before playing starts, so the text already knows whom to tell when it ends.
            text->SetOnComplete(done);
            play(*text);
        };
    };
    // Assigned rather than chained: an earlier handler would also call the completion, and the
    // flow would go on before the cover is full.
    seams.showTransition = onTransition(&UI::Transition::Show);
    seams.hideTransition = onTransition(&UI::Transition::Hide);
    seams.startCountIn = onFullscreenText([](UI::FullscreenText &text) {
        // The count is reset first because the text comes from a pool and may have counted before.
        text.ResetCount();
        text.Count();
    });
    seams.showTimeUp = onFullscreenText([](UI::FullscreenText &text) { text.EndGame(); });
}

} // namespace Quorv::Zindar::Managers
