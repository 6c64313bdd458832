#include "engine/render/Light.h"

#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

namespace {

// the lights switched on in one world
struct LitList {
    LitList() { lights.reserve(32); } // switching a light on in play never allocates
    std::vector<const Light *> lights;
};

std::vector<const Light *> &Lit() { return World::Local<LitList>().lights; }

} // namespace

void Light::OnEnable() { GetWorld().Own<LitList>().lights.push_back(this); }

void Light::OnDisable() {
    std::vector<const Light *> &lights = GetWorld().Own<LitList>().lights;
    lights.erase(std::remove(lights.begin(), lights.end(), this), lights.end());
}

const std::vector<const Light *> &Light::LitLights() { return Lit(); }

} // namespace Engine
