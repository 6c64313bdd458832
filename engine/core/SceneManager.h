#pragma once

#include "engine/core/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class World;

// Scenes are registered builders looked up by path. An additive load
// completes on a later frame (the builder runs at the start of the next
// frame, then the scene reports loaded); an asynchronous unload destroys the
// scene's objects on a later frame and then calls its completion. New root
// objects go to the active scene.
class SceneManager {
public:
    using Builder = std::function<void(World &world, Scene &scene)>;

    explicit SceneManager(World &world);
    ~SceneManager();

    void Register(const std::string &path, Builder builder);
    bool IsRegistered(const std::string &path) const;

    // Returns false (and logs) for an unknown path or a scene already there.
    bool LoadSceneAdditive(const std::string &path);
    bool UnloadSceneAsync(const std::string &path, std::function<void()> onComplete = {});
    bool IsSceneLoaded(const std::string &path) const;
    Scene *GetSceneByPath(const std::string &path) const; // loaded or still loading

    Scene *ActiveScene() const { return _active; }
    bool SetActiveScene(Scene *scene);

    // The scene whose objects survive loads and unloads.
    Scene *PersistentScene() const { return _persistent; }
    // The scene the world starts in.
    Scene *BootScene() const { return _boot; }
    // Where templates wait; never active, never searched.
    Scene *TemplateScene() const { return _templates; }

    const std::vector<std::unique_ptr<Scene>> &LoadedScenes() const { return _scenes; }

    // Runs the loads and unloads requested before this frame.
    void ProcessPendingInternal();
    // Scene that receives new roots while its builder runs.
    Scene *SceneUnderConstructionInternal() const { return _building; }

private:
    struct Unload {
        Scene *scene;
        std::function<void()> onComplete;
    };

    World &_world;
    std::map<std::string, Builder> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes; // user scenes, boot first
    Scene *_persistent = nullptr;
    Scene *_templates = nullptr;
    std::unique_ptr<Scene> _persistentStorage;
    std::unique_ptr<Scene> _templateStorage;
    Scene *_boot = nullptr;
    Scene *_active = nullptr;
    Scene *_building = nullptr;
    std::vector<Scene *> _pendingLoads;
    std::vector<Unload> _pendingUnloads;
    std::vector<Scene *> _processingLoads;
    std::vector<Unload> _processingUnloads;
};

} // namespace Engine
