#pragma once

#include <memory>

namespace Engine {
class Sprite;
class Texture;
class Transform;
class World;
} // namespace Engine
namespace Quorv::Zindar::UI {
class ThreatHud;
}

namespace Zindar::Content::Ui {

// The HUD's threat warnings over the whole window: hit wedges, arrows to
// enemies out of view, the low-health glow and the pickup name. Draws its
// two pictures (a wedge pointing right, a glow round the edges) in code
// and keeps them, so it must outlive every copy.
class ThreatLayout {
public:
    ThreatLayout();
    ~ThreatLayout();
    ThreatLayout(const ThreatLayout &) = delete;
    ThreatLayout &operator=(const ThreatLayout &) = delete;

    // Under `canvasRoot`, stretched over the window (not its safe area:
    // the edges are where they point from). The glow is a canvas of its own
    // at `glowOrder`, so it can lie under the HUD's numbers.
    Quorv::Zindar::UI::ThreatHud *Build(Engine::World &world, Engine::Transform &canvasRoot, int glowOrder) const;

private:
    std::unique_ptr<Engine::Texture> _wedgeTexture;
    std::unique_ptr<Engine::Texture> _glowTexture;
    std::unique_ptr<Engine::Sprite> _wedge;
    std::unique_ptr<Engine::Sprite> _glow;
};

} // namespace Zindar::Content::Ui
