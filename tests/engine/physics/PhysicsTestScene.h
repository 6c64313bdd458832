/*
 * Supplies the physics tests with a ready world, builders for simple objects and a recorder of
 * contact callbacks. A test builds objects through the scene, adds a recorder to those it wants to
 * watch, advances time in fixed steps and then queries what was recorded. Builders return raw
 * pointers to components living in the scene's world, so they must not be used after the scene is
 * gone.
 */
#pragma once

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace PhysicsTest {

using namespace Engine;

constexpr float kStep = 0.02f; // the world's fixed step; one Tick of it runs exactly one step

// Records the contact callbacks its object receives, with the step they came in.
class ContactLog : public Behaviour {
public:
    struct Entry {
        std::string kind; // "enter", "stay", "exit", "collision"
        // A plain pointer, so it must not be followed once that collider has been destroyed.
        Collider *other;
        std::uint64_t step;
    };

    void OnTriggerEnter(Collider &other) override { Add("enter", other); }
    void OnTriggerStay(Collider &other) override { Add("stay", other); }
    void OnTriggerExit(Collider &other) override { Add("exit", other); }
    void OnCollisionEnter(const Collision &collision) override {
        // Dereferences the collider, so a reported collision must carry one. The whole record is
        // also copied, letting tests read contacts and impulse after the callback has returned.
        Add("collision", *collision.collider);
        collisions.push_back(collision);
    }

    int Count(const std::string &kind) const {
        int n = 0;
        for (const Entry &e : entries) n += e.kind == kind;
        return n;
    }
    // Steps appear in the order the callbacks arrived; the result is empty if the kind was never
    // seen.
    std::vector<std::uint64_t> Steps(const std::string &kind) const {
        std::vector<std::uint64_t> steps;
        for (const Entry &e : entries)
            if (e.kind == kind) steps.push_back(e.step);
        return steps;
    }

    std::vector<Entry> entries;
    // Filled together with the "collision" entries, so the first element here belongs to the first
    // such entry.
    std::vector<Collision> collisions;

private:
    void Add(const char *kind, Collider &other) { entries.push_back({kind, &other, GetWorld().FixedStepCount()}); }
};

// A world with its simulation and builders for small scenes.
class PhysicsScene {
public:
    World world;
    // Built from the world, so it must stay declared after it; members are destroyed in reverse
    // order, which ends the simulation before its world.
    PhysicsWorld physics{world};

    GameObject *Object(const std::string &name, glm::vec3 position, int layer = 0) {
        GameObject *object = world.CreateGameObject(name);
        // Position and layer are set before the builders add a collider or body, so those start
        // out in the right place and layer.
        object->GetTransform().SetPosition(position);
        object->SetLayer(layer);
        return object;
    }

    BoxCollider *Box(const std::string &name, glm::vec3 position, glm::vec3 size, int layer = 0) {
        BoxCollider *box = Object(name, position, layer)->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    BoxCollider *TriggerBox(const std::string &name, glm::vec3 position, glm::vec3 size, int layer = 0) {
        BoxCollider *box = Box(name, position, size, layer);
        box->SetIsTrigger(true);
        return box;
    }

    // A sphere body; gravity and drag off unless asked, so motions are exact.
    Rigidbody *Ball(const std::string &name, glm::vec3 position, float radius = 0.5f, float mass = 1.0f,
                    int layer = 0) {
        GameObject *object = Object(name, position, layer);
        object->AddComponent<SphereCollider>()->SetRadius(radius);
        Rigidbody *body = object->AddComponent<Rigidbody>();
        body->SetMass(mass);
        body->SetUseGravity(false);
        body->SetAngularDrag(0.0f);
        return body;
    }

    // Unlike the ball, this body keeps the Rigidbody defaults, and the landing tests count on it
    // falling without further setup.
    Rigidbody *FallingBox(const std::string &name, glm::vec3 position, glm::vec3 size, int layer = 0) {
        GameObject *object = Object(name, position, layer);
        object->AddComponent<BoxCollider>()->SetSize(size);
        return object->AddComponent<Rigidbody>();
    }

    void Step(int steps = 1) {
        // Many short ticks instead of one long one keep each tick to a single fixed step;
        // Step(100) covers 2 seconds.
        for (int i = 0; i < steps; ++i) world.Tick(kStep);
    }
};

} // namespace PhysicsTest
