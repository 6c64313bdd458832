/*
 * Turns the members of a JSON object into typed values, checking type and range before anything
 * reaches the caller's variable. Each Read looks its member up with Find, then passes it to a Take
 * helper or tests the type in place; a refused member goes to Reject together with the value that
 * stays. The Take helpers write their output only on success, which is why the caller's default
 * survives and can still be printed after a failure. Child and Elements make further readers that
 * point into the same JSON document and carry a longer prefix, so a nested member is logged under
 * its full name.
 */
#include "content/TuningReader.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <utility>

namespace Zindar::Content {

namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxShown = 60; // a long wrong value is cut in the log line

// The JSON parser stores non-negative integers as unsigned and negative ones as signed, so both
// branches are needed. A number written as 3.0 is stored as a float, matches neither and is
// refused.
bool TakeInt(const Json &j, IntRange range, int &out) {
    int value = 0;
    // Unsigned first: a value past the signed 64-bit range would wrap in get<std::int64_t>.
    if (j.is_number_unsigned()) {
        const std::uint64_t u = j.get<std::uint64_t>();
        // A negative max would become a huge number in the unsigned cast, so it is ruled out
        // first. Passing this line also proves that the value fits an int: 3000000000 stops here
        // even with the widest range, whose max is 2147483647.
        if (range.max < 0 || u > static_cast<std::uint64_t>(range.max)) return false;
        value = static_cast<int>(u);
    } else if (j.is_number_integer()) {
        const std::int64_t s = j.get<std::int64_t>();
        if (s < range.min || s > range.max) return false;
        value = static_cast<int>(s);
    } else {
        return false;
    }
    // The unsigned branch has not looked at min, and neither branch has looked at aboveMin. With
    // Above(0), a 0 gets this far and is refused here.
    if (!range.Holds(value)) return false;
    out = value;
    return true;
}

bool TakeFloat(const Json &j, FloatRange range, float &out) {
    if (!j.is_number()) return false; // booleans are not numbers here
    const double d = j.get<double>();
    // The size test has to come before the cast, because converting a double outside float's range
    // is undefined. 1e39 is a finite double but stops here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    // Checked after narrowing: 1e-50 is 0 as a float, and 0 may be refused.
    const float value = static_cast<float>(d);
    if (!range.Holds(value)) return false;
    out = value;
    return true;
}

// The dump is compact JSON on one line, so a string shows with its double quotes. The cut is
// counted in bytes, and a cut text is 63 long with its dots.
std::string Shown(const Json &j) {
    std::string text = j.dump();
    if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "...";
    return text;
}

std::string Shown(int v) { return fmt::format("{}", v); }
std::string Shown(float v) { return fmt::format("{}", v); }
std::string Shown(bool v) { return v ? "true" : "false"; }
std::string Shown(const std::string &v) { return "'" + v + "'"; }
std::string Shown(glm::vec2 v) { return fmt::format("[{}, {}]", v.x, v.y); }
std::string Shown(glm::vec3 v) { return fmt::format("[{}, {}, {}]", v.x, v.y, v.z); }

// The overloads for single values must stay declared above this template: for int and float
// elements, ones declared later would not be found. An empty list prints as [].
template <typename T> std::string Shown(const std::vector<T> &values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + Shown(values[i]);
    return text + "]";
}

// Every element through `take`, or nothing: a half-read list is worse than the default.
template <typename T, typename Take> bool TakeArray(const Json &j, std::vector<T> &out, Take take) {
    if (!j.is_array()) return false;
    // The elements are collected aside, so when the third of [1, 2, "x"] is refused, `out` has not
    // been touched. An empty array succeeds and replaces the default with an empty list.
    std::vector<T> values(j.size());
    for (std::size_t i = 0; i < j.size(); ++i)
        if (!take(j[i], values[i])) return false;
    out = std::move(values);
    return true;
}

// The length must match N exactly; a longer array is refused, not shortened. One range applies to
// every component.
template <int N, typename Vec> bool TakeVector(const Json &j, FloatRange range, Vec &out) {
    if (!j.is_array() || j.size() != N) return false;
    Vec v;
    for (int i = 0; i < N; ++i)
        if (!TakeFloat(j[static_cast<std::size_t>(i)], range, v[i])) return false;
    out = v;
    return true;
}

} // namespace

template <> std::string TuningRange<int>::Describe() const {
    // For integers, "above 0" is worded as "from 1". The comparison keeps min + 1 from overflowing
    // when min is already the largest int.
    const int low = aboveMin && min < std::numeric_limits<int>::max() ? min + 1 : min;
    return fmt::format("an integer from {} to {}", low, max);
}

// An end left at float's limit prints as 3.4e+38, not as its full digits. aboveMin is tested first
// because its low end is excluded, which the other two wordings would hide: Above(0) gives "a
// number above 0 and at most 3.4e+38".
template <> std::string TuningRange<float>::Describe() const {
    constexpr const char *kFloatMax = "3.4e+38";
    const bool openLow = min == std::numeric_limits<float>::lowest();
    const bool openHigh = max == std::numeric_limits<float>::max();
    const std::string low = openLow ? std::string("-") + kFloatMax : fmt::format("{}", min);
    const std::string high = openHigh ? std::string(kFloatMax) : fmt::format("{}", max);
    if (aboveMin) return fmt::format("a number above {} and at most {}", low, high);
    if (openHigh && !openLow) return fmt::format("a number of at least {}, up to {}", low, high);
    return fmt::format("a number from {} to {}", low, high);
}

