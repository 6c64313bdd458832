#pragma once

#include <array>
#include <cstring>
#include <vector>

namespace Engine {

// Multicast event whose handlers are compared by identity (object and member
// function, or a free function), so a handler is removed the way it was
// added. Raising while a handler subscribes or unsubscribes (itself or
// another) is safe: removals are marked and swept after the outermost raise;
// handlers added during a raise are first called by the next one.
template <typename... Args> class Event {
public:
    template <typename T> void Subscribe(T *target, void (T::*method)(Args...)) {
        Handler handler = Make(target, method);
        for (const Handler &h : _handlers)
            if (h.alive && Same(h, handler)) return; // a handler is held once
        Grow();
        _handlers.push_back(handler);
    }

    template <typename T> void Unsubscribe(T *target, void (T::*method)(Args...)) { Remove(Make(target, method)); }

    void Subscribe(void (*function)(Args...)) {
        Handler handler = MakeFree(function);
        for (const Handler &h : _handlers)
            if (h.alive && Same(h, handler)) return;
        Grow();
        _handlers.push_back(handler);
    }

    void Unsubscribe(void (*function)(Args...)) { Remove(MakeFree(function)); }

    // Room for `handlers` subscriptions, made when the owner is built, for
    // events that gain more than a few subscribers or first gain one in play.
    void Reserve(std::size_t handlers) { _handlers.reserve(handlers); }

    // Removes every handler bound to `target`.
    void UnsubscribeAll(const void *target) {
        for (Handler &h : _handlers)
            if (h.target == target) h.alive = false;
        _dirty = true;
        Sweep();
    }

    bool HasSubscribers() const {
        for (const Handler &h : _handlers)
            if (h.alive) return true;
        return false;
    }

    void Raise(Args... args) {
        ++_raising;
        const std::size_t count = _handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            Handler h = _handlers[i]; // copy: the vector may grow inside the call
            if (!h.alive) continue;
            h.thunk(h, args...);
        }
        --_raising;
        Sweep();
    }

    void Clear() {
        for (Handler &h : _handlers) h.alive = false;
        _dirty = true;
        Sweep();
    }

private:
    struct Handler {
        void *target = nullptr;
        std::array<unsigned char, 2 * sizeof(void *)> method{};
        void (*thunk)(const Handler &, Args...) = nullptr;
        bool alive = true;
    };

    template <typename T> static Handler Make(T *target, void (T::*method)(Args...)) {
        using Method = void (T::*)(Args...);
        static_assert(sizeof(Method) <= sizeof(Handler::method), "member function pointer too large");
        Handler h;
        h.target = target;
        std::memcpy(h.method.data(), &method, sizeof(Method));
        h.thunk = [](const Handler &self, Args... args) {
            Method m;
            std::memcpy(&m, self.method.data(), sizeof(Method));
            (static_cast<T *>(self.target)->*m)(args...);
        };
        return h;
    }

    static Handler MakeFree(void (*function)(Args...)) {
        using Function = void (*)(Args...);
        Handler h;
        std::memcpy(h.method.data(), &function, sizeof(Function));
        h.thunk = [](const Handler &self, Args... args) {
            Function f;
            std::memcpy(&f, self.method.data(), sizeof(Function));
            f(args...);
        };
        return h;
    }

    static bool Same(const Handler &a, const Handler &b) {
        return a.target == b.target && a.thunk == b.thunk && a.method == b.method;
    }

    // Room for a few handlers at the first subscription, so the events of
    // pooled objects, which gain and lose subscribers all match long, settle
    // at once instead of growing one by one.
    void Grow() {
        if (_handlers.size() == _handlers.capacity()) _handlers.reserve(_handlers.empty() ? 8 : _handlers.size() * 2);
    }

    void Remove(const Handler &handler) {
        // Like a delegate removal: the most recently added match goes.
        for (std::size_t i = _handlers.size(); i-- > 0;) {
            if (_handlers[i].alive && Same(_handlers[i], handler)) {
                _handlers[i].alive = false;
                _dirty = true;
                break;
            }
        }
        Sweep();
    }

    void Sweep() {
        if (_raising > 0 || !_dirty) return;
        std::size_t out = 0;
        for (std::size_t i = 0; i < _handlers.size(); ++i)
            if (_handlers[i].alive) _handlers[out++] = _handlers[i];
        _handlers.resize(out); // keeps capacity: re-subscribing allocates nothing
        _dirty = false;
    }

    std::vector<Handler> _handlers;
    int _raising = 0;
    bool _dirty = false;
};

} // namespace Engine
