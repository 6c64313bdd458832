/*
 * Fills the match seams with small functions that forward to the HUD objects. They hold a pointer
 * to the Hud and read its members at call time, so a part set or replaced after wiring is picked
 * up. A missing part makes a call do nothing, except for the count-in and time-up calls, which
 * then run their completion action at once so the match flow goes on.
 */
#include "ui/HudWiring.h"

#include "combat/Damage.h"
#include "engine/core/GameObject.h"
#include "match/GameManager.h"
#include "match/MatchSeams.h"
#include "match/Player.h"
#include "ui/FullscreenText.h"
#include "ui/HudController.h"
#include "ui/Respawn.h"

#include <string>

namespace Quorv::Zindar::UI {

namespace {
// A hazard or a missing participant has no name.
std::string NicknameOf(int id) {
    const Managers::GameManager *manager = Managers::GameManager::Instance();
    const Players::Player *player = manager && id >= 0 ? manager->GetPlayer(id) : nullptr;
    return player ? player->Nickname() : std::string();
}
} // namespace

void WireHud(Managers::MatchSeams &seams, Hud &hud) {
    Hud *h = &hud;
    seams.showHud = [h] {
        if (h->controller) h->controller->Show();
    };
    seams.hideHud = [h] {
        if (h->controller) h->controller->Hide();
    };
    seams.setHudKillCount = [h](int count) {
        if (h->controller) h->controller->SetKillCount(count);
    };
    seams.setUserTarget = [h](Game::Pawn *pawn) {
        if (h->controller) h->controller->SetTarget(pawn);
    };
    seams.registerKillFeed = [h](int killer, int victim, int source) {
        const bool byHazard = source == static_cast<int>(Game::Damage::Source::Environment);
        // The killer's name stays empty for a self-kill or a hazard: killer 2 with victim 2 gives
        // an empty killer and player 2 as the victim.
        const std::string killerName = killer == victim || byHazard ? std::string() : NicknameOf(killer);
        if (h->controller)
            h->controller->AddKillfeed(killerName, NicknameOf(victim), static_cast<Game::Damage::Source>(source));
        // Participant 0 is the user, so only the user's own death updates the name on the respawn
        // panel.
        if (victim == 0 && h->respawn) h->respawn->SetKiller(killerName);
    };
    seams.showRespawnPanel = [h] {
        if (!h->respawn) return;
        if (const Managers::GameManager *manager = Managers::GameManager::Instance())
            h->respawn->SetPlayer(manager->GetPlayer(0));
        h->respawn->Show();
    };
    seams.hideRespawnPanel = [h] {
        if (h->respawn) h->respawn->Hide();
    };
    seams.startCountIn = [h](const Managers::MatchSeams::Then &done) {
        FullscreenText *text = h->fullscreenText;
        if (!text) {
            if (done) done();
            return;
        }
        // Set before counting starts, because without a tweener the whole count-in finishes inside
        // Count.
        text->SetOnComplete(done);
        // The text is reused and the last count-in left its counter at 0; without this, Count
        // would go straight to the start phrase.
        text->ResetCount();
        text->Count();
    };
    seams.showTimeUp = [h](const Managers::MatchSeams::Then &done) {
        FullscreenText *text = h->fullscreenText;
        if (!text) {
            if (done) done();
            return;
        }
        text->SetOnComplete(done);
        text->EndGame();
    };
}

} // namespace Quorv::Zindar::UI
