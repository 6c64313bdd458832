/*
 * Holds a node's state and components, and finds components by type on the node, down through its
 * children or up through its parents. AddComponent works out at compile time which callbacks a
 * type overrides, stores them as a mask and hands the component to AttachComponentInternal, which
 * registers it with the world. Activation is kept as two flags: the object's own setting and the
 * effective state, which also depends on its parents. Modules that follow activation or layer
 * changes join as observers.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Tags.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Prefab;
class Scene;
class World;

// A node of the scene: name, tag, layer (0-31), active flag, components and
// a Transform. Owned by the World; Destroy is deferred to the end of the frame.
class GameObject {
public:
    GameObject(World &world, std::string name, std::uint64_t serial);
    GameObject(const GameObject &) = delete;
    GameObject &operator=(const GameObject &) = delete;
    ~GameObject();

    World &GetWorld() const { return *_world; }
    Transform &GetTransform() { return _transform; }
    const Transform &GetTransform() const { return _transform; }

    const std::string &Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string &Tag() const { return Tags::Name(_tagId); }
    void SetTag(std::string_view tag) { _tagId = Tags::Id(tag); }
    // Compares the name's text on each call, while the TagId overload compares two ids.
    bool CompareTag(std::string_view tag) const { return Tags::Name(_tagId) == tag; }
    // For hot paths: compare with a TagId looked up once.
    TagId GetTagId() const { return _tagId; }
    bool CompareTag(TagId tag) const { return _tagId == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Scene *GetScene() const { return _scene; }
    const Prefab *SourcePrefab() const { return _sourcePrefab; }
    bool IsDestroyed() const { return _destroyed; }
    std::uint64_t Serial() const { return _serial; } // creation order

    // Components receive Awake/OnEnable at once when the object is active
    // (deferred while a template or scene is being built).
    template <typename T, typename... Args> T *AddComponent(Args &&...args) {
        static_assert(std::is_base_of_v<Behaviour, T>, "components derive from Behaviour");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T *raw = component.get();
        // Must be set before the attach, which reads the mask to fill _contactReceivers. It is
        // worked out here because T is known here, while the attach sees a plain Behaviour.
        raw->_callbacks = CallbacksOf<T>();
        // a component that watches its object (physics) starts doing so when
        // it is first enabled, which may be mid-match: its place is made now
        if constexpr (std::is_base_of_v<Observer, T>) _observers.reserve(_observers.capacity() + 1);
        // Awake and OnEnable may run inside this call, so what a caller sets through the returned
        // pointer can come too late for them; constructor arguments do not.
        AttachComponentInternal(std::move(component));
        return raw;
    }

    // Answers the first match in list order, or null. The dynamic_cast also accepts types derived
    // from T, so asking for a base class finds its subclasses.
    template <typename T> T *GetComponent() const {
        for (const auto &c : _components)
            if (auto *typed = dynamic_cast<T *>(c.get())) return typed;
        return nullptr;
    }

    // Appends without clearing, so a caller that reuses a vector must empty it first.
    template <typename T> void GetComponents(std::vector<T *> &out) const {
        for (const auto &c : _components)
            if (auto *typed = dynamic_cast<T *>(c.get())) out.push_back(typed);
    }

    // Searches depth first: with children A and B, a match on a child of A is found before one on
    // B. Unless includeInactive is set, an inactive object ends the search of its whole branch.
    template <typename T> T *GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T *own = GetComponent<T>()) return own;
        for (Transform *child : _transform.Children())
            if (T *found = child->GetGameObject()->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <typename T> void GetComponentsInChildren(std::vector<T *> &out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents<T>(out);
        for (Transform *child : _transform.Children())
            child->GetGameObject()->GetComponentsInChildren<T>(out, includeInactive);
    }

    // Starts at this object and climbs to the root. Activity is not tested, so unlike the downward
    // searches it also finds components on inactive objects.
    template <typename T> T *GetComponentInParent() const {
        for (const Transform *t = &_transform; t; t = t->Parent())
            if (T *found = t->GetGameObject()->GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Behaviour>> &Components() const { return _components; }
    // Components overriding a contact callback, resolved when they are added.
    const std::vector<Behaviour *> &ContactReceivers() const { return _contactReceivers; }

    // Engine-side hook for modules (physics) that must hear about activation
    // and layer changes of this object.
    struct Observer {
        virtual ~Observer() = default;
        virtual void OnGameObjectActivation(GameObject &object, bool active) = 0;
        virtual void OnGameObjectLayerChanged(GameObject &) {}
    };
    // The pointer is not owned and duplicates are not checked: an observer added twice hears a
    // layer change twice, yet one removal drops both entries.
    void AddObserverInternal(Observer *observer) { _observers.push_back(observer); }
    void RemoveObserverInternal(Observer *observer);

private:
    friend class World;
    friend class Prefab;
    friend class Transform;

    // A member pointer's type names the class that declares the function, so &T::Update is a
    // Behaviour pointer only if no class between overrides it. A type overriding Update and
    // OnTriggerEnter gets 2 | 8 = 10. Overloading one of these names in T makes decltype ambiguous
    // and stops the build.
    template <typename T> static constexpr std::uint32_t CallbacksOf() {
        std::uint32_t mask = 0;
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) mask |= Behaviour::kFixedUpdate;
        if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) mask |= Behaviour::kUpdate;
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) mask |= Behaviour::kLateUpdate;
        if (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Behaviour::*)(Collider &)>)
            mask |= Behaviour::kTriggerEnter;
        if (!std::is_same_v<decltype(&T::OnTriggerStay), void (Behaviour::*)(Collider &)>)
            mask |= Behaviour::kTriggerStay;
        if (!std::is_same_v<decltype(&T::OnTriggerExit), void (Behaviour::*)(Collider &)>)
            mask |= Behaviour::kTriggerExit;
        if (!std::is_same_v<decltype(&T::OnCollisionEnter), void (Behaviour::*)(const Collision &)>)
            mask |= Behaviour::kCollisionEnter;
        return mask;
    }

    void AttachComponentInternal(std::unique_ptr<Behaviour> component);

    World *_world;
    std::string _name;
    TagId _tagId = Tags::Id("Untagged");
    int _layer = 0;
    bool _activeSelf = true;
    // Effective state, which SetActive compares against but leaves to the world to change.
    bool _activeInHierarchy = false;
    bool _destroyed = false;
    bool _pendingActivation = false; // built inside a construction scope
    std::uint64_t _serial;
    Scene *_scene = nullptr;
    const Prefab *_sourcePrefab = nullptr;
    Transform _transform;
    std::vector<std::unique_ptr<Behaviour>> _components;
    // Plain pointers to components owned by _components, so an entry must go before its component
    // is freed.
    std::vector<Behaviour *> _contactReceivers;
    std::vector<Observer *> _observers;
};

// Defined here because it needs the complete GameObject, which Behaviour.h only declares.
template <typename T> T *Behaviour::GetComponent() const { return _gameObject->GetComponent<T>(); }

} // namespace Engine
