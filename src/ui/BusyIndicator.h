#pragma once

namespace Engine {
class GameObject;
}

namespace Quorv::Zindar::UI {

// The interface manager's busy ring for work that waits on the online
// services. It is kept through scene loads, so whoever put it up can always
// take it down, even when the scene it appeared over has gone meanwhile.
class BusyIndicator {
public:
    // Null without an interface manager or its template, or while the
    // sign-in screen is up with its own ring (nothing is shown).
    static Engine::GameObject *Show();
    // Takes it off screen and clears the pointer; null does nothing.
    static void Hide(Engine::GameObject *&indicator);
};

} // namespace Quorv::Zindar::UI
