#include "content/ArenaBuilder.h"

#include "content/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

namespace Zindar::Content {

namespace {

Engine::GameObject *SolidBox(Engine::World &world, Engine::Transform *parent, const char *name,
                             const ArenaLayout::Box &box) {
    Engine::GameObject *object = world.CreateGameObject(name, parent);
    object->SetLayer(Layers::Arena);
    object->GetTransform().SetLocalPosition(box.center);
    object->GetTransform().SetLocalEulerAngles({0.0f, box.yaw, 0.0f});
    object->AddComponent<Engine::BoxCollider>()->SetSize(box.halfExtents * 2.0f);
    return object;
}

} // namespace

Engine::GameObject *ArenaBuilder::BuildGeometry(Engine::World &world, const ArenaLayout &layout) {
    Engine::GameObject *root = world.CreateGameObject("ArenaGeometry");
    root->SetLayer(Layers::Arena);
    Engine::Transform *parent = &root->GetTransform();

    // The floor is two triangles at y = 0: every car's sphere rests on it
    // and every car casts a ray at it each step, and a sphere or a ray meets
    // a triangle far more cheaply than a box.
    {
        const float x = layout.floorHalfExtents.x;
        const float z = layout.floorHalfExtents.y;
        Engine::GameObject *floor = world.CreateGameObject("Floor", parent);
        floor->SetLayer(Layers::Arena);
        floor->AddComponent<Engine::MeshCollider>()->SetMesh({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}},
                                                             {0, 1, 2, 0, 2, 3});
    }
    for (const ArenaLayout::Box &wall : layout.walls) SolidBox(world, parent, "Wall", wall);
    for (const ArenaLayout::Box &obstacle : layout.obstacles) SolidBox(world, parent, "Obstacle", obstacle);

    for (const ArenaLayout::Ramp &ramp : layout.ramps) {
        glm::vec3 c[4];
        ArenaLayout::RampCorners(ramp, c);
        const glm::vec3 dropLeft(c[1].x, 0.0f, c[1].z);
        const glm::vec3 dropRight(c[2].x, 0.0f, c[2].z);
        // top, two sides and the back of the wedge
        std::vector<glm::vec3> vertices{c[0], c[1], c[2], c[3], dropLeft, dropRight};
        std::vector<std::uint32_t> indices{0, 1, 2, 0, 2, 3, 0, 4, 1, 3, 2, 5, 1, 4, 5, 1, 5, 2};
        Engine::GameObject *object = world.CreateGameObject("Ramp", parent);
        object->SetLayer(Layers::Arena);
        object->AddComponent<Engine::MeshCollider>()->SetMesh(std::move(vertices), std::move(indices));
    }
    return root;
}

} // namespace Zindar::Content
