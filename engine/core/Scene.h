#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A loaded (or loading) scene: its path and its root objects in creation order.
class Scene {
public:
    explicit Scene(std::string path) : _path(std::move(path)) {}

    const std::string &Path() const { return _path; }
    bool IsLoaded() const { return _loaded; }
    const std::vector<GameObject *> &GetRootGameObjects() const { return _roots; }
    // Room for `count` roots, so objects that leave their containers for the
    // scene during play (pooled shots, pickups) never grow the list then.
    void ReserveRoots(std::size_t count) { _roots.reserve(count); }

private:
    friend class SceneManager;
    friend class World;

    std::string _path;
    bool _loaded = false;
    bool _unloadRequested = false;
    std::vector<GameObject *> _roots;
};

} // namespace Engine
