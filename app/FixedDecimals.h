#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string>

namespace Zindar::App {

// Numbers in reports are printed with fixed decimals, so the output is the
// same byte for byte on every run with the same seed.
class FixedDecimals {
public:
    static std::string Text(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }
    // The number in JSON with exactly the decimals of the text.
    static nlohmann::ordered_json Json(double value, int decimals) {
        return nlohmann::ordered_json::parse(Text(value, decimals));
    }
};

} // namespace Zindar::App
