#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

// One state object per type, made on its first use and owned by the store:
// what a world keeps of its own (its random stream, its managers, its
// switches). Each type gets a fixed slot number the first time any store asks
// for it, so a lookup is an index, never a search; only the first use in a
// store allocates.
//
// A type that declares `static constexpr bool kCarriedAcrossWorlds = true` is
// a setting that outlives worlds: a new world starts from the value the
// thread held before it, and hands its value back when it ends, so one world
// at a time behaves as a single process-wide value did.
class WorldLocals {
public:
    WorldLocals() = default;
    WorldLocals(const WorldLocals &) = delete;
    WorldLocals &operator=(const WorldLocals &) = delete;

    template <typename T> T &Get() {
        const std::size_t index = SlotOf<T>();
        if (index < _objects.size() && _objects[index]) return *static_cast<T *>(_objects[index]);
        return Make<T>(index);
    }

    // Null until the state was made here.
    template <typename T> T *Find() const {
        const std::size_t index = SlotOf<T>();
        return index < _objects.size() ? static_cast<T *>(_objects[index]) : nullptr;
    }

    // Copies every carried state `from` holds into this store.
    void CarryFrom(WorldLocals &from) {
        for (const auto &slot : from._slots)
            if (slot && slot->carried) slot->CopyInto(*this);
    }

private:
    struct Slot {
        explicit Slot(bool isCarried) : carried(isCarried) {}
        virtual ~Slot() = default;
        virtual void CopyInto(WorldLocals &to) const = 0;
        bool carried;
    };

    template <typename T> struct Holder final : Slot {
        Holder() : Slot(Carried()) {}
        void CopyInto(WorldLocals &to) const override {
            if constexpr (Carried()) to.Get<T>() = value;
        }
        static constexpr bool Carried() {
            if constexpr (requires { T::kCarriedAcrossWorlds; })
                return T::kCarriedAcrossWorlds;
            else
                return false;
        }
        T value{};
    };

    static std::size_t NextSlot();
    template <typename T> static std::size_t SlotOf() {
        static const std::size_t index = NextSlot();
        return index;
    }

    template <typename T> T &Make(std::size_t index) {
        if (index >= _objects.size()) {
            _objects.resize(index + 1, nullptr);
            _slots.resize(index + 1);
        }
        auto holder = std::make_unique<Holder<T>>();
        T &value = holder->value;
        _objects[index] = &value;
        _slots[index] = std::move(holder);
        return value;
    }

    std::vector<void *> _objects;              // by slot; what Get answers
    std::vector<std::unique_ptr<Slot>> _slots; // owners, by slot
};

} // namespace Engine
