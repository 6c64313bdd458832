#pragma once

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace Quorv::GamedevKit::Utils {

class ArrayHelper {
public:
    ArrayHelper() = delete;

    // True for no array at all or an array without elements.
    template <typename T> static bool IsNullOrEmpty(const std::vector<T> *array) {
        return array == nullptr || array->empty();
    }
    template <typename T> static bool IsNullOrEmpty(const std::vector<T> &array) { return array.empty(); }

    // Each distinct value once (by operator==), in the order it first appears.
    template <typename T> static std::vector<T> RemoveDuplicatesInArray(const std::vector<T> &array);

    // Swaps the elements at positions a and b; both must be in range.
    template <typename T> static void SwapElement(std::vector<T> &array, int a, int b);
};

template <typename T> std::vector<T> ArrayHelper::RemoveDuplicatesInArray(const std::vector<T> &array) {
    std::vector<T> result;
    result.reserve(array.size());
    for (const T &value : array) {
        bool seen = false;
        for (const T &kept : result) {
            if (kept == value) {
                seen = true;
                break;
            }
        }
        if (!seen) result.push_back(value);
    }
    return result;
}

template <typename T> void ArrayHelper::SwapElement(std::vector<T> &array, int a, int b) {
    assert(a >= 0 && b >= 0 && static_cast<std::size_t>(a) < array.size() &&
           static_cast<std::size_t>(b) < array.size() && "swap position out of range");
    using std::swap;
    swap(array[static_cast<std::size_t>(a)], array[static_cast<std::size_t>(b)]);
}

} // namespace Quorv::GamedevKit::Utils
