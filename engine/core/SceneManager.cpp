/*
 * Keeps the list of scenes and turns load and unload requests into queued work that
 * ProcessPendingInternal carries out later. A requested scene joins the list at once, so its path
 * is taken, but it counts as loaded only after its builder has run. The boot scene cannot be
 * unloaded and becomes the active scene when the active one goes.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

SceneManager::SceneManager(World &world) : _world(world) {
    _scenes.push_back(std::make_unique<Scene>("Boot"));
    _boot = _scenes.back().get();
    _boot->_loaded = true;
    _active = _boot;
    // This scene and the template scene stay out of _scenes, so GetSceneByPath cannot find them
    // and UnloadSceneAsync cannot remove them.
    _persistentStorage = std::make_unique<Scene>("DontDestroyOnLoad");
    _persistent = _persistentStorage.get();
    _persistent->_loaded = true;
    _templateStorage = std::make_unique<Scene>("Templates");
    _templates = _templateStorage.get();
    _templates->_loaded = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string &path, Builder builder) { _builders[path] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string &path) const { return _builders.count(path) != 0; }

bool SceneManager::LoadSceneAdditive(const std::string &path) {
    if (!IsRegistered(path)) {
        Log::Error("Scene '{}' is not registered; register its builder before loading it", path);
        return false;
    }
    // Also true for a scene waiting to unload, so a path can be loaded again only after its unload
    // has been processed.
    if (GetSceneByPath(path)) {
        Log::Warn("Scene '{}' is already loaded or loading; load ignored", path);
        return false;
    }
    _scenes.push_back(std::make_unique<Scene>(path));
    // The pointer stays valid while _scenes grows, because the vector moves the unique_ptr and not
    // the Scene.
    _pendingLoads.push_back(_scenes.back().get());
    return true;
}

bool SceneManager::UnloadSceneAsync(const std::string &path, std::function<void()> onComplete) {
    Scene *scene = GetSceneByPath(path);
    if (!scene || scene == _boot || scene->_unloadRequested) {
        Log::Warn("Scene '{}' cannot be unloaded: not loaded, already unloading, or the boot scene", path);
        return false;
    }
    scene->_unloadRequested = true;
    _pendingUnloads.push_back({scene, std::move(onComplete)});
    return true;
}

bool SceneManager::IsSceneLoaded(const std::string &path) const {
    const Scene *scene = GetSceneByPath(path);
    return scene && scene->_loaded;
}

Scene *SceneManager::GetSceneByPath(const std::string &path) const {
    for (const auto &scene : _scenes)
        if (scene->_path == path) return scene.get();
    return nullptr;
}

bool SceneManager::SetActiveScene(Scene *scene) {
    if (!scene || !scene->_loaded || scene == _templates) return false;
    _active = scene;
    return true;
}

void SceneManager::ProcessPendingInternal() {
    // Requests made while these run wait for the next frame.
    _processingLoads.swap(_pendingLoads);
    // The loops below walk the swapped lists, so a callback that queues more work does not disturb
    // them.
    _processingUnloads.swap(_pendingUnloads);

    // Loads go first: a scene requested and unloaded in the same frame is built, then taken down.
    // The other order would free a Scene this list still points to.
    for (Scene *scene : _processingLoads) {
        auto builder = _builders.find(scene->_path);
        {
            World::ConstructionScope scope(_world);
            Scene *previous = _building;
            _building = scene;
            builder->second(_world, *scene);
            _building = previous;
        }
        // Set after the scope closes, so IsSceneLoaded answers false to the builder for its own
        // scene.
        scene->_loaded = true;
    }
    _processingLoads.clear();

    for (Unload &unload : _processingUnloads) {
        Scene *scene = unload.scene;
        // Roots may destroy other roots from their callbacks: take them one by one.
        while (!scene->_roots.empty()) _world.DestroyImmediateInternal(*scene->_roots.front());
        // Done before the erase frees the scene, so _active never points to a deleted one.
        if (_active == scene) _active = _boot;
        auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto &s) { return s.get() == scene; });
        if (it != _scenes.end()) _scenes.erase(it);
        // Runs once the scene is off the list, so the callback can request the same path again.
        if (unload.onComplete) unload.onComplete();
    }
    _processingUnloads.clear();
}

} // namespace Engine
