#pragma once

#include <glm/vec3.hpp>

#include <memory>

namespace Engine {
class GameObject;
class Sprite;
class Transform;
class World;
} // namespace Engine
namespace Quorv::Zindar::Game {
class Pawn;
}
namespace Quorv::Zindar::UI {
class PawnInfo;
}

namespace Zindar::Content::Ui {

class IconAtlas;

// The label over every pawn: the nickname, a health bar over an armor bar,
// the numbers "health / armor" below them (the armor half only while the car
// has armor) and the crown above it all. A canvas of its own under the pawn,
// placed on screen by the label itself. Keeps the crown sprite, so it must
// outlive every label it built.
class PawnInfoLayout {
public:
    static constexpr float kLabelHeight = 2.6f; // metres over the pawn's origin: clear of the tallest car

    // `atlas` may be null: the crown is then a plain gold block.
    explicit PawnInfoLayout(const IconAtlas *atlas = nullptr);
    ~PawnInfoLayout();
    PawnInfoLayout(const PawnInfoLayout &) = delete;
    PawnInfoLayout &operator=(const PawnInfoLayout &) = delete;

    // Builds the label of `pawn` under `pawnRoot`. `anchor` moves with the
    // pawn (its renderer, when dressed, is drawn with it) and `anchorToPawn`
    // is the pawn's origin in its local space.
    Quorv::Zindar::UI::PawnInfo *Build(Engine::World &world, Engine::Transform &pawnRoot,
                                       Quorv::Zindar::Game::Pawn *pawn, Engine::GameObject *anchor,
                                       glm::vec3 anchorToPawn) const;

private:
    std::unique_ptr<Engine::Sprite> _crown;
    std::unique_ptr<Engine::Sprite> _bar; // rounded, nine-sliced
    bool _crownTexture = false;           // the icon brings its own colours; a plain block is tinted gold
};

} // namespace Zindar::Content::Ui
