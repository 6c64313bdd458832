#pragma once

#include "kit/DynamicValue.h"

#include <fmt/format.h>

#include <cassert>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quorv::GamedevKit::DataStructures {

// A bag of loosely typed values under keys: the parsed save document and the
// bots' blackboard. Values go in with their own type (see DynamicValue) and come
// out with a strict type check (Get, TryGet) or, for numbers, converted
// (TryGetFloat, TryGetInt), so the 64-bit integers and doubles a JSON reader
// produces read as 32-bit values.
//
// The try-forms answer false only for an absent key. A present key whose value
// does not suit throws: std::invalid_argument for a type or format error,
// std::overflow_error for an integer out of range. Get of an absent key throws
// std::out_of_range.
//
// Made from an existing map, the dictionary works on that very map: changes
// through either side are seen by both. Not copyable, so a blackboard is never
// shared by accident.
template <typename TKey> class DynamicDictionary {
public:
    using Map = std::unordered_map<TKey, DynamicValue>;

    DynamicDictionary() : _data(std::make_shared<Map>()) {}
    explicit DynamicDictionary(std::shared_ptr<Map> data) : _data(std::move(data)) {
        assert(_data && "a dictionary needs a map");
    }
    DynamicDictionary(const DynamicDictionary &) = delete;
    DynamicDictionary &operator=(const DynamicDictionary &) = delete;
    DynamicDictionary(DynamicDictionary &&) noexcept = default;
    DynamicDictionary &operator=(DynamicDictionary &&) noexcept = default;

    template <typename T> T Get(const TKey &key) const { return Find(key).template As<T>(); }

    // Adds the key or replaces its value (in place when the type is the same).
    template <typename T> void Set(const TKey &key, T &&value) {
        assert(_data && "dictionary used after being moved from");
        const auto it = _data->find(key);
        if (it == _data->end()) {
            _data->emplace(key, DynamicValue(std::forward<T>(value)));
        } else {
            it->second.Assign(std::forward<T>(value));
        }
    }

    template <typename T> bool TryGet(const TKey &key, T &value, const std::type_identity_t<T> &defaultValue) const {
        const DynamicValue *stored = TryFind(key);
        if (stored == nullptr) {
            value = defaultValue;
            return false;
        }
        value = stored->template As<T>();
        return true;
    }
    // Default of T: false, zero, nullptr, empty.
    template <typename T> bool TryGet(const TKey &key, T &value) const { return TryGet(key, value, T{}); }

    bool TryGetFloat(const TKey &key, float &value, float defaultValue = 0.0f) const {
        const DynamicValue *stored = TryFind(key);
        value = stored ? stored->ToFloat() : defaultValue;
        return stored != nullptr;
    }

    bool TryGetInt(const TKey &key, std::int32_t &value, std::int32_t defaultValue = 0) const {
        const DynamicValue *stored = TryFind(key);
        value = stored ? stored->ToInt() : defaultValue;
        return stored != nullptr;
    }

    // The text form of every element of a stored sequence; false and an empty
    // array for an absent key.
    bool TryGetStringArray(const TKey &key, std::vector<std::string> &value) const {
        const DynamicValue *stored = TryFind(key);
        if (stored == nullptr) {
            value.clear();
            return false;
        }
        stored->ToStringArray(value);
        return true;
    }

private:
    const DynamicValue *TryFind(const TKey &key) const {
        assert(_data && "dictionary used after being moved from");
        const auto it = _data->find(key);
        return it == _data->end() ? nullptr : &it->second;
    }

    const DynamicValue &Find(const TKey &key) const {
        if (const DynamicValue *stored = TryFind(key)) return *stored;
        if constexpr (std::is_convertible_v<const TKey &, std::string_view>) {
            throw std::out_of_range(fmt::format("no value under the key \"{}\"", std::string_view(key)));
        } else {
            throw std::out_of_range("no value under the key");
        }
    }

    std::shared_ptr<Map> _data;
};

extern template class DynamicDictionary<std::string>;

} // namespace Quorv::GamedevKit::DataStructures
