/*
 * Runs a game world: it creates and destroys objects, wakes their components, and steps updates,
 * routines and scene changes from Tick. Objects sit in one owning list, while the updater, start
 * and destroy lists hold raw pointers into it. Destruction therefore has two stages: an object is
 * first marked destroyed and its components' updater and start entries are nulled, and Sweep later
 * frees the memory. Callbacks may create, destroy or toggle objects at nearly any point, so loops
 * walk by index or over a swapped-out list and recheck flags after each call. The per-thread
 * active world is switched around anything that can run such callbacks.
 */
#include "engine/core/World.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"

#include <algorithm>
#include <cassert>

namespace Engine {

namespace {
// Per thread, so two threads never see each other's world; the tournament's
// workers are processes anyway.
thread_local World *t_active = nullptr;
thread_local std::vector<const World *> t_alive; // a few at most

// What facades reach with no world active; a world takes its carried settings
// over when it is made and hands them back when it ends.
WorldLocals &ThreadLocals() {
    thread_local WorldLocals locals;
    return locals;
}

constexpr float kWaitTolerance = 1e-5f; // float sums of frame times land a hair short
} // namespace

// The new world stays active after construction. Settings are carried over before the template
// root is made, so they are in place for whatever that step reaches.
World::World() : _scenes(*this) {
    _locals.CarryFrom(ThreadLocals());
    t_alive.push_back(this);
    t_active = this;
    // Routine slots are made up front: a crowded match runs hundreds of
    // deferred actions at once, and a slot made mid-match would allocate.
    _routines.reserve(kInitialRoutineSlots);
    _freeRoutines.reserve(kInitialRoutineSlots);
    for (std::uint32_t i = 0; i < kInitialRoutineSlots; ++i) {
        _routines.push_back(std::make_unique<RoutineSlot>());
        // Indices go in from 255 down to 0 and are taken from the back, so slot 0 is used first.
        // That keeps _routineHighWater low, and with it the range that the routine loops scan.
        _freeRoutines.push_back(kInitialRoutineSlots - 1 - i); // lowest first
    }
    MakeTemplateRoot();
}

World::~World() {
    // the objects end with their own world active, whichever one was
    World *const previous = t_active;
    // OnDisable and OnDestroy may use the static facades, which answer for t_active. Without this
    // switch, ending world A while B is active would make A's objects reach B's state.
    t_active = this;
    EndEveryObject();
    _routines.clear();
    // The hand-back follows EndEveryObject so that settings changed by the last callbacks are
    // carried too.
    ThreadLocals().CarryFrom(_locals);
    t_alive.erase(std::remove(t_alive.begin(), t_alive.end(), this), t_alive.end());
    // If this world was the active one, none is active afterwards. If another living world was
    // active, it stays so.
    t_active = previous == this || !IsAlive(previous) ? nullptr : previous;
}

World::Activation::Activation(World &world) : _previous(t_active) { t_active = &world; }

// The previous world may have been destroyed inside the scope, so its pointer is looked up before
// it is restored.
World::Activation::~Activation() { t_active = IsAlive(_previous) ? _previous : nullptr; }

bool World::IsAlive(const World *world) {
    // Only the pointer value is compared and the world is never dereferenced, so a pointer to an
    // ended world may be passed.
    return world && std::find(t_alive.begin(), t_alive.end(), world) != t_alive.end();
}

WorldLocals &World::ActiveLocalsInternal() { return t_active ? t_active->_locals : ThreadLocals(); }

WorldLocals *World::LocalsOfInternal(World *home) {
    // Null has to be handled before the lookup, because IsAlive answers false for null as well and
    // the caller would get no store instead of the thread's own.
    if (!home) return &ThreadLocals();
    return IsAlive(home) ? &home->_locals : nullptr;
}

// Creates the root in the ordinary way, then moves it from the active scene to the template scene
// and switches it off. Objects created under it inherit _activeInHierarchy false, so the
// components of prefab copies never wake there. The open scope holds back activation until the
// root is already inactive.
void World::MakeTemplateRoot() {
    ConstructionScope scope(*this);
    Scene *previous = _scenes.ActiveScene();
    _templateRoot = CreateGameObject("Templates");
    RemoveFrom(previous->_roots, _templateRoot);
    SetSceneRecursive(*_templateRoot, _scenes.TemplateScene());
    _scenes.TemplateScene()->_roots.push_back(_templateRoot);
    _templateRoot->SetActive(false);
}

void World::DestroyAllObjects() {
    const Activation active(*this);
    EndEveryObject();
    // The old template root was freed with everything else, and PrefabAsset dereferences
    // _templateRoot, so a new one is needed before the world is used again.
    MakeTemplateRoot();
}

void World::EndEveryObject() {
    // Every object gets its OnDisable/OnDestroy while all the others still
    // stand, so managers unregister. Callbacks may make objects; the loop
    // reaches those too.
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        GameObject *object = _objects[i].get();
        if (!object->_destroyed && !object->_transform.Parent()) DestroyImmediateInternal(*object);
    }
    // These lists hold raw pointers to objects that Sweep is about to free, so they are emptied
    // first.
    _pendingDestroy.clear();
    _constructed.clear();
    _prefabAssets.clear(); // their copies are gone; a new prefab may take a freed one's address
    _needsSweep = true;
    Sweep();
}

