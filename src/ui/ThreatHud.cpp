/*
 * Turns what happens to the user's car into on-screen warnings. Update picks the pawn to watch,
 * and a change of pawn clears the old warnings and hooks the new pawn's health. Hits and pickups
 * then arrive through callbacks, while PlaceAll hands every active HUD of the camera's world the
 * view that positions its markers, popup and arrows. The per-world list is how both damage hooks
 * and PlaceAll find the HUDs, so Awake must add to it and OnDestroy must remove from it.
 */
#include "ui/ThreatHud.h"

#include "combat/Car.h"
#include "combat/Damage.h"
#include "combat/DetectionCollider.h"
#include "combat/FollowCamera.h"
#include "combat/Health.h"
#include "combat/Pawn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "skills/Armor.h"
#include "skills/PickupableSkill.h"
#include "skills/PickupableWithSkill.h"
#include "skills/RepairKit.h"
#include "skills/ShieldPickup.h"
#include "ui/DamageMarkers.h"
#include "ui/EnemyArrows.h"
#include "ui/LowHealthVignette.h"
#include "ui/PickupPopup.h"
#include "ui/ThreatView.h"

#include <algorithm>
#include <vector>

namespace Quorv::Zindar::UI {

namespace {

// the live heads-up displays of one world
struct LiveHuds {
    std::vector<ThreatHud *> list;
};

// The list belongs to the world, so HUDs of separate worlds never see each other's hits.
std::vector<ThreatHud *> &Live(Engine::World &world) { return world.Own<LiveHuds>().list; }

} // namespace

void ThreatHud::Awake() {
    // Climbs from this object towards the root and stops at the first canvas. With none found, the
    // HUD counts as visible and Place keeps the scale it was given.
    for (const Engine::Transform *t = GetTransform(); t && !_canvas; t = t->Parent())
        _canvas = t->GetGameObject()->GetComponent<Engine::Canvas>();
    _self = std::make_shared<ThreatHud *>(this);
    Live(GetWorld()).push_back(this);
    // told of every taking, after whoever already listened
    if (Managers::GameManager *manager = Managers::GameManager::Instance()) {
        auto &seam = manager->Seams().registerPickup;
        // The seam can outlive this HUD, so it holds a weak pointer to a shared cell rather than
        // the HUD itself. The earlier listener is moved inside and still runs first.
        seam = [inner = std::move(seam), self = std::weak_ptr<ThreatHud *>(_self)](Pickupables::Pickupable *pickup) {
            if (inner) inner(pickup);
            if (const auto hud = self.lock(); hud && *hud && pickup) (*hud)->OnPickupTaken(*pickup);
        };
    }
}

void ThreatHud::OnDestroy() {
    // Emptying the cell stops the pickup hook from now on, even while this object's memory, and
    // with it the shared pointer, still exists.
    if (_self) *_self = nullptr;
    std::vector<ThreatHud *> &live = Live(GetWorld());
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// Null unless player 0 is alive and its pawn has a car, so callers may use GetCar() on the result
// without a check.
Game::Pawn *ThreatHud::UserPawn() const {
    const Managers::GameManager *manager = Managers::GameManager::Instance();
    const Players::Player *user = manager ? manager->GetPlayer(0) : nullptr;
    if (!user || user->CurrentState() != Players::Player::State::Alive) return nullptr;
    Game::Pawn *pawn = user->CurrentPawn();
    return pawn && pawn->GetCar() ? pawn : nullptr;
}

// Old warnings go first, since they describe a car that is no longer watched. A null pawn leaves
// the HUD idle.
void ThreatHud::Watch(Game::Pawn *pawn) {
    _watched = pawn;
    if (_parts.markers) _parts.markers->Clear();
    if (_parts.popup) _parts.popup->Hide();
    if (_parts.arrows) _parts.arrows->HideAll();
    if (!pawn) return;
    // Once a life. The pawn returns to a pool that may hand it to a bot
    // later, so the hook asks whose car it is before it shows anything.
    // The hook holds only the pawn, small enough for the function's own
    // storage: a life's hook costs no allocation. It finds the HUD through
    // its world's list, so a HUD gone since is never reached.
    pawn->GetHealth().SetOnDamageTaken([pawn](const Game::Damage &damage) {
        for (ThreatHud *hud : Live(pawn->GetWorld()))
            if (hud->_watched == pawn) hud->OnUserHit(damage);
    });
}

void ThreatHud::Update() {
    // a hidden HUD (the match over, the menu up) warns of nothing
    Game::Pawn *pawn = _canvas && !_canvas->Enabled() ? nullptr : UserPawn();
    // Death makes UserPawn null, so a respawn counts as a change even when the pool returns the
    // same pawn, and the hook is set anew.
    if (pawn != _watched) Watch(pawn);
    if (!_parts.vignette) return;
    // With no car to watch, or a maximum of zero, the vignette is told full health. A car at 40 of
    // 200 gives 0.2.
    float fraction = 1.0f;
    if (pawn) {
        const float most = pawn->GetCar()->Data().MaxHealth();
        if (most > 0.0f) fraction = pawn->GetHealth().CurrentHealth() / most;
    }
    _parts.vignette->SetHealthFraction(fraction);
}

// A negative playerId has no dealer and leaves no marker, yet a heavy hit still shakes the view.
void ThreatHud::OnUserHit(const Game::Damage &damage) {
    if (damage.playerId >= 0 && _parts.markers) {
        const Managers::GameManager *manager = Managers::GameManager::Instance();
        const Players::Player *dealer = manager ? manager->GetPlayer(damage.playerId) : nullptr;
        const Game::Pawn *from = dealer ? dealer->CurrentPawn() : nullptr;
        // a car hurt by its own blast has no one to point at
        if (from && from != _watched && from->GetCar())
            _parts.markers->Hit(damage.playerId, from->GetTransform()->Position());
    }
    // The shake grows with damage and stops at 1: a hit of 20 gives 0.4, 30 gives 0.6, and 50 or
    // more gives 1.
    if (damage.value >= kHeavyHit)
        if (Game::FollowCamera *camera = GetWorld().FindObjectOfType<Game::FollowCamera>())
            camera->Shake(std::min(damage.value / 50.0f, 1.0f));
}

std::string_view ThreatHud::PickupName(const Pickupables::Pickupable &pickup) {
    if (dynamic_cast<const Pickupables::Armor *>(&pickup)) return "Armor";
    if (dynamic_cast<const Pickupables::RepairKit *>(&pickup)) return "Repair";
    if (dynamic_cast<const Pickupables::Shield *>(&pickup)) return "Shield";
    if (const auto *withSkill = dynamic_cast<const Pickupables::PickupableWithSkill *>(&pickup))
        if (const Skills::PickupableSkill *skill = withSkill->SkillInstance()) return skill->Name();
    return {};
}

void ThreatHud::OnPickupTaken(Pickupables::Pickupable &pickup) {
    if (!_watched || pickup.TakenBy() != _watched || !_parts.popup) return;
    const std::string_view name = PickupName(pickup);
    if (!name.empty()) _parts.popup->Show(name);
}

// Works on a copy of the view because each HUD's canvas may have its own scale. The arrows need
// the car's detector for nearby pawns and are hidden without one.
void ThreatHud::Place(const ThreatView &cameraView) {
    ThreatView view = cameraView;
    if (_canvas) view.unitPixels = _canvas->ScaleFactor();
    if (!_watched) {
        if (_parts.arrows) _parts.arrows->HideAll();
        return;
    }
    const glm::vec3 user = _watched->GetTransform()->Position();
    if (_parts.markers) _parts.markers->Place(view, user);
    if (_parts.popup) _parts.popup->Place(view, user);
    if (_parts.arrows) {
        if (const Game::DetectionCollider *detector = _watched->GetDetectionCollider())
            _parts.arrows->Place(view, user, detector->NearbyPawns());
        else
            _parts.arrows->HideAll();
    }
}

void ThreatHud::PlaceAll(const Engine::Camera &camera, glm::vec2 window) {
    // Written as negated comparisons so that a NaN size is turned away along with zero and
    // negative ones.
    if (!(window.x > 0.0f) || !(window.y > 0.0f)) return;
    const ThreatView view = ThreatView::Of(camera, window);
    const Engine::World *world = &camera.GetWorld();
    for (ThreatHud *hud : Live(camera.GetWorld()))
        if (&hud->GetWorld() == world && hud->GetGameObject()->ActiveInHierarchy()) hud->Place(view);
}

} // namespace Quorv::Zindar::UI
