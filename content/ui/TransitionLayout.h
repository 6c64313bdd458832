#pragma once

#include <memory>

namespace Engine {
class GameObject;
class Prefab;
class Sprite;
class Transform;
class World;
} // namespace Engine

namespace Quorv::Zindar::UI {
class Transition;
}

namespace Zindar::Content::Ui {

class IconAtlas;

// Builds the screen cover: a dark full-screen background behind a crown
// logo and the game's name, over every other canvas. Keeps the sprites it
// made, so it must outlive the cover.
class TransitionLayout {
public:
    TransitionLayout();
    ~TransitionLayout();
    TransitionLayout(const TransitionLayout &) = delete;
    TransitionLayout &operator=(const TransitionLayout &) = delete;

    static constexpr int kSortingOrder = 1000; // above every other canvas

    // `atlas` may be null: the logo is then drawn as a plain shape. The cover
    // survives scene loads and starts hidden.
    Quorv::Zindar::UI::Transition *Build(Engine::World &world, const IconAtlas *atlas,
                                         Engine::Transform *parent = nullptr);
    // The cover as a template (the atlas and pool identifier of the first call are kept).
    const Engine::Prefab *Template(const IconAtlas *atlas, int poolId = -1);

private:
    Engine::GameObject *BuildTree(Engine::World &world, Engine::Transform *parent) const;

    std::unique_ptr<Engine::Sprite> _logoSprite;
    std::unique_ptr<Engine::Prefab> _template;
    int _poolId = -1;
};

} // namespace Zindar::Content::Ui
