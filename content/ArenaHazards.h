#pragma once

#include "content/ArenaLayout.h"
#include "skills/FlamethrowerData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Prefab;
class World;
} // namespace Engine

namespace Zindar::Content {

namespace Art {
class ArtBook;
}
class Sounds;

// The hazards of a layout: their tuning, their pool templates, and their
// places in the arena scene (pool markers for the blades and barrels,
// spawned when the level loads; the flamethrowers as arena objects).
class ArenaHazards {
public:
    // Adds a template to the pool list and answers it; `nextId` is the
    // identifier the next one added gets.
    using AddTemplate = std::function<const Engine::Prefab *(std::unique_ptr<Engine::Prefab>)>;

    void MakeTemplates(const ArenaLayout &layout, const std::string &tuningFolder, const Sounds *sounds,
                       const AddTemplate &add, const std::function<int()> &nextId);
    // Into the arena scene being built; `art` dresses the flamethrowers (null headless).
    void Build(Engine::World &world, const ArenaLayout &layout, const Art::ArtBook *art) const;

private:
    std::vector<const Engine::Prefab *> _sawBlades; // one per layout blade
    const Engine::Prefab *_barrel = nullptr;
    std::shared_ptr<const Quorv::Zindar::Tuning::FlamethrowerData> _flamethrower;
};

} // namespace Zindar::Content