World &World::Current() {
    assert(t_active && "no world is active");
    return *t_active;
}

World *World::CurrentOrNull() { return t_active; }

// ---------------------------------------------------------------- objects

GameObject *World::CreateGameObject(std::string name, Transform *parent) {
    // The list holds unique_ptrs, so object addresses stay valid when the vector grows.
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name), _nextSerial++));
    GameObject *object = _objects.back().get();
    // Inside a construction scope the object is queued, and its components stay asleep until
    // EndConstructionInternal clears the flag.
    if (_constructionDepth > 0) {
        object->_pendingActivation = true;
        _constructed.push_back(object);
    }
    if (parent) {
        object->_transform._parent = parent;
        parent->_children.push_back(&object->_transform);
        // A child takes its parent's scene and active state and is not entered in the scene's
        // roots. Only parentless objects are listed there.
        object->_scene = parent->GetGameObject()->_scene;
        object->_activeInHierarchy = parent->GetGameObject()->_activeInHierarchy;
    } else {
        Scene *scene = _scenes.SceneUnderConstructionInternal();
        if (!scene) scene = _scenes.ActiveScene();
        object->_scene = scene;
        scene->_roots.push_back(object);
        object->_activeInHierarchy = true;
    }
    return object;
}

// Only queues the object, which stays fully alive until DestroyPending. Null, already destroyed
// and already queued objects are ignored, so repeated calls in one frame have the effect of one.
void World::Destroy(GameObject *object) {
    if (!object || object->_destroyed) return;
    if (std::find(_pendingDestroy.begin(), _pendingDestroy.end(), object) == _pendingDestroy.end())
        _pendingDestroy.push_back(object);
}

void World::DontDestroyOnLoad(GameObject *object) {
    if (!object || object->_destroyed) return;
    if (object->_transform.Parent()) {
        Log::Warn("DontDestroyOnLoad: '{}' is not a root object; ignored", object->Name());
        return;
    }
    Scene *persistent = _scenes.PersistentScene();
    if (object->_scene == persistent) return;
    RemoveFrom(object->_scene->_roots, object);
    persistent->_roots.push_back(object);
    SetSceneRecursive(*object, persistent);
}

// The cache is keyed by the prefab's address, not its content. The copy is built under the
// inactive template root, and later calls return the same object until EndEveryObject clears the
// map.
GameObject *World::PrefabAsset(const Prefab &prefab) {
    auto it = _prefabAssets.find(&prefab);
    if (it != _prefabAssets.end()) return it->second;
    GameObject *asset = prefab.Instantiate(*this, &_templateRoot->GetTransform());
    _prefabAssets.emplace(&prefab, asset);
    return asset;
}

bool World::Searchable(const GameObject &object, bool includeInactive) const {
    // Template copies stay hidden even when inactive objects are asked for, so searches don't
    // return prefab assets as if they were in play.
    if (object._destroyed || object._scene == _scenes.TemplateScene()) return false;
    return includeInactive || object._activeInHierarchy;
}

