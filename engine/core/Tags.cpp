/*
 * Interns tag text in one process-wide table: a new text gets the next free index as its number,
 * and that index leads back to the text.
 */
#include "engine/core/Tags.h"

#include <unordered_map>
#include <vector>

namespace Engine {

namespace {
struct Registry {
    std::unordered_map<std::string, TagId> ids;
    std::vector<std::string> names;
};
Registry &GetRegistry() {
    static Registry registry;
    return registry;
}
} // namespace

TagId Tags::Id(std::string_view tag) {
    Registry &r = GetRegistry();
    auto it = r.ids.find(std::string(tag));
    if (it != r.ids.end()) return it->second;
    const TagId id = static_cast<TagId>(r.names.size());
    // The text must land at index id, which is why the size is read first.
    r.names.emplace_back(tag);
    r.ids.emplace(std::string(tag), id);
    return id;
}

const std::string &Tags::Name(TagId id) {
    static const std::string kNone;
    const Registry &r = GetRegistry();
    return id < r.names.size() ? r.names[id] : kNone;
}

} // namespace Engine
