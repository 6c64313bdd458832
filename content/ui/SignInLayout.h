#pragma once

#include <memory>

namespace Engine {
class GameObject;
class Prefab;
class Sprite;
class Transform;
class World;
} // namespace Engine

namespace Zindar::Content::Ui {

class IconAtlas;

// The sign-in screen at start-up: the game's crown and name over a dark
// plate that covers any window and takes every press, and under them a
// turning ring with a line saying what is under way. Its windows (a failed
// sign-in's question) come above it, the busy indicator above those. Not
// pooled: the screen is made once and destroys itself. Keeps the sprites
// it made, so it must outlive the screen.
class SignInLayout {
public:
    static constexpr int kSortingOrder = 95; // above the menus and the ads, below the windows

    SignInLayout();
    ~SignInLayout();
    SignInLayout(const SignInLayout &) = delete;
    SignInLayout &operator=(const SignInLayout &) = delete;

    // The screen as a template (the atlas of the first call is kept); `atlas`
    // may be null: plain shapes.
    const Engine::Prefab *Template(const IconAtlas *atlas);

private:
    struct Sprites;

    Engine::GameObject *BuildTree(Engine::World &world, Engine::Transform *parent) const;

    std::unique_ptr<Sprites> _sprites;
    std::unique_ptr<Engine::Prefab> _template;
};

} // namespace Zindar::Content::Ui