void World::SetSceneRecursive(GameObject &object, Scene *scene) {
    object._scene = scene;
    for (Transform *child : object._transform._children) SetSceneRecursive(*child->_gameObject, scene);
}

void World::RemoveFrom(std::vector<GameObject *> &list, GameObject *object) {
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
}

// Unlinks the object from its old parent or root list, links it to the new one, and only then
// fires activation callbacks, so these see the finished hierarchy. With no parent it becomes a
// root of the active scene.
void World::ReparentInternal(GameObject &object, Transform *parent) {
    Transform &t = object._transform;
    if (t._parent)
        t.DetachFromParentInternal();
    else if (object._scene)
        RemoveFrom(object._scene->_roots, &object);

    bool parentActive = true;
    if (parent) {
        t._parent = parent;
        if (parent->_children.capacity() == 0) parent->_children.reserve(4); // sockets take and give back children
        parent->_children.push_back(&t);
        SetSceneRecursive(object, parent->_gameObject->_scene);
        parentActive = parent->_gameObject->_activeInHierarchy;
    } else {
        Scene *scene = _scenes.ActiveScene();
        scene->_roots.push_back(&object);
        SetSceneRecursive(object, scene);
    }
    // An object with _activeSelf true that moves under an inactive parent becomes inactive and
    // gets its disable callbacks. If the effective state stays the same, no callback runs.
    const bool nowActive = object._activeSelf && parentActive;
    if (nowActive != object._activeInHierarchy) PropagateActivationInternal(object, nowActive);
}

// ---------------------------------------------------------------- lifecycle

void World::RegisterComponentInternal(Behaviour &component) {
    const Activation active(*this); // its Awake may come now and reach for the managers
    const std::uint32_t callbacks = component._callbacks;
    // The component enters the phase lists before it wakes, whatever its state. The frame loops
    // check _enableCalled and _started, so an entry that is still asleep is passed over.
    if (callbacks & Behaviour::kFixedUpdate) _fixedUpdaters.push_back(&component);
    if (callbacks & Behaviour::kUpdate) _updaters.push_back(&component);
    if (callbacks & Behaviour::kLateUpdate) _lateUpdaters.push_back(&component);
    GameObject &object = *component._gameObject;
    if (object._pendingActivation) return; // its builder is still filling it
    // The object existed before the scope opened but gains a component inside it. It joins the
    // queue like a new one; components that are already awake and enabled are not called again
    // when it is processed.
    if (_constructionDepth > 0) {
        object._pendingActivation = true;
        _constructed.push_back(&object);
        return;
    }
    ActivateComponentInternal(component);
}

// Brings a component as far as its state allows: Awake once, then OnEnable, then a place in the
// Start queue. Flags are set before each callback, so a nested call doesn't repeat it. A disabled
// component on an active object still gets Awake, but neither OnEnable nor Start.
void World::ActivateComponentInternal(Behaviour &c) {
    GameObject &object = *c._gameObject;
    if (!object._activeInHierarchy || c._destroyed || object._pendingActivation) return;
    if (!c._awoken) {
        c._awoken = true;
        c.Awake();
        // Awake may have deactivated or destroyed its own object, in which case OnEnable must not
        // follow.
        if (!object._activeInHierarchy || c._destroyed) return;
    }
    if (c._enabled && !c._enableCalled) {
        c._enableCalled = true;
        c.OnEnable();
        if (!c._started) _pendingStart.push_back(&c);
    }
}

void World::DisableComponentInternal(Behaviour &c) {
    // OnDisable runs only as the counterpart of an earlier OnEnable. Routines are not touched
    // here; callers that need them stopped do so themselves.
    if (!c._enableCalled) return;
    c._enableCalled = false;
    c.OnDisable();
}

