/*
 * Carries a pooled vehicle through one life after another. The spawn callback readies label,
 * movement, skills and detector; SetPlayerId and SetCar then give the pawn its identity and a car,
 * which also sets the health and the hitbox. Physics steps run movement before health, and a
 * depleted health calls back into the death effects and on to Despawn, which gives up the car and
 * returns the pawn to its pool. Unload takes a shorter way to the same Despawn when the level
 * goes. Most parts handed in by SetAuthored may be null and are checked before use; the health
 * must exist.
 */
#include "combat/Pawn.h"

#include "combat/Car.h"
#include "combat/DetectionCollider.h"
#include "combat/PawnHitbox.h"
#include "combat/PawnLabel.h"
#include "combat/PawnMapMark.h"
#include "combat/PhysicsBody.h"
#include "combat/Scorekeeper.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "fx/AudioManager.h"
#include "fx/MatchSignals.h"
#include "fx/ParticleSystemManager.h"

namespace Quorv::Zindar::Game {

void Pawn::SetAuthored(const Authored &authored) {
    _hitbox = authored.hitbox;
    _detectionCollider = authored.detectionCollider;
    _pawnInfo = authored.pawnInfo;
    _minimapIcon = authored.minimapIcon;
    // Replaces the health object, and with it any callbacks set on the old one. Awake hooks its
    // callbacks to whichever health is there at that time, so this has to come first.
    _health = std::make_unique<Game::Health>(authored.maxHealth, authored.maxArmor);
    _movement.SetPhysicsBodyTemplate(authored.physicsBody);
    _movement.SetDriftPivotTransform(authored.driftPivot);
    _movement.SetGroundMask(authored.groundMask);
}

void Pawn::Awake() {
    // riders join during play: a pickup with its carrier, the audio listener
    GetTransform()->ReserveChildren(GetTransform()->Children().size() + kRiders);
    if (Engine::Transform *pivot = _movement.DriftPivotTransform())
        pivot->ReserveChildren(pivot->Children().size() + 1); // the car of each life
    if (_skills) _skills->OnPawnAwake(this);
    _health->SetOnHealthDepleted([this] { OnHealthDepleted(); });
    _health->SetOnKilled([this](int killerId, Damage::Source source) { OnKilled(killerId, source); });
    SetOnSpawn([this] { OnSpawned(); });
    SetCrownActive(false);
}

void Pawn::OnEnable() {
    Managers::MatchSignals *match = Managers::MatchSignals::Current();
    // The event is remembered so that OnDisable unsubscribes from the very one joined here, even
    // if another match is current by then. Without a match there is nothing to hear.
    _levelUnload = match ? match->LevelUnloadEvent() : nullptr;
    if (_levelUnload) _levelUnload->Subscribe(this, &Pawn::Unload);
}

void Pawn::OnDisable() {
    if (_levelUnload) _levelUnload->Unsubscribe(this, &Pawn::Unload);
    _levelUnload = nullptr;
}

void Pawn::OnSpawned() {
    // a death returns the pawn with its crown still up; the spawner shows it again if earned
    _crownActive = false;
    // Initialize takes the crown off the label, which keeps it in step with the flag cleared
    // above.
    if (_pawnInfo) _pawnInfo->Initialize();
    _movement.OnPawnSpawned(*this);
    if (_skills) _skills->OnPawnSpawned();
    // Comes after the movement's spawn step because each life spawns its own body, and the
    // detector must know the present one.
    if (_detectionCollider) _detectionCollider->SetOwnerPhysicsBody(_movement.GetPhysicsBody());
}

void Pawn::SetPlayerId(int playerId) {
    _playerId = playerId;
    if (_minimapIcon) {
        // Id 0 is the user; any other id gets the enemy colour.
        if (playerId == 0)
            _minimapIcon->SetUserColor();
        else
            _minimapIcon->SetEnemyColor();
    }
    if (_onIdChanged) _onIdChanged(playerId);
}

void Pawn::SetCar(Game::Car *car) {
    _car = car;
    // Null only clears the pointer: health and hitbox keep their values and the callback stays
    // silent.
    if (!car) return;
    Engine::Transform *pivot = _movement.DriftPivotTransform();
    car->GetTransform()->SetParent(pivot ? pivot : GetTransform(), false);
    car->ResetLocalTransform();
    _health->Reset(car->Data());
    if (_hitbox) {
        _hitbox->AdjustCollider(car->Data().HitboxCenter(), car->Data().HitboxSize());
        _hitbox->SetZones(car->Data().HitboxZones());
    }
    // Raised last, so a listener finds the car mounted and the health and hitbox already set from
    // its data.
    if (_onCarAssigned) _onCarAssigned();
}

void Pawn::FixedUpdate() {
    // Without a car neither movement nor health advances, as between a spawn and SetCar.
    if (!_car) return;
    _movement.FixedUpdate(*GetTransform(), *_car);
    _health->FixedUpdate();
    if (_car) _car->carState = _movement.CurrentState(); // the health step may have despawned us
}

void Pawn::Update() {
    if (_skills) _skills->Update();
}

void Pawn::OnHealthDepleted() {
    // Everything that needs the position or the car is done before Despawn, which sets _car to
    // null.
    const glm::vec3 position = GetTransform()->Position();
    if (Managers::ParticleSystemManager *particles = Managers::ParticleSystemManager::Instance()) {
        particles->EmitParticle(VFX::ParticleSystemPool::Type::Explosion, position, 2.0f * GetTransform()->Up(), 1,
                                true);
        if (_car) particles->SpawnJunkCar(position, _car->CarType());
        if (_car) _car->EmitExplosion();
    }
    if (Managers::AudioManager *audio = Managers::AudioManager::Instance())
        if (_car) audio->PlayGlobalEffect(_car->Data().ExplodeClip());
    if (Scorekeeper *score = Scorekeeper::Current()) score->OnPawnDied(_playerId);
    if (_minimapIcon) _minimapIcon->ResetColor();
    Despawn();
}

void Pawn::OnKilled(int killerId, Damage::Source source) {
    if (onKilledEvent.HasSubscribers()) onKilledEvent.Raise(this);
    // Despawn leaves _playerId alone, so the victim can still be named if the pawn has already
    // gone back to its pool.
    if (Scorekeeper *score = Scorekeeper::Current()) score->OnPawnKilled(killerId, _playerId, source);
}

void Pawn::Despawn() {
    _health->OnPawnDespawned();
    _movement.OnPawnDespawned();
    // The pickup skill falls out where the pawn is, before the car goes.
    if (_skills) _skills->OnPawnDespawned();
    if (_detectionCollider) _detectionCollider->Clear();
    if (_car) _car->Despawn();
    // A pawn taken from the pool again has no car until the next SetCar, and FixedUpdate stands
    // still until then.
    _car = nullptr;
    onKilledEvent.Clear();
    // Vulnerability lives in the hitbox object's active state, which would otherwise carry over: a
    // pawn despawned while invulnerable would come back untouchable.
    SetVulnerability(true);
    PoolObject::Despawn();
}

// Skips OnHealthDepleted, so a level change brings no explosion, no wreck and no death in the
// standings.
void Pawn::Unload() {
    if (_skills) _skills->Drop(true); // a skill left in the arena would outlive the level
    // Despawn does not touch the crown, so it is taken down here.
    SetCrownActive(false);
    Despawn();
}

void Pawn::SetVulnerability(bool vulnerable) {
    if (_hitbox) _hitbox->GetGameObject()->SetActive(vulnerable);
}

// The hitbox object's own active flag is the only record. A pawn without a hitbox answers true,
// and SetVulnerability does nothing for it.
bool Pawn::Vulnerable() const { return _hitbox ? _hitbox->GetGameObject()->ActiveSelf() : true; }

void Pawn::SetCrownActive(bool value) {
    _crownActive = value;
    if (_pawnInfo) _pawnInfo->SetCrownActive(value);
}

} // namespace Quorv::Zindar::Game
