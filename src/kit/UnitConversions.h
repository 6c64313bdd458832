#pragma once

namespace Quorv::GamedevKit::Utils {

// Speed units: multiply a speed in the first unit by the constant.
class UnitConversions {
public:
    UnitConversions() = delete;

    static constexpr float MpsToKph = 3.6f;
    static constexpr float MpsToMph = 2.23694f;
    static constexpr float KphToMph = 0.621371f;
    static constexpr float MphToKph = 1.60934f;
};

} // namespace Quorv::GamedevKit::Utils
