/*
 * Forwards static ray queries to the current World's PhysicsWorld, looked up afresh on each call
 * so that no pointer is kept across a world change.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

PhysicsWorld *Physics::Get() {
    const World *world = World::CurrentOrNull();
    // Null also when the world has no registered PhysicsWorld.
    return world ? PhysicsWorld::Of(*world) : nullptr;
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                      RaycastHit &hit, bool hitTriggers) {
    const PhysicsWorld *physics = Get();
    // On false, hit keeps the caller's old values.
    return physics && physics->Raycast(origin, direction, maxDistance, layerMask, hit, hitTriggers);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                      bool hitTriggers) {
    const PhysicsWorld *physics = Get();
    // The hit that ends the search need not be the nearest.
    return physics && physics->RaycastAny(origin, direction, maxDistance, layerMask, hitTriggers);
}

} // namespace Engine
