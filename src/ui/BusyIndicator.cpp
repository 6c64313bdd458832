/*
 * Hands out the interface manager's ring object and later destroys it, with the caller holding the
 * pointer in between.
 */
#include "ui/BusyIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "ui/SignIn.h"
#include "ui/UIManager.h"

namespace Quorv::Zindar::UI {

Engine::GameObject *BusyIndicator::Show() {
    Managers::UIManager *ui = Managers::UIManager::Instance();
    if (!ui) return nullptr;
    // the sign-in screen turns a ring of its own
    if (ui->GetWorld().FindObjectOfType<SignIn>()) return nullptr;
    Engine::GameObject *indicator = ui->BufferingObject();
    if (indicator) indicator->GetWorld().DontDestroyOnLoad(indicator);
    return indicator;
}

void BusyIndicator::Hide(Engine::GameObject *&indicator) {
    if (!indicator) return;
    // The ring may already be destroyed; the caller's pointer is cleared either way, so a second
    // Hide does nothing.
    if (!indicator->IsDestroyed()) indicator->GetWorld().Destroy(indicator);
    indicator = nullptr;
}

} // namespace Quorv::Zindar::UI
