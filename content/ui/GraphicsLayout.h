#pragma once

namespace Engine {
class World;
}
namespace Quorv::Zindar::Managers {
class GraphicsManager;
}

namespace Zindar::Content::Ui {

// The graphics manager's object: its post-processing stack (on) and the
// canvas of the half-size picture, below every other canvas, its picture
// over the whole window and deaf to the pointer (off until a low level).
struct GraphicsLayout {
    static constexpr int kScaledViewSortingOrder = -10000; // under the cars' labels too

    static Quorv::Zindar::Managers::GraphicsManager *Build(Engine::World &world);
};

} // namespace Zindar::Content::Ui
