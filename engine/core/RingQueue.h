#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

namespace Engine {

// First-in first-out queue on a ring buffer. Unlike std::deque it never
// allocates in steady use: it only grows when it is full.
template <typename T> class RingQueue {
public:
    bool Empty() const { return _count == 0; }
    std::size_t Count() const { return _count; }

    void Enqueue(const T &value) {
        if (_count == _items.size()) Grow();
        _items[(_head + _count) % _items.size()] = value;
        ++_count;
    }

    T Dequeue() {
        assert(_count > 0 && "dequeue from an empty queue");
        T value = _items[_head];
        _head = (_head + 1) % _items.size();
        --_count;
        return value;
    }

    const T &Peek() const { return _items[_head]; }
    // Element i from the front.
    const T &At(std::size_t i) const { return _items[(_head + i) % _items.size()]; }

    bool Contains(const T &value) const {
        for (std::size_t i = 0; i < _count; ++i)
            if (At(i) == value) return true;
        return false;
    }

private:
    void Grow() {
        std::vector<T> bigger(_items.empty() ? 4 : _items.size() * 2);
        for (std::size_t i = 0; i < _count; ++i) bigger[i] = At(i);
        _items.swap(bigger);
        _head = 0;
    }

    std::vector<T> _items;
    std::size_t _head = 0;
    std::size_t _count = 0;
};

} // namespace Engine
