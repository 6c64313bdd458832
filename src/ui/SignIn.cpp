/*
 * Runs the start-up sign-in as a chain of callbacks: local save, service sign-in, cloud read, main
 * menu. A failed sign-in asks the user, and yes runs the chain again from the local save. The
 * paths to the menu meet in LoadMainMenu, which acts once and then destroys the screen. Callbacks
 * carry a weak token besides the raw pointer and check it first, because the screen may be gone
 * when an answer comes.
 */
#include "ui/SignIn.h"

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "kit/Extensions.h"
#include "match/GameManager.h"
#include "match/MatchSeams.h"
#include "services/PlayService.h"
#include "ui/UIManager.h"

namespace Quorv::Zindar::UI {

void SignIn::WireSeams(Managers::MatchSeams &seams) {
    seams.trySignIn = [](Managers::MatchSeams::Then then) {
        Managers::UIManager *ui = Managers::UIManager::Instance();
        Engine::GameObject *screen = ui ? ui->SignIn() : nullptr;
        SignIn *signIn = screen ? screen->GetComponent<SignIn>() : nullptr;
        if (!signIn) {
            Engine::Log::Error("SignIn: no sign-in screen to show; the game starts on the local save, signed out");
            // A screen that lacks the component could never hand over or remove itself, so it is
            // destroyed here.
            if (screen) screen->GetWorld().Destroy(screen);
            if (Managers::DataManager *data = Managers::DataManager::Instance()) data->TryReadLocalSaveData();
            if (then) then();
            return;
        }
        // The continuation goes in before the sign-in starts, so that even an immediate answer
        // finds it.
        signIn->SetOnLoadMainMenu(std::move(then));
        signIn->TrySignIn();
    };
}

void SignIn::OnEnable() {
    if (!_backgroundRect || !_canvasRect) return;
    // A 1080 by 1920 window gives 0.56, cut to 0, so portrait; 1920 by 1080 gives 1.78, cut to 1,
    // so landscape. The height is tested first to avoid dividing by zero.
    const glm::vec2 screen = Engine::UiScreen::WindowSize();
    // the whole-number quotient is 0 only for a screen narrower than tall
    const bool portrait = screen.y > 0.0f && static_cast<int>(screen.x / screen.y) == 0;
    GamedevKit::Extensions::FitToRect(*_backgroundRect, portrait, *_canvasRect);
}

// The screen holds the only shared owner, so this expires the tokens already given to callbacks.
void SignIn::OnDestroy() { _alive.reset(); }

bool SignIn::Busy() const { return _busyRing && _busyRing->ActiveSelf(); }

void SignIn::TrySignIn() {
    if (_handedOver) return;
    if (Managers::DataManager *data = Managers::DataManager::Instance())
        data->TryReadLocalSaveData(); // a missing or damaged file leaves the defaults
    ShowBusy(SigningInStatus);
    const std::weak_ptr<bool> alive = Token();
    Managers::PlayService::SignIn(
        [this, alive] {
            if (!alive.expired()) OnSignedIn();
        },
        [this, alive] {
            if (!alive.expired()) OnSignInFailed();
        });
}

void SignIn::OnSignedIn() {
    Managers::DataManager *data = Managers::DataManager::Instance();
    if (!data) {
        HideBusy();
        LoadMainMenu();
        return;
    }
    ShowBusy(LoadingStatus);
    // The handler is set before the read begins, so an early answer is not missed.
    const std::weak_ptr<bool> alive = Token();
    // whether the read succeeded, the menu opens: a failed one leaves the local save
    data->onCloudLoaded = [this, alive](bool) {
        if (alive.expired()) return;
        HideBusy();
        LoadMainMenu();
    };
    data->ReadFromCloud();
}

void SignIn::OnSignInFailed() {
    HideBusy();
    Managers::UIManager *ui = Managers::UIManager::Instance();
    // With no window to ask in, the flow goes on as if the user had declined to retry.
    if (!ui) {
        LoadMainMenu();
        return;
    }
    const std::weak_ptr<bool> alive = Token();
    ui->ShowYesNoWindow(
        FailedTitle, RetryMessage,
        [this, alive] {
            if (!alive.expired()) TrySignIn();
        },
        [this, alive] {
            if (!alive.expired()) LoadMainMenu();
        });
}

void SignIn::LoadMainMenu() {
    if (_handedOver) return;
    // Set before the continuation runs, so a call that comes back here during the hand-over
    // returns at once.
    _handedOver = true;
    if (_loadMainMenu) {
        // the hand-over may be the last thing that holds it
        const std::function<void()> loadMainMenu = std::move(_loadMainMenu);
        loadMainMenu();
    } else if (Managers::GameManager *manager = Managers::GameManager::Instance()) {
        manager->InitializeMainMenu();
    }
    // Comes last, since the screen's own object goes with it.
    GetWorld().Destroy(GetGameObject());
}

void SignIn::ShowBusy(std::string_view status) {
    if (_busyRing) _busyRing->SetActive(true);
    if (_statusText) _statusText->SetText(status);
}

void SignIn::HideBusy() {
    if (_busyRing) _busyRing->SetActive(false);
    if (_statusText) _statusText->SetText("");
}

} // namespace Quorv::Zindar::UI