// Applies the new state to the object's components, then its observers, then its children. An
// object still under construction only gets its flag changed, and EndConstructionInternal wakes it
// later.
void World::PropagateActivationInternal(GameObject &object, bool active) {
    const Activation activation(*this);
    object._activeInHierarchy = active;
    if (!object._pendingActivation) {
        for (std::size_t i = 0; i < object._components.size(); ++i) {
            Behaviour &c = *object._components[i];
            if (active) {
                ActivateComponentInternal(c);
            } else {
                DisableComponentInternal(c);
                StopAllRoutines(c);
            }
            // The nested call that flipped the state has already dealt with all components and
            // children, so going on would overwrite its result with the older one.
            if (object._activeInHierarchy != active) return; // a callback flipped it back
        }
        for (std::size_t i = 0; i < object._observers.size(); ++i)
            object._observers[i]->OnGameObjectActivation(object, active);
    }
    auto &children = object._transform._children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject &child = *children[i]->_gameObject;
        // A child switched off by itself stays off when the parent comes on, and its subtree is
        // left alone with it.
        if (child._activeSelf && child._activeInHierarchy != active && !child._destroyed)
            PropagateActivationInternal(child, active && object._activeInHierarchy);
    }
}

void World::EndConstructionInternal() {
    // Nested scopes only lower the count. The objects wake when it reaches zero.
    if (--_constructionDepth > 0) return;
    const Activation active(*this);
    // Objects made inside one scope wake in creation order, parents first.
    // Callbacks may build more objects, so work on a list of our own.
    std::vector<GameObject *> built;
    built.swap(_constructed);
    // All flags are cleared before the first Awake, so a callback that activates a later object in
    // the list takes effect at once. The loop below then finds its components already awake and
    // skips them.
    for (GameObject *object : built) object->_pendingActivation = false;
    for (GameObject *object : built) {
        if (object->_destroyed || !object->_activeInHierarchy) continue;
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            ActivateComponentInternal(*object->_components[i]);
            if (!object->_activeInHierarchy) break;
        }
        if (object->_activeInHierarchy)
            for (std::size_t i = 0; i < object->_observers.size(); ++i)
                object->_observers[i]->OnGameObjectActivation(*object, true);
    }
}

void World::FlushStarts() {
    // A Start may enable further components, which land in _pendingStart while the scratch list is
    // walked. The loop repeats until none are left, so they start in the same flush.
    while (!_pendingStart.empty()) {
        _startScratch.swap(_pendingStart);
        for (Behaviour *c : _startScratch) {
            // A component disabled before its Start is dropped here and queued again by its next
            // OnEnable. One that was toggled in between can be listed twice, and _started stops a
            // second Start.
            if (!c || c->_started || !c->_enableCalled || c->_destroyed) continue;
            c->_started = true;
            c->Start();
        }
        _startScratch.clear();
    }
}

// ---------------------------------------------------------------- frames

void World::Tick(float realDeltaSeconds) {
    const Activation active(*this);
    if (realDeltaSeconds < 0.0f) realDeltaSeconds = 0.0f;
    ++_frameCount;
    _unscaledDeltaTime = realDeltaSeconds;
    // A frame of 0.5 s counts as 1/3 s of game time at scale 1, which limits the fixed steps it
    // can trigger. The unscaled clock still takes the full 0.5 s.
    _deltaTime = std::min(realDeltaSeconds, kMaximumDeltaTime) * _timeScale;
    _time += _deltaTime;
    _unscaledTime += realDeltaSeconds;

    _scenes.ProcessPendingInternal();
    FlushStarts();

    if (_timeScale > 0.0f) {
        _fixedAccumulator += _deltaTime;
        // With 0.02 s steps and frames of 1/60 s, the first frame leaves 0.0167 and runs no step.
        // The second reaches 0.0333, runs one and keeps 0.0133. A frame at the 1/3 s cap runs 16
        // steps from an empty accumulator.
        while (_fixedAccumulator + kWaitTolerance >= _fixedDeltaTime) {
            _fixedAccumulator -= _fixedDeltaTime;
            FixedStep();
        }
    }

    FlushStarts();
    // The count is taken once, so components registered during this phase get their first Update
    // next frame. Destroyed ones leave a null instead of shifting the list, which keeps the index
    // valid.
    const std::size_t updaters = _updaters.size();
    for (std::size_t i = 0; i < updaters; ++i) {
        Behaviour *c = _updaters[i];
        if (c && c->_enableCalled && c->_started) c->Update();
    }
    ResumeRoutines();
    const std::size_t lateUpdaters = _lateUpdaters.size();
    for (std::size_t i = 0; i < lateUpdaters; ++i) {
        Behaviour *c = _lateUpdaters[i];
        if (c && c->_enableCalled && c->_started) c->LateUpdate();
    }
    if (_renderHook) _renderHook();
    // Destruction comes after every phase, and Sweep after that, because the phase lists may only
    // be compacted when no loop is walking them.
    DestroyPending();
    Sweep();
}

