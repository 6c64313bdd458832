#pragma once

#include "engine/render/RenderTexture.h"

namespace Engine {
class Camera;
class GameObject;
class World;
} // namespace Engine

namespace Zindar::Content {

struct ArenaLayout;

namespace Ui {

// The camera that draws the minimap: straight down over the whole floor,
// orthographic, into a square texture the HUD shows. It sees the arena and
// the pawns' minimap icons only, without shadows or effects. The texture
// belongs to the layout and serves every arena load, so whatever shows it
// never holds a texture that went with an unloaded scene.
class MinimapLayout {
public:
    static constexpr int kTextureSize = 256;  // pixels per side
    static constexpr float kAltitude = 80.0f; // metres over the floor
    static constexpr float kMargin = 2.0f;    // metres of floor edge kept in view

    MinimapLayout() = default;
    MinimapLayout(const MinimapLayout &) = delete;
    MinimapLayout &operator=(const MinimapLayout &) = delete;

    // Builds the camera in the scene under construction. `geometry` is the
    // arena's solid root, if dressed: its drawn parts join the arena layer,
    // which is what the camera sees.
    Engine::Camera *Build(Engine::World &world, const ArenaLayout &layout, Engine::GameObject *geometry = nullptr);
    Engine::RenderTexture &Texture() { return _texture; }

private:
    Engine::RenderTexture _texture{kTextureSize, kTextureSize};
};

} // namespace Ui
} // namespace Zindar::Content
