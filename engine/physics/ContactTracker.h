#pragma once

#include "engine/physics/Collision.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Behaviour;
class Collider;
class GameObject;

// Turns what one physics step found (trigger overlaps, solid contact points)
// into contact callbacks, by comparing with the previous step:
//   trigger pairs: OnTriggerExit for pairs that stopped overlapping, then
//   OnTriggerEnter for new pairs, then OnTriggerStay for every overlapping
//   pair (new ones included, so once per step while overlapping);
//   solid pairs: OnCollisionEnter in the first step they touch.
// Pairs are per collider and each is reported once per step, in the order
// of the colliders' creation. Both sides are told: the components of the
// collider's object, and those of its body's object when that is another.
// Callbacks may disable or deactivate anything: a collider that goes away is
// forgotten at once (no further calls for its pairs, no exit).
class ContactTracker {
public:
    void Reserve(std::size_t pairs);
    void AddTriggerOverlap(Collider &a, Collider &b);
    void AddSolidPoint(Collider &a, Collider &b, glm::vec3 point, glm::vec3 normalOnA, float separation, float impulse);
    void Dispatch();
    void Forget(const Collider &collider);
    void Clear();

    std::size_t TriggerPairCount() const { return _triggerPairs.size(); }
    std::size_t TouchingPairCount() const { return _touchingPairs.size(); }

private:
    struct Pair {
        std::uint64_t key; // lower collider id in the high half
        Collider *a;       // the collider with the lower id
        Collider *b;
    };
    struct SolidPoint {
        Pair pair;
        std::uint32_t order; // arrival, to keep points stable within a pair
        glm::vec3 point;
        glm::vec3 normalOnA;
        float separation;
        float impulse;
    };
    enum class Kind : std::uint8_t { TriggerExit, TriggerEnter, TriggerStay, CollisionEnter };
    struct Event {
        Kind kind;
        bool alive;
        Collider *a;
        Collider *b;
        std::size_t collision; // index into _collisions for CollisionEnter
    };
    struct CollisionPair {
        Collision forA;
        Collision forB;
    };

    static Pair MakePair(Collider &a, Collider &b, bool &swapped);
    void CollectTriggerEvents();
    void AppendMissing(const std::vector<Pair> &from, const std::vector<Pair> &in, Kind kind);
    void CollectCollisionEvents();
    void BuildCollision(std::size_t first, std::size_t end);
    void Deliver(std::size_t eventIndex);
    void DeliverSide(std::size_t eventIndex, Collider &self, Collider &other, const Collision *collision);
    void DeliverTo(std::size_t eventIndex, GameObject &object, Collider &other, const Collision *collision);

    std::vector<Pair> _triggerPairs; // overlapping after the last step, by key
    std::vector<Pair> _foundTriggerPairs;
    std::vector<Pair> _touchingPairs; // touching after the last step, by key
    std::vector<Pair> _foundTouchingPairs;
    std::vector<SolidPoint> _solidPoints;
    std::vector<Event> _events;
    std::vector<CollisionPair> _collisions;
    std::size_t _collisionCount = 0;
};

} // namespace Engine
