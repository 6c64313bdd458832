#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <glm/vec4.hpp>

#include <memory>
#include <optional>

namespace Engine {
class GameObject;
class Image;
class RawImage;
class Texture;
} // namespace Engine

namespace Quorv::Zindar::UI {

class MainMenu;

// The main menu's user button: its border shows whether the user is signed
// in to the games service, its face the profile picture once the service has
// it (a generic user icon until then and while signed out). A tap signs in,
// reading and merging the cloud save, or asks before signing out.
class UserButtonController : public Engine::Behaviour {
public:
    static constexpr const char *FailedTitle = "Failed";
    static constexpr const char *FailedMessage = "Sign in failed.";
    static constexpr const char *SignOutTitle = "Sign Out";
    static constexpr const char *SignOutMessage =
        "Are you sure you want to sign out from your games account? Your progress will not be uploaded to cloud.";

    // Authored values, set before the button wakes.
    struct Authored {
        glm::vec4 authenticatedColor{1.0f};    // border while signed in
        glm::vec4 notAuthenticatedColor{1.0f}; // border while signed out
        Engine::GameObject *userIcon = nullptr;
        Engine::Image *borderImage = nullptr;
        Engine::RawImage *userImage = nullptr;
        MainMenu *mainMenu = nullptr;             // refreshed after a cloud read; may be null
        float checkUserImageRetryInterval = 0.5f; // seconds between looks for the picture
    };
    void SetAuthored(const Authored &authored);

    void Awake() override;     // makes the wait between looks for the picture
    void OnEnable() override;  // shows who is signed in
    void OnDisable() override; // stops looking for the picture
    void OnDestroy() override; // answers still on their way find nobody

    // Bound to the button where it is laid out.
    void OnUserButtonClicked();

    // Raised after a cloud read that a sign-in here started, once the main
    // menu has refreshed, for anything else that shows the save data.
    Engine::Event<> onCloudLoadedEvent;

    bool LookingForUserImage() const;

private:
    void TrySignIn();
    void TrySignOut();
    void UpdateIcon();
    void SetUserImage(const Engine::Texture *image);
    void CleanupRoutine();
    Engine::Yield UpdateUserImage(); // one look for the picture
    void OnCloudLoaded();

    glm::vec4 _authenticatedColor{1.0f};
    glm::vec4 _notAuthenticatedColor{1.0f};
    Engine::GameObject *_userIcon = nullptr;
    Engine::Image *_borderImage = nullptr;
    Engine::RawImage *_userImage = nullptr;
    MainMenu *_mainMenu = nullptr;
    float _checkUserImageRetryInterval = 0.5f;
    std::optional<Engine::WaitForSeconds> _checkUserImageRetryWait;
    Engine::RoutineHandle _updateUserImageRoutine;

    Engine::GameObject *_busy = nullptr;                         // while a sign-in is under way
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // expires with the button
};

} // namespace Quorv::Zindar::UI
