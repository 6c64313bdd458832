/*
 * Keeps the user button in step with the sign-in state and turns a tap into a sign-in or a
 * sign-out question. A successful sign-in goes on to a cloud read, whose answer refreshes the menu
 * and the match's user data and then tells the listeners. UpdateIcon redraws the button when it is
 * enabled and after each sign-in or sign-out, and starts the repeated look for the profile
 * picture. The callbacks handed to the services may outlive the button, so they hold a weak copy
 * of `_alive` and check it before touching a member.
 */
#include "ui/UserButtonController.h"

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "match/GameManager.h"
#include "services/PlayService.h"
#include "ui/BusyIndicator.h"
#include "ui/MainMenu.h"
#include "ui/UIManager.h"

namespace Quorv::Zindar::UI {

using Managers::PlayService;

void UserButtonController::SetAuthored(const Authored &authored) {
    _authenticatedColor = authored.authenticatedColor;
    _notAuthenticatedColor = authored.notAuthenticatedColor;
    _userIcon = authored.userIcon;
    _borderImage = authored.borderImage;
    _userImage = authored.userImage;
    _mainMenu = authored.mainMenu;
    _checkUserImageRetryInterval = authored.checkUserImageRetryInterval;
}

// The wait copies the interval here, so a SetAuthored after this point no longer changes the pace.
// UpdateUserImage dereferences the wait without a check and needs this to have run.
void UserButtonController::Awake() { _checkUserImageRetryWait.emplace(_checkUserImageRetryInterval); }

void UserButtonController::OnEnable() { UpdateIcon(); }

void UserButtonController::OnDisable() { CleanupRoutine(); }

void UserButtonController::OnDestroy() {
    // The button holds the sole owning pointer, so this expires the weak copy in every callback.
    // Those callbacks then return early and would leave the indicator up, hence the Hide here.
    _alive.reset();
    BusyIndicator::Hide(_busy);
}

bool UserButtonController::LookingForUserImage() const { return GetWorld().IsRoutineRunning(_updateUserImageRoutine); }

void UserButtonController::OnUserButtonClicked() {
    if (PlayService::IsAuthenticated())
        TrySignOut();
    else
        TrySignIn();
}

void UserButtonController::TrySignIn() {
    if (PlayService::IsAuthenticated() || _busy) return; // signed in, or a sign-in is under way
    // Set before the request goes out, so a second tap returns above and even an immediate answer
    // finds an indicator to hide.
    _busy = BusyIndicator::Show();
    const std::weak_ptr<bool> alive = _alive;
    PlayService::SignIn(
        [this, alive] {
            if (alive.expired()) return;
            // The callback is in place before the read starts, so an immediate answer is not
            // missed. The indicator stays up until OnCloudLoaded; with no data manager there is
            // nothing to wait for.
            if (Managers::DataManager *data = Managers::DataManager::Instance()) {
                // whether the read succeeded, the menu shows what the save holds now
                data->onCloudLoaded = [this, alive](bool) {
                    if (!alive.expired()) OnCloudLoaded();
                };
                data->ReadFromCloud();
            } else {
                BusyIndicator::Hide(_busy);
            }
            // Does not wait for the cloud read: the border changes while the save may still be
            // loading.
            UpdateIcon();
        },
        [this, alive] {
            if (alive.expired()) return;
            if (Managers::UIManager *ui = Managers::UIManager::Instance())
                ui->ShowMessageWindow(FailedTitle, FailedMessage);
            BusyIndicator::Hide(_busy);
        });
}

void UserButtonController::OnCloudLoaded() {
    if (_mainMenu) _mainMenu->RefreshData();
    if (Managers::GameManager *manager = Managers::GameManager::Instance()) manager->UpdateUserData();
    BusyIndicator::Hide(_busy);
    onCloudLoadedEvent.Raise();
}

void UserButtonController::TrySignOut() {
    if (!PlayService::IsAuthenticated()) return;
    Managers::UIManager *ui = Managers::UIManager::Instance();
    if (!ui) return; // nobody to ask
    const std::weak_ptr<bool> alive = _alive;
    ui->ShowYesNoWindow(
        SignOutTitle, SignOutMessage,
        [this, alive] {
            // Signing out needs nothing from the button, so a confirmed answer is carried out even
            // after the button is gone; only the redraw depends on it.
            PlayService::SignOut();
            if (!alive.expired()) UpdateIcon();
        },
        nullptr);
}

void UserButtonController::UpdateIcon() {
    // Stopping the old look first keeps at most one running, and keeps a late picture from
    // appearing after a sign-out.
    CleanupRoutine();
    if (PlayService::IsAuthenticated()) {
        // A sign-in answer can arrive while the button is disabled; OnEnable comes back here and
        // starts the look then.
        if (_borderImage) _borderImage->SetColor(_authenticatedColor);
        // the picture arrives a while after the sign-in; its first step looks at once
        if (IsActiveAndEnabled()) _updateUserImageRoutine = StartRoutine([this] { return UpdateUserImage(); });
        return;
    }
    if (_userIcon) _userIcon->SetActive(true);
    if (_userImage) {
        _userImage->SetTexture(nullptr);
        _userImage->GetGameObject()->SetActive(false);
    }
    if (_borderImage) _borderImage->SetColor(_notAuthenticatedColor);
}

// One step of the routine, repeated after each wait with no limit on tries. At 0.5 s between
// looks, a picture that arrives 1.2 s after the start is shown by the look at about 1.5 s.
Engine::Yield UserButtonController::UpdateUserImage() {
    if (const Engine::Texture *image = PlayService::UserImage()) {
        SetUserImage(image);
        return Engine::Yield::Done();
    }
    return Engine::Yield::For(*_checkUserImageRetryWait);
}

void UserButtonController::SetUserImage(const Engine::Texture *image) {
    if (_userIcon) _userIcon->SetActive(false);
    if (!_userImage) return;
    _userImage->SetTexture(image);
    _userImage->GetGameObject()->SetActive(true);
}

void UserButtonController::CleanupRoutine() {
    // The handle is still unset on the first OnEnable, when no look has been started.
    if (_updateUserImageRoutine.IsSet()) StopRoutine(_updateUserImageRoutine);
}

} // namespace Quorv::Zindar::UI
