#pragma once

#include "content/ui/MenuWidgets.h"
#include "engine/render/Material.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Engine {
class AudioClip;
class Mesh;
class World;
} // namespace Engine

namespace Zindar::Content::Ui {

class IconAtlas;

// The main-menu scene: a turntable with the shown car on it and the camera
// spot that looks at it, and the menu's canvas over them: nickname and coins
// panels, the carousel (previous, next, name, stat bars, lock, price and buy)
// under the car, play, the nickname edit and settings buttons, and the shop
// view opened and closed by the compositor. The layout keeps the pictures,
// the turntable's mesh and its material for every load of the scene, so it
// must outlive the world's scenes.
class MainMenuLayout {
public:
    static constexpr float kRotateSpeed = 360.0f; // degrees per screen width dragged
    static constexpr float kPedestalYaw = 210.0f; // degrees: the car shows its front and left side
    static constexpr int kStatMaximum = 5;        // a stat bar is full at this value
    static constexpr int kSortingOrder = 10;      // under the windows

    MainMenuLayout();
    ~MainMenuLayout();
    MainMenuLayout(const MainMenuLayout &) = delete;
    MainMenuLayout &operator=(const MainMenuLayout &) = delete;

    // Builds into the scene under construction. `atlas` may be null (plain
    // shapes); `dressed` gives the turntable its mesh (a window's run);
    // `clickSound` may be null. Both outlive the scene.
    void Build(Engine::World &world, const IconAtlas *atlas, const Engine::AudioClip *clickSound, bool dressed);

private:
    const MenuWidgets::Sprites &SpritesFor(const IconAtlas *atlas);

    std::unique_ptr<MenuWidgets::Sprites> _sprites;
    const IconAtlas *_spritesAtlas = nullptr;
    std::unique_ptr<Engine::Mesh> _pedestalMesh;
    Engine::Material _pedestalMaterial{"Pedestal"};
};

} // namespace Zindar::Content::Ui
