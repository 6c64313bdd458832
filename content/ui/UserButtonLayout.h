#pragma once

#include "content/ui/MenuWidgets.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Engine {
class AudioClip;
class Transform;
class World;
} // namespace Engine
namespace Quorv::Zindar::UI {
class MainMenu;
class UserButtonController;
} // namespace Quorv::Zindar::UI

namespace Zindar::Content::Ui {

// The main menu's user button: a round button whose rim is green while the
// user is signed in to the games service and grey while not, with the
// profile picture on its face (a generic head and shoulders until the
// picture has come, and while signed out). A tap signs in or out.
struct UserButtonLayout {
    static constexpr float kSize = 84.0f; // interface units, as tall as the menu's top panels
    static constexpr float kRimWidth = 5.0f;
    static constexpr glm::vec4 kSignedInColor{0.30f, 0.85f, 0.40f, 1.0f};
    static constexpr glm::vec4 kSignedOutColor{0.55f, 0.58f, 0.64f, 1.0f};
    static constexpr float kRetryInterval = 0.5f; // seconds between looks for the picture

    // Builds the button under `parent`, anchored and pivoted at `anchor` of
    // it and moved by `position`. `sprites` and `clickSound` (null: silent)
    // outlive the button; `mainMenu` (may be null) is refreshed after the
    // cloud read a sign-in starts. Inside a construction scope, as scenes
    // are built, the button wakes once its parts are set.
    static Quorv::Zindar::UI::UserButtonController *Build(Engine::World &world, Engine::Transform *parent,
                                                          const MenuWidgets::Sprites &sprites,
                                                          const Engine::AudioClip *clickSound,
                                                          Quorv::Zindar::UI::MainMenu *mainMenu, glm::vec2 anchor,
                                                          glm::vec2 position);
};

} // namespace Zindar::Content::Ui
