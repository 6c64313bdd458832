#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorldLocals.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class Prefab;

// A module stepped once per fixed step, after every FixedUpdate (physics:
// simulate, then report contacts).
class Simulation {
public:
    virtual ~Simulation() = default;
    virtual void Simulate(float fixedDeltaTime) = 0;
};

// The world owns every object, runs the frame loop, keeps time and routines.
// Order of one frame:
//   pending scene loads/unloads; pending Starts;
//   fixed steps (each: every FixedUpdate, then the simulation and contacts);
//   pending Starts; every Update; routines; every LateUpdate; render hook;
//   deferred destruction.
// Within a phase components are called in creation order.
class World {
public:
    static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
    static constexpr std::uint32_t kInitialRoutineSlots = 256;

    World();
    World(const World &) = delete;
    World &operator=(const World &) = delete;
    ~World();

    // The world the static facades (Time, Random, the managers) answer for on
    // this thread: the last one created, or the one an Activation, Tick,
    // RunFrames or RunSeconds has made active. None once the active world ends.
    static World &Current();
    static World *CurrentOrNull();

    // Makes a world the active one for a scope, then restores the one before
    // (unless that one has ended meanwhile).
    class Activation {
    public:
        explicit Activation(World &world);
        ~Activation();
        Activation(const Activation &) = delete;
        Activation &operator=(const Activation &) = delete;

    private:
        World *_previous;
    };

    // ---- state of the world's own
    // The active world's state object of type T, or the thread's own when no
    // world is active (so facades work before any world exists).
    template <typename T> static T &Local() { return ActiveLocalsInternal().Get<T>(); }
    // This world's state object of type T, whether it is active or not.
    template <typename T> T &Own() { return _locals.Get<T>(); }
    // True while `world` exists on this thread; for owners that may outlive
    // the world they registered on.
    static bool IsAlive(const World *world);
    // Where facades look: the active world's store, else the thread's own.
    static WorldLocals &ActiveLocalsInternal();
    // The store of `home`, the thread's own for null, null once `home` ended:
    // where an owner that registered while `home` was active unregisters.
    static WorldLocals *LocalsOfInternal(World *home);