TuningReader::TuningReader(const nlohmann::json &object, std::string path, std::string prefix)
    : _object(&object), _path(std::move(path)), _prefix(std::move(prefix)) {}

// A member set to null is still found, so the readers refuse it as a wrong type and log it, while
// an absent key gives nullptr and stays silent. The pointer leads into the caller's document.
const Json *TuningReader::Find(std::string_view key) const {
    // by its whole text: a key may hold a NUL byte
    auto it = _object->find(std::string(key));
    return it == _object->end() ? nullptr : &*it;
}

void TuningReader::Reject(std::string_view key, const std::string &expected, const Json &got,
                          const std::string &kept) const {
    Engine::Log::Error("{}: member '{}' must be {}, got {}; keeping {}", _path, MemberName(key), expected, Shown(got),
                       kept);
}

bool TuningReader::Read(std::string_view key, int &value, IntRange range) const {
    const Json *j = Find(key);
    // False stands for a missing member as well as a refused one; only the log tells them apart.
    if (!j) return false;
    if (TakeInt(*j, range, value)) return true;
    Reject(key, range.Describe(), *j, Shown(value));
    return false;
}

bool TuningReader::Read(std::string_view key, float &value, FloatRange range) const {
    const Json *j = Find(key);
    if (!j) return false;
    if (TakeFloat(*j, range, value)) return true;
    Reject(key, range.Describe(), *j, Shown(value));
    return false;
}

bool TuningReader::Read(std::string_view key, bool &value) const {
    const Json *j = Find(key);
    if (!j) return false;
    if (j->is_boolean()) {
        value = j->get<bool>();
        return true;
    }
    Reject(key, "true or false", *j, Shown(value));
    return false;
}

bool TuningReader::Read(std::string_view key, std::string &value) const {
    const Json *j = Find(key);
    if (!j) return false;
    if (j->is_string()) {
        value = j->get<std::string>();
        return true;
    }
    Reject(key, "a string", *j, Shown(value));
    return false;
}

bool TuningReader::Read(std::string_view key, std::vector<int> &value, IntRange range) const {
    const Json *j = Find(key);
    if (!j) return false;
    // The lambda binds the range so that TakeArray can call it with just an element and its slot.
    // One bad element refuses the whole list, and the log line shows the array, not the index of
    // the culprit.
    if (TakeArray(*j, value, [range](const Json &e, int &out) { return TakeInt(e, range, out); })) return true;
    Reject(key, "an array, each element " + range.Describe(), *j, Shown(value));
    return false;
}

bool TuningReader::Read(std::string_view key, std::vector<float> &value, FloatRange range) const {
    const Json *j = Find(key);
    if (!j) return false;
    if (TakeArray(*j, value, [range](const Json &e, float &out) { return TakeFloat(e, range, out); })) return true;
    Reject(key, "an array, each element " + range.Describe(), *j, Shown(value));
    return false;
}

bool TuningReader::Read(std::string_view key, std::vector<std::string> &value) const {
    const Json *j = Find(key);
    if (!j) return false;
    // Nothing is converted: a number or a boolean among the strings refuses the list.
    const auto take = [](const Json &e, std::string &out) {
        if (!e.is_string()) return false;
        out = e.get<std::string>();
        return true;
    };
    if (TakeArray(*j, value, take)) return true;
    Reject(key, "an array of strings", *j, Shown(value));
    return false;
}

bool TuningReader::Read(std::string_view key, glm::vec2 &value, FloatRange range) const {
    const Json *j = Find(key);
    if (!j) return false;
    if (TakeVector<2>(*j, range, value)) return true;
    Reject(key, "an array of 2 elements, each " + range.Describe(), *j, Shown(value));
    return false;
}

bool TuningReader::Read(std::string_view key, glm::vec3 &value, FloatRange range) const {
    const Json *j = Find(key);
    if (!j) return false;
    if (TakeVector<3>(*j, range, value)) return true;
    Reject(key, "an array of 3 elements, each " + range.Describe(), *j, Shown(value));
    return false;
}

std::optional<TuningReader> TuningReader::Child(std::string_view key) const {
    const Json *j = Find(key);
    if (!j) return std::nullopt;
    if (!j->is_object()) {
        Reject(key, "an object", *j, "its defaults");
        return std::nullopt;
    }
    // The child borrows the nested object, so the document must outlive it too. Prefixes add up:
    // under "a.", a child "b" gets "a.b." and its member "c" is logged as "a.b.c".
    return TuningReader(*j, _path, MemberName(key) + ".");
}

std::vector<TuningReader> TuningReader::Elements(std::string_view key) const {
    // A missing member, a member of the wrong type and an empty array all give an empty result.
    std::vector<TuningReader> elements;
    const Json *j = Find(key);
    if (!j) return elements;
    if (!j->is_array()) {
        Reject(key, "an array of objects", *j, "its defaults");
        return elements;
    }
    // The index in the name is the place in the file, not in the result. For [{}, 5, {}] two
    // readers come back, named [0] and [2], so a caller must not take a position in the result for
    // the authored index.
    for (std::size_t i = 0; i < j->size(); ++i) {
        const Json &element = (*j)[i];
        const std::string name = fmt::format("{}[{}]", MemberName(key), i);
        if (!element.is_object()) {
            Engine::Log::Error("{}: member '{}' must be an object, got {}; it is skipped", _path, name, Shown(element));
            continue;
        }
        elements.emplace_back(element, _path, name + ".");
    }
    return elements;
}

} // namespace Zindar::Content
