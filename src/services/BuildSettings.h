#pragma once

#include <string_view>

namespace Quorv::Zindar {

// Settings fixed when the game is built (CMake cache variables
// ZINDAR_BANNER_AD_UNIT_ID, ZINDAR_INTERSTITIAL_AD_UNIT_ID and
// ZINDAR_PRIVACY_POLICY_URL), so that each distribution sets its own.
class BuildSettings {
public:
    static std::string_view BannerAdUnitId();
    static std::string_view InterstitialAdUnitId();
    static std::string_view PrivacyPolicyUrl();
};

} // namespace Quorv::Zindar