void World::FixedStep() {
    // While this is set, DeltaTime() returns the fixed step, so code shared by Update and
    // FixedUpdate reads the right length in both.
    _inFixedStep = true;
    ++_fixedStepCount;
    const std::size_t count = _fixedUpdaters.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour *c = _fixedUpdaters[i];
        if (c && c->_enableCalled && c->_started) c->FixedUpdate();
    }
    if (_simulation) _simulation->Simulate(_fixedDeltaTime);
    _inFixedStep = false;
    if (_fixedStepHook) _fixedStepHook();
}

float World::FixedStepFraction() const {
    const float fraction = _fixedAccumulator / _fixedDeltaTime;
    // The step loop accepts an accumulator up to kWaitTolerance short of a step, so the remainder
    // can be slightly negative. It is clamped to 0.
    return fraction < 0.0f ? 0.0f : (fraction > 1.0f ? 1.0f : fraction);
}

std::size_t World::RunningRoutineCount() const {
    std::size_t running = 0;
    for (std::uint32_t i = 0; i < _routineHighWater && i < _routines.size(); ++i)
        if (_routines[i]->active) ++running;
    return running;
}

void World::RunFrames(int count, float realDeltaSeconds) {
    const Activation active(*this);
    for (int i = 0; i < count; ++i) Tick(realDeltaSeconds);
}

void World::RunSeconds(float seconds, float realDeltaSeconds) {
    // Rounds to the nearest whole frame: 1 s at 1/60 s gives 60 frames. The frame time must not be
    // zero.
    const int frames = static_cast<int>(seconds / realDeltaSeconds + 0.5f);
    RunFrames(frames, realDeltaSeconds);
}

// ---------------------------------------------------------------- routines

std::uint32_t World::AcquireRoutineSlot(Behaviour &owner) {
    std::uint32_t index;
    // Released slots are reused before new ones are made. The generation is left as it is, since
    // it tells the new routine's handle from older handles to the same slot.
    if (!_freeRoutines.empty()) {
        index = _freeRoutines.back();
        _freeRoutines.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_routines.size());
        _routines.push_back(std::make_unique<RoutineSlot>());
    }
    RoutineSlot &slot = *_routines[index];
    slot.owner = &owner;
    slot.active = true;
    _routineHighWater = std::max(_routineHighWater, index + 1);
    return index;
}

RoutineHandle World::StartRoutine(Behaviour &owner, RoutineBody body) {
    if (!owner._gameObject->_activeInHierarchy || owner._destroyed) {
        Log::Warn("Routine not started: '{}' is inactive", owner._gameObject->Name());
        return {};
    }
    const std::uint32_t index = AcquireRoutineSlot(owner);
    RoutineSlot &slot = *_routines[index];
    slot.body = std::move(body);
    slot.isDeferred = false;
    // The handle is taken before the first step, which runs right here and may finish the routine.
    // A routine that ends at once in slot 5, generation 0, raises the generation to 1, so the
    // returned {5, 0} reads as not running.
    RoutineHandle handle{index, slot.generation};
    StepRoutine(index);
    return handle;
}

RoutineHandle World::StartRoutine(Behaviour &owner, DeferredAction deferred) {
    if (!owner._gameObject->_activeInHierarchy || owner._destroyed) {
        Log::Warn("Deferred action not started: '{}' is inactive", owner._gameObject->Name());
        return {};
    }
    const std::uint32_t index = AcquireRoutineSlot(owner);
    RoutineSlot &slot = *_routines[index];
    slot.deferred = std::move(deferred); // moves into the slot's own storage
    slot.isDeferred = true;
    // The slot may have served an earlier deferred action, so its progress counters start again
    // from zero.
    slot.framesCounted = 0;
    slot.secondsAdded = 0.0f;
    slot.waited = false;
    RoutineHandle handle{index, slot.generation};
    StepRoutine(index);
    return handle;
}

