#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zindar::Content {

// The values a number member may take; both ends are inclusive unless
// `aboveMin` refuses the low end itself. Floats are also always finite.
template <typename T> struct TuningRange {
    T min = std::numeric_limits<T>::lowest();
    T max = std::numeric_limits<T>::max();
    bool aboveMin = false;

    static constexpr TuningRange Any() { return {}; }
    static constexpr TuningRange AtLeast(T low) { return {low, std::numeric_limits<T>::max(), false}; }
    static constexpr TuningRange Above(T low) { return {low, std::numeric_limits<T>::max(), true}; }
    static constexpr TuningRange From(T low, T high) { return {low, high, false}; }

    constexpr bool Holds(T value) const { return (aboveMin ? value > min : value >= min) && value <= max; }
    // "an integer from 1 to 1000", "a number of at least 0, up to 3.4e+38"
    std::string Describe() const;
};

using IntRange = TuningRange<int>;
using FloatRange = TuningRange<float>;
template <> std::string TuningRange<int>::Describe() const;
template <> std::string TuningRange<float>::Describe() const;

// Reads the members of one authored JSON object strictly: integers take
// only JSON integers that fit, floats any JSON number finite in float,
// strings only strings, booleans only booleans; arrays and vectors check
// every element the same way. A member that is present but of the wrong
// type or out of its range is logged with the file, the member and what it
// must be, and the value passed in stays as it was (the record's default).
// Missing members stay quietly; members nobody asks for are ignored.
class TuningReader {
public:
    // `object` must be a JSON object and outlive the reader; `path` names the
    // file in log lines, `prefix` the enclosing member ("stat.", "walls[2].").
    TuningReader(const nlohmann::json &object, std::string path, std::string prefix = {});

    // Each answers whether `value` was replaced by the file's member `key`.
    bool Read(std::string_view key, int &value, IntRange range = IntRange::Any()) const;
    bool Read(std::string_view key, float &value, FloatRange range = FloatRange::Any()) const;
    bool Read(std::string_view key, bool &value) const;
    bool Read(std::string_view key, std::string &value) const;
    bool Read(std::string_view key, std::vector<int> &value, IntRange range = IntRange::Any()) const;
    bool Read(std::string_view key, std::vector<float> &value, FloatRange range = FloatRange::Any()) const;
    bool Read(std::string_view key, std::vector<std::string> &value) const;
    bool Read(std::string_view key, glm::vec2 &value, FloatRange range = FloatRange::Any()) const;
    bool Read(std::string_view key, glm::vec3 &value, FloatRange range = FloatRange::Any()) const;

    // The nested object `key`; none when missing, or (logged) not an object.
    std::optional<TuningReader> Child(std::string_view key) const;
    // The objects of array `key`, in order; an element that is not an object
    // is logged and skipped, a member that is not an array logged.
    std::vector<TuningReader> Elements(std::string_view key) const;

    const std::string &Path() const { return _path; }
    // The member as log lines name it: "walls[2].yaw".
    std::string MemberName(std::string_view key) const { return _prefix + std::string(key); }

private:
    const nlohmann::json *Find(std::string_view key) const;
    void Reject(std::string_view key, const std::string &expected, const nlohmann::json &got,
                const std::string &kept) const;

    const nlohmann::json *_object;
    std::string _path;
    std::string _prefix;
};

} // namespace Zindar::Content
