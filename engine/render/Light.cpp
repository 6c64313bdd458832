#include "engine/render/Light.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<const Light *> &Lit() {
    static std::vector<const Light *> lights = [] {
        std::vector<const Light *> reserved;
        reserved.reserve(32); // switching a light on in play never allocates
        return reserved;
    }();
    return lights;
}

} // namespace

void Light::OnEnable() {
    Lit().push_back(this);
}

void Light::OnDisable() {
    std::vector<const Light *> &lights = Lit();
    lights.erase(std::remove(lights.begin(), lights.end(), this), lights.end());
}

const std::vector<const Light *> &Light::LitLights() {
    return Lit();
}

} // namespace Engine
