/*
 * Turns the overlaps and contact points gathered during a physics step into ordered callbacks on
 * both objects of a pair. The Add methods only collect; Dispatch sorts the finds by pair key,
 * compares them with the lists kept from the previous step, queues events and then delivers them.
 * Both kept lists stay sorted by key, which lets the comparisons run as single forward passes.
 * During delivery the event list keeps its size and events are only marked dead, so an index into
 * it stays valid whatever a callback does.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Engine {

namespace {

// Taken from before the step, because the solver has already changed the velocities of touching
// bodies by the time events are built. Without a simulated body the collider counts as standing
// still.
glm::vec3 VelocityOf(const Collider &collider) {
    const Rigidbody *body = collider.AttachedRigidbody();
    return body && body->InSimulationInternal() ? body->VelocityBeforeStepInternal() : glm::vec3(0.0f);
}

// Same test as VelocityOf, so a collision that names no body also counts that side's velocity as
// zero.
Rigidbody *SimulatedBodyOf(const Collider &collider) {
    Rigidbody *body = collider.AttachedRigidbody();
    return body && body->InSimulationInternal() ? body : nullptr;
}

} // namespace

// Sizes the lists up front to avoid growth in play; these are estimates, not limits. For 100 pairs
// it reserves 400 points, 200 events and 26 collisions.
void ContactTracker::Reserve(std::size_t pairs) {
    _triggerPairs.reserve(pairs);
    _foundTriggerPairs.reserve(pairs);
    _touchingPairs.reserve(pairs);
    _foundTouchingPairs.reserve(pairs);
    _solidPoints.reserve(pairs * 4);
    _events.reserve(pairs * 2);
    _collisions.reserve(pairs / 4 + 1);
}

// The key is the same whichever way round the colliders arrive. Ids 7 and 3 give swapped = true
// and the key (3 << 32) | 7, with collider 3 as a. Sorting by key therefore orders by the older
// collider first, then by the younger.
ContactTracker::Pair ContactTracker::MakePair(Collider &a, Collider &b, bool &swapped) {
    swapped = b.IdInternal() < a.IdInternal();
    Collider &low = swapped ? b : a;
    Collider &high = swapped ? a : b;
    return {(static_cast<std::uint64_t>(low.IdInternal()) << 32) | high.IdInternal(), &low, &high};
}

void ContactTracker::AddTriggerOverlap(Collider &a, Collider &b) {
    bool swapped;
    _foundTriggerPairs.push_back(MakePair(a, b, swapped));
}

void ContactTracker::AddSolidPoint(Collider &a, Collider &b, glm::vec3 point, glm::vec3 normalOnA, float separation,
                                   float impulse) {
    bool swapped;
    const Pair pair = MakePair(a, b, swapped);
    // The normal must point towards the pair's a, so it flips when MakePair swapped the sides. The
    // list size before the push serves as the arrival number.
    _solidPoints.push_back({pair, static_cast<std::uint32_t>(_solidPoints.size()), point,
                            swapped ? -normalOnA : normalOnA, separation, impulse});
}

void ContactTracker::Forget(const Collider &collider) {
    auto involves = [&collider](const Pair &p) { return p.a == &collider || p.b == &collider; };
    // remove_if keeps the remaining pairs in order, so the list is still sorted for the next
    // comparison.
    _triggerPairs.erase(std::remove_if(_triggerPairs.begin(), _triggerPairs.end(), involves), _triggerPairs.end());
    _touchingPairs.erase(std::remove_if(_touchingPairs.begin(), _touchingPairs.end(), involves), _touchingPairs.end());
    // events of the step being dispatched: no more calls for this collider
    for (Event &event : _events)
        if (event.a == &collider || event.b == &collider) event.alive = false;
}

void ContactTracker::Clear() {
    _triggerPairs.clear();
    _foundTriggerPairs.clear();
    _touchingPairs.clear();
    _foundTouchingPairs.clear();
    _solidPoints.clear();
    // Marked dead instead of erased, so a call from inside a callback leaves the index that
    // Dispatch is working on valid.
    for (Event &event : _events) event.alive = false;
}

// ---------------------------------------------------------------- diffing

void ContactTracker::CollectTriggerEvents() {
    // Sorting brings duplicates together for unique and gives AppendMissing the order it relies
    // on.
    std::sort(_foundTriggerPairs.begin(), _foundTriggerPairs.end(),
              [](const Pair &x, const Pair &y) { return x.key < y.key; });
    _foundTriggerPairs.erase(std::unique(_foundTriggerPairs.begin(), _foundTriggerPairs.end(),
                                         [](const Pair &x, const Pair &y) { return x.key == y.key; }),
                             _foundTriggerPairs.end());
    // exits (pairs only in the old list), then enters (pairs only in the new
    // one), then a stay for every pair overlapping now
    AppendMissing(_triggerPairs, _foundTriggerPairs, Kind::TriggerExit);
    AppendMissing(_foundTriggerPairs, _triggerPairs, Kind::TriggerEnter);
    for (const Pair &p : _foundTriggerPairs) _events.push_back({Kind::TriggerStay, true, p.a, p.b, 0});
    // Swapping keeps the capacity of both vectors, so later steps reuse their memory.
    _triggerPairs.swap(_foundTriggerPairs);
    _foundTriggerPairs.clear();
}

// Queues an event for each pair of one list that the other lacks. Both must be sorted by key,
// since j never moves back. From keys 2, 5, 9 against 5, 7 it queues 2 and 9.
void ContactTracker::AppendMissing(const std::vector<Pair> &from, const std::vector<Pair> &in, Kind kind) {
    std::size_t j = 0;
    for (const Pair &p : from) {
        while (j < in.size() && in[j].key < p.key) ++j;
        if (j < in.size() && in[j].key == p.key) continue;
        _events.push_back({kind, true, p.a, p.b, 0});
    }
}

void ContactTracker::CollectCollisionEvents() {
    // std::sort is not stable, so the arrival number decides between points of the same pair.
    std::sort(_solidPoints.begin(), _solidPoints.end(), [](const SolidPoint &x, const SolidPoint &y) {
        return x.pair.key != y.pair.key ? x.pair.key < y.pair.key : x.order < y.order;
    });
    _collisionCount = 0;
    std::size_t was = 0;
    for (std::size_t first = 0; first < _solidPoints.size();) {
        // Points first to end - 1 belong to one pair.
        std::size_t end = first + 1;
        while (end < _solidPoints.size() && _solidPoints[end].pair.key == _solidPoints[first].pair.key) ++end;
        const Pair &pair = _solidPoints[first].pair;
        while (was < _touchingPairs.size() && _touchingPairs[was].key < pair.key) ++was;
        const bool touchedBefore = was < _touchingPairs.size() && _touchingPairs[was].key == pair.key;
        if (!touchedBefore) {
            BuildCollision(first, end);
            // Refers to the entry BuildCollision just filled, by index because _collisions may
            // reallocate as it grows.
            _events.push_back({Kind::CollisionEnter, true, pair.a, pair.b, _collisionCount - 1});
        }
        _foundTouchingPairs.push_back(pair);
        first = end;
    }
    _touchingPairs.swap(_foundTouchingPairs);
    _foundTouchingPairs.clear();
    _solidPoints.clear();
}

void ContactTracker::BuildCollision(std::size_t first, std::size_t end) {
    // Entries from earlier steps are reused, so every field is written again below; contacts past
    // contactCount may hold old values.
    if (_collisionCount == _collisions.size()) _collisions.emplace_back();
    CollisionPair &pair = _collisions[_collisionCount++];
    Collider &a = *_solidPoints[first].pair.a;
    Collider &b = *_solidPoints[first].pair.b;
    const glm::vec3 va = VelocityOf(a);
    const glm::vec3 vb = VelocityOf(b);

    Collision &forA = pair.forA;
    forA.collider = &b;
    forA.rigidbody = SimulatedBodyOf(b);
    forA.gameObject = b.GetGameObject();
    forA.relativeVelocity = vb - va;
    Collision &forB = pair.forB;
    forB.collider = &a;
    forB.rigidbody = SimulatedBodyOf(a);
    forB.gameObject = a.GetGameObject();
    forB.relativeVelocity = va - vb;

    glm::vec3 impulse(0.0f);
    int count = 0;
    for (std::size_t i = first; i < end; ++i) {
        const SolidPoint &p = _solidPoints[i];
        // Summed before the cap: with six points, all six add to the impulse but only the first
        // four are stored.
        impulse += p.normalOnA * p.impulse;
        if (count == Collision::kMaxContacts) continue;
        forA.contacts[static_cast<std::size_t>(count)] = {p.point, p.normalOnA, p.separation};
        forB.contacts[static_cast<std::size_t>(count)] = {p.point, -p.normalOnA, p.separation};
        ++count;
    }
    forA.contactCount = count;
    forB.contactCount = count;
    forA.impulse = impulse;
    forB.impulse = -impulse;
}

// ---------------------------------------------------------------- delivery

void ContactTracker::Dispatch() {
    _events.clear();
    CollectTriggerEvents();
    CollectCollisionEvents();
    // callbacks may change the scene: events are read by index, and a
    // collider that goes away marks its events dead (Forget)
    for (std::size_t i = 0; i < _events.size(); ++i) Deliver(i);
    _events.clear();
}

void ContactTracker::Deliver(std::size_t eventIndex) {
    // A copy, whose alive flag goes stale once callbacks run; the later checks read the list
    // again.
    const Event event = _events[eventIndex];
    if (!event.alive) return;
    const bool isCollision = event.kind == Kind::CollisionEnter;
    const CollisionPair *collision = isCollision ? &_collisions[event.collision] : nullptr;
    DeliverSide(eventIndex, *event.a, *event.b, collision ? &collision->forA : nullptr);
    DeliverSide(eventIndex, *event.b, *event.a, collision ? &collision->forB : nullptr);
}

void ContactTracker::DeliverSide(std::size_t eventIndex, Collider &self, Collider &other, const Collision *collision) {
    // Callbacks on the first side may have killed the event, and then the second side hears
    // nothing.
    if (!_events[eventIndex].alive) return;
    GameObject *own = self.GetGameObject();
    // read before the calls: a callback may take the body away
    Rigidbody *body = self.AttachedRigidbody();
    GameObject *bodyObject = body ? body->GetGameObject() : nullptr;
    DeliverTo(eventIndex, *own, other, collision);
    // A collider on a child object also informs its body's object; the comparison prevents a
    // double call when both are the same.
    if (bodyObject && bodyObject != own) DeliverTo(eventIndex, *bodyObject, other, collision);
}

void ContactTracker::DeliverTo(std::size_t eventIndex, GameObject &object, Collider &other,
                               const Collision *collision) {
    const Kind kind = _events[eventIndex].kind;
    std::uint32_t callback = Behaviour::kCollisionEnter;
    if (kind == Kind::TriggerEnter) callback = Behaviour::kTriggerEnter;
    if (kind == Kind::TriggerStay) callback = Behaviour::kTriggerStay;
    if (kind == Kind::TriggerExit) callback = Behaviour::kTriggerExit;
    // the list may grow during the calls (a component added); re-read it
    for (std::size_t i = 0; i < object.ContactReceivers().size(); ++i) {
        if (!_events[eventIndex].alive) return;
        Behaviour *receiver = object.ContactReceivers()[i];
        // Checked right before each call, since an earlier receiver may have disabled this one.
        if (!(receiver->OverriddenCallbacks() & callback) || !receiver->IsActiveAndEnabled()) continue;
        switch (kind) {
        case Kind::TriggerEnter:
            receiver->OnTriggerEnter(other);
            break;
        case Kind::TriggerStay:
            receiver->OnTriggerStay(other);
            break;
        case Kind::TriggerExit:
            receiver->OnTriggerExit(other);
            break;
        case Kind::CollisionEnter:
            receiver->OnCollisionEnter(*collision);
            break;
        }
    }
}

} // namespace Engine
