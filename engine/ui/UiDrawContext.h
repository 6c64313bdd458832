#pragma once

#include "engine/ui/RectTransform.h"

#include <glm/vec4.hpp>

namespace Engine {

class UiSystem;

// What a graphic needs to draw itself this frame.
struct UiDrawContext {
    RectFrame frame;            // the element's rectangle and its way to the window
    float alpha = 1.0f;         // the product of the canvas groups above it
    float scale = 1.0f;         // window pixels per interface unit of its canvas
    UiSystem *system = nullptr; // fonts come from here
};

} // namespace Engine
