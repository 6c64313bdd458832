#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Tags are interned: an object carries its tag's number, so a contact
// handler compares two integers, not two strings.
using TagId = std::uint32_t;

class Tags {
public:
    static TagId Id(std::string_view tag); // the same number for the same text, for the whole run
    static const std::string &Name(TagId id);
};

} // namespace Engine
