#pragma once

#include "content/ui/MinimapLayout.h"

#include <memory>

namespace Engine {
class NavMesh;
class World;
} // namespace Engine

namespace Zindar::Content {

namespace Art {
class ArtBook;
}
struct ArenaLayout;
class TemplateAssembly;

// Builds the arena scene each time it loads: the navigation mesh (from the
// mesh cache once built for the layout), the layout's geometry, the shared
// effects, the pickup spawners' markers, the hazards, and the level with its
// play area and minimap camera.
class ArenaScene {
public:
    // `art`, when given, dresses the arena and its effects; all three must outlive the scene.
    ArenaScene(const ArenaLayout &layout, const TemplateAssembly &templates, const Art::ArtBook *art);
    ~ArenaScene();
    ArenaScene(const ArenaScene &) = delete;
    ArenaScene &operator=(const ArenaScene &) = delete;

    // Into the arena scene under construction.
    void Build(Engine::World &world);
    // Makes the layout's navigation mesh ready in the mesh cache without a
    // world, so processes forked afterwards find it built.
    static void PrepareNavigation(const ArenaLayout &layout);
    // The mesh the bots find their way on while the arena is loaded.
    const Engine::NavMesh *NavMesh() const { return _navMesh.get(); }

private:
    static bool BuildNavigation(const ArenaLayout &layout, Engine::NavMesh &mesh);
    void BuildEffects(Engine::World &world);

    const ArenaLayout &_layout;
    const TemplateAssembly &_templates;
    const Art::ArtBook *_art;
    std::unique_ptr<Engine::NavMesh> _navMesh;
    Ui::MinimapLayout _minimap;
};

} // namespace Zindar::Content
