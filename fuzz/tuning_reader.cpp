// The tuning reader: every member of any JSON object is asked for as every
// kind of value, nested objects and arrays of objects too; nothing may crash,
// and a refused member leaves the default in place.
#include "FuzzCheck.h"
#include "content/TuningReader.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using Zindar::Content::FloatRange;
using Zindar::Content::IntRange;
using Zindar::Content::TuningReader;

namespace {

void ReadEverything(const TuningReader &reader, const nlohmann::json &object, int depth) {
    for (const auto &[key, value] : object.items()) {
        // the whole key: one holding a NUL byte names a different member as a C string
        const std::string &name = key;
        int i = 7;
        if (!reader.Read(name, i, IntRange::From(0, 100))) FUZZ_CHECK(i == 7);
        FUZZ_CHECK(i >= 0 && i <= 100);
        float f = 0.5f;
        if (!reader.Read(name, f, FloatRange::Above(0.0f))) FUZZ_CHECK(f == 0.5f);
        FUZZ_CHECK(f > 0.0f);
        bool b = false;
        reader.Read(name, b);
        std::string s;
        reader.Read(name, s);
        std::vector<int> ints;
        reader.Read(name, ints);
        std::vector<float> floats;
        reader.Read(name, floats, FloatRange::From(-1.0f, 1.0f));
        std::vector<std::string> texts;
        reader.Read(name, texts);
        glm::vec2 v2(0.0f);
        reader.Read(name, v2);
        glm::vec3 v3(0.0f);
        reader.Read(name, v3, FloatRange::AtLeast(0.0f));
        if (depth >= 4) continue;
        if (const auto child = reader.Child(name); child && value.is_object()) ReadEverything(*child, value, depth + 1);
        if (value.is_array()) {
            std::size_t index = 0;
            const std::vector<TuningReader> elements = reader.Elements(name);
            for (const auto &element : value) {
                if (!element.is_object()) continue;
                FUZZ_CHECK(index < elements.size());
                ReadEverything(elements[index++], element, depth + 1);
            }
            FUZZ_CHECK(index == elements.size());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // refused members are the point of the inputs; logging each would fill the disk
    static const bool silent = (Engine::Log::SetSilent(true), true);
    (void)silent;
    const nlohmann::json parsed = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!parsed.is_object()) return 0;
    const TuningReader reader(parsed, "fuzz.json");
    ReadEverything(reader, parsed, 0);
    return 0;
}