Yield World::StepDeferred(RoutineSlot &slot) {
    DeferredAction &d = slot.deferred;
    switch (d.kind) {
    case DeferredAction::Kind::Frames:
        // With frames = 2, the start and the next frame each run everyLoopAction, and the frame
        // after that runs the action. With 0 the action runs inside StartRoutine.
        if (slot.framesCounted >= d.frames) {
            if (d.action) d.action();
            return Yield::Done();
        }
        if (d.everyLoopAction) d.everyLoopAction();
        ++slot.framesCounted;
        return Yield::NextFrame();
    case DeferredAction::Kind::Seconds:
        // Each step adds the current delta, the starting one included. For 0.04 s at 1/60 s the
        // sum goes 0.0167, 0.0333, 0.05, so the action runs on the fourth step. At time scale 0
        // the sum stands still outside fixed steps.
        if (!(slot.secondsAdded < d.seconds)) {
            if (d.action) d.action();
            return Yield::Done();
        }
        if (d.everyLoopAction) d.everyLoopAction();
        slot.secondsAdded += DeltaTime();
        return Yield::NextFrame();
    case DeferredAction::Kind::Wait:
        // The wait is yielded once, and the step after it runs the action. Without a wait the
        // action runs on the first step.
        if (!slot.waited && d.wait) {
            slot.waited = true;
            return Yield::For(*d.wait);
        }
        if (d.action) d.action();
        return Yield::Done();
    }
    return Yield::Done();
}

void World::StepRoutine(std::uint32_t index) {
    RoutineSlot &slot = *_routines[index]; // slots are stable: only the vector of pointers grows
    // The flag tells StopRoutine that the callable is on the call stack and must not be cleared
    // yet. The frame stamp keeps ResumeRoutines from stepping the routine twice in one frame.
    slot.executing = true;
    slot.lastStepFrame = _frameCount;
    const Yield next = slot.isDeferred ? StepDeferred(slot) : slot.body();
    slot.executing = false;
    // The slot is inactive here if the routine was stopped during its own step; whatever it
    // yielded is then ignored.
    if (!slot.active || next.GetKind() == Yield::Kind::Done) {
        ReleaseRoutine(index);
        return;
    }
    slot.kind = next.GetKind();
    slot.remaining = next.Value();
}

void World::ReleaseRoutine(std::uint32_t index) {
    RoutineSlot &slot = *_routines[index];
    // A slot that is already released must not enter the free list twice, or two routines would
    // share it.
    if (slot.owner == nullptr && !slot.active && !slot.body && !slot.isDeferred) return;
    slot.active = false;
    // Every handle given out for the finished routine becomes stale. Clearing the callables below
    // also drops whatever they captured.
    ++slot.generation;
    slot.owner = nullptr;
    slot.body = nullptr;
    slot.deferred.action = nullptr;
    slot.deferred.everyLoopAction = nullptr;
    slot.isDeferred = false;
    _freeRoutines.push_back(index);
}

void World::StopRoutine(RoutineHandle &handle) {
    if (IsRoutineRunning(handle)) {
        RoutineSlot &slot = *_routines[handle.slot];
        if (slot.executing) {
            slot.active = false; // released when its step returns
            // Handles to the routine go stale at once, although the slot only returns to the free
            // list after the step.
            ++slot.generation;
        } else {
            ReleaseRoutine(handle.slot);
        }
    }
    handle = {};
}

bool World::IsRoutineRunning(const RoutineHandle &handle) const {
    if (!handle.IsSet() || handle.slot >= _routines.size()) return false;
    const RoutineSlot &slot = *_routines[handle.slot];
    // A reused slot is active again but has a higher generation, so an old handle can't report or
    // stop the new routine.
    return slot.active && slot.generation == handle.generation;
}

void World::StopAllRoutines(Behaviour &owner) {
    for (std::uint32_t i = 0; i < _routineHighWater; ++i) {
        RoutineSlot &slot = *_routines[i];
        if (!slot.active || slot.owner != &owner) continue;
        RoutineHandle handle{i, slot.generation};
        // Going through StopRoutine matters when the owner stops its routines from inside one of
        // them, since that slot's release must wait for the step to return.
        StopRoutine(handle);
    }
}