    // ---- objects
    // A null parent makes a root of the scene under construction, else of the
    // active scene.
    GameObject *CreateGameObject(std::string name, Transform *parent = nullptr);
    void Destroy(GameObject *object); // at the end of the frame
    void DontDestroyOnLoad(GameObject *object);
    // Ends every object now, template copies included: the whole tree's
    // OnDisable, then OnDestroy, then they are freed and their routines stop.
    // Whoever owns what the objects point at (templates, layouts, physics)
    // calls it before freeing that; the world then holds only an empty root
    // for templates, and new objects can be made.
    void DestroyAllObjects();
    template <typename T> T *FindObjectOfType(bool includeInactive = false) const {
        for (const auto &object : _objects) {
            if (!Searchable(*object, includeInactive)) continue;
            if (T *found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <typename T> void FindObjectsOfType(std::vector<T *> &out, bool includeInactive = false) const {
        for (const auto &object : _objects)
            if (Searchable(*object, includeInactive)) object->GetComponents<T>(out);
    }
    // The inactive template object of a prefab, built once.
    GameObject *PrefabAsset(const Prefab &prefab);
    std::size_t ObjectCount() const { return _objects.size(); }

    // While a scope is open, Awake/OnEnable of the objects created inside it
    // wait until the outermost scope closes, so builders can fill fields first.
    class ConstructionScope {
    public:
        explicit ConstructionScope(World &world) : _world(world) { ++_world._constructionDepth; }
        ~ConstructionScope() { _world.EndConstructionInternal(); }
        ConstructionScope(const ConstructionScope &) = delete;
        ConstructionScope &operator=(const ConstructionScope &) = delete;

    private:
        World &_world;
    };

    // ---- frames
    void Tick(float realDeltaSeconds);
    void RunFrames(int count, float realDeltaSeconds = kHeadlessFrameTime);
    void RunSeconds(float seconds, float realDeltaSeconds = kHeadlessFrameTime);

    // ---- time
    float DeltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds) { _fixedDeltaTime = seconds > 0.0f ? seconds : _fixedDeltaTime; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    double TimeSinceStart() const { return _time; }
    double UnscaledTimeSinceStart() const { return _unscaledTime; }
    std::uint64_t FrameCount() const { return _frameCount; }
    std::uint64_t FixedStepCount() const { return _fixedStepCount; }
    bool InFixedStep() const { return _inFixedStep; }

    // ---- routines
    RoutineHandle StartRoutine(Behaviour &owner, RoutineBody body);
    RoutineHandle StartRoutine(Behaviour &owner, DeferredAction deferred);
    void StopRoutine(RoutineHandle &handle);
    bool IsRoutineRunning(const RoutineHandle &handle) const;
    void StopAllRoutines(Behaviour &owner);
    // Routines running now, in every owner.
    std::size_t RunningRoutineCount() const;

    // ---- modules
    SceneManager &Scenes() { return _scenes; }
    const SceneManager &Scenes() const { return _scenes; }
    void SetSimulation(Simulation *simulation) { _simulation = simulation; }
    Simulation *GetSimulation() const { return _simulation; }
    // Called after LateUpdate; the renderer hangs here.
    void SetRenderHook(std::function<void()> hook) { _renderHook = std::move(hook); }
    // Called at the end of every fixed step; interpolating renderers take
    // their physics poses here.
    void SetFixedStepHook(std::function<void()> hook) { _fixedStepHook = std::move(hook); }
    // How far the clock is past the last fixed step, in steps (0 … 1): the
    // blend between the last two physics states a frame is drawn at.
    float FixedStepFraction() const;
    // Nothing is garbage collected here; kept for the callers that ask.
    void ReleaseUnusedAssets() {}

    // ---- engine internals
    void PropagateActivationInternal(GameObject &object, bool active);
    void RegisterComponentInternal(Behaviour &component);
    void ReparentInternal(GameObject &object, Transform *parent);
    void DestroyImmediateInternal(GameObject &object);
    void ActivateComponentInternal(Behaviour &component);
    void DisableComponentInternal(Behaviour &component);

private:
    struct RoutineSlot {
        Behaviour *owner = nullptr;
        RoutineBody body;
        DeferredAction deferred;
        bool isDeferred = false;
        int framesCounted = 0;
        float secondsAdded = 0.0f;
        bool waited = false;
        Yield::Kind kind = Yield::Kind::Done;
        float remaining = 0.0f;
        std::uint32_t generation = 0;
        std::uint64_t lastStepFrame = 0;
        bool active = false;
        bool executing = false;
    };

    bool Searchable(const GameObject &object, bool includeInactive) const;
    void EndConstructionInternal();
    void MakeTemplateRoot();
    void EndEveryObject();
    void FlushStarts();
    void FixedStep();
    void ResumeRoutines();
    void StepRoutine(std::uint32_t index);
    std::uint32_t AcquireRoutineSlot(Behaviour &owner);
    Yield StepDeferred(RoutineSlot &slot);
    void ReleaseRoutine(std::uint32_t index);
    void DestroyPending();
    void Sweep();
    void DestroyTree(GameObject &object);
    void SetSceneRecursive(GameObject &object, Scene *scene);
    static void RemoveFrom(std::vector<GameObject *> &list, GameObject *object);

    WorldLocals _locals; // first in, last out: objects reach it while they end
    SceneManager _scenes;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::uint64_t _nextSerial = 1;
    std::vector<Behaviour *> _fixedUpdaters;
    std::vector<Behaviour *> _updaters;
    std::vector<Behaviour *> _lateUpdaters;
    std::vector<Behaviour *> _pendingStart;
    std::vector<Behaviour *> _startScratch;
    std::vector<GameObject *> _pendingDestroy;
    std::vector<GameObject *> _destroyScratch;
    std::vector<GameObject *> _constructed;
    int _constructionDepth = 0;
    bool _needsSweep = false;

    std::vector<std::unique_ptr<RoutineSlot>> _routines;
    std::vector<std::uint32_t> _freeRoutines;
    std::uint32_t _routineHighWater = 0; // slots at or above it were never used

    std::unordered_map<const Prefab *, GameObject *> _prefabAssets;
    GameObject *_templateRoot = nullptr;

    Simulation *_simulation = nullptr;
    std::function<void()> _renderHook;
    std::function<void()> _fixedStepHook;

    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _fixedDeltaTime = 0.02f;
    float _timeScale = 1.0f;
    float _fixedAccumulator = 0.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    std::uint64_t _frameCount = 0;
    std::uint64_t _fixedStepCount = 0;
    bool _inFixedStep = false;
};

} // namespace Engine