void World::ResumeRoutines() {
    const std::size_t count = _routineHighWater;
    for (std::uint32_t i = 0; i < count; ++i) {
        RoutineSlot &slot = *_routines[i];
        // A routine started or stepped earlier this frame is passed over, so its wait is first
        // reduced next frame.
        if (!slot.active || slot.executing || slot.lastStepFrame >= _frameCount) continue;
        bool ready = false;
        switch (slot.kind) {
        case Yield::Kind::NextFrame:
            ready = true;
            break;
        case Yield::Kind::Seconds:
            slot.remaining -= _deltaTime;
            // A 0.05 s wait is ready after three frames of 1/60 s, even if the float remainder is
            // a hair above zero. Scaled waits stand still at time scale 0, while RealSeconds waits
            // go on.
            ready = slot.remaining <= kWaitTolerance;
            break;
        case Yield::Kind::RealSeconds:
            slot.remaining -= _unscaledDeltaTime;
            ready = slot.remaining <= kWaitTolerance;
            break;
        case Yield::Kind::Done:
            break;
        }
        if (ready) StepRoutine(i);
    }
}

// ---------------------------------------------------------------- destruction

void World::DestroyPending() {
    while (!_pendingDestroy.empty()) {
        _destroyScratch.swap(_pendingDestroy);
        // OnDestroy may queue more objects, which the outer loop picks up. If a parent and its
        // child are both in the list, the child is already marked when its turn comes; its memory
        // is still there because Sweep has not run.
        for (GameObject *object : _destroyScratch)
            if (!object->_destroyed) DestroyImmediateInternal(*object);
        _destroyScratch.clear();
    }
}

void World::DestroyImmediateInternal(GameObject &object) {
    if (object._destroyed) return;
    const Activation active(*this);
    // Disable callbacks for the whole tree first, then destruction callbacks.
    if (object._activeInHierarchy && object._activeSelf) object.SetActive(false);
    // The tree is torn down while still linked to its parent, so OnDestroy can still look upwards.
    // Unlinking comes after.
    DestroyTree(object);
    if (object._transform._parent)
        object._transform.DetachFromParentInternal();
    else if (object._scene)
        RemoveFrom(object._scene->_roots, &object);
    _needsSweep = true;
}

void World::DestroyTree(GameObject &object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Behaviour &c = *object._components[i];
        DisableComponentInternal(c);
        StopAllRoutines(c);
        // A component that never woke gets no OnDestroy, so the callback always has an Awake
        // before it.
        if (c._awoken && !c._destroyed) c.OnDestroy();
        c._destroyed = true;
        // Entries are nulled rather than erased, because this can run from inside a loop over the
        // same list.
        std::replace(_fixedUpdaters.begin(), _fixedUpdaters.end(), &c, static_cast<Behaviour *>(nullptr));
        std::replace(_updaters.begin(), _updaters.end(), &c, static_cast<Behaviour *>(nullptr));
        std::replace(_lateUpdaters.begin(), _lateUpdaters.end(), &c, static_cast<Behaviour *>(nullptr));
        std::replace(_pendingStart.begin(), _pendingStart.end(), &c, static_cast<Behaviour *>(nullptr));
    }
    object._destroyed = true;
    object._activeInHierarchy = false;
    for (std::size_t i = 0; i < object._transform._children.size(); ++i)
        DestroyTree(*object._transform._children[i]->_gameObject);
}

void World::Sweep() {
    auto compact = [](std::vector<Behaviour *> &list) {
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    };
    // Start entries are compacted even when nothing awaits freeing. The rest waits for
    // _needsSweep, and std::remove keeps the survivors in order, on which the call order within a
    // phase depends.
    compact(_pendingStart);
    if (!_needsSweep) return;
    compact(_fixedUpdaters);
    compact(_updaters);
    compact(_lateUpdaters);
    // Children of a destroyed root were detached with it; free them all.
    _objects.erase(std::remove_if(_objects.begin(), _objects.end(),
                                  [](const std::unique_ptr<GameObject> &o) { return o->_destroyed; }),
                   _objects.end());
    _needsSweep = false;
}

} // namespace Engine
