/*
 * Answers three settings with text the build passes in as macros. Leaving even one undefined stops
 * compilation, so a build without its settings fails here and not in play.
 */
#include "services/BuildSettings.h"

#if !defined(ZINDAR_BANNER_AD_UNIT_ID) || !defined(ZINDAR_INTERSTITIAL_AD_UNIT_ID) ||                                  \
    !defined(ZINDAR_PRIVACY_POLICY_URL)
#error "the build settings come from src/CMakeLists.txt; configure with CMake"
#endif

namespace Quorv::Zindar {

std::string_view BuildSettings::BannerAdUnitId() { return ZINDAR_BANNER_AD_UNIT_ID; }
std::string_view BuildSettings::InterstitialAdUnitId() { return ZINDAR_INTERSTITIAL_AD_UNIT_ID; }
std::string_view BuildSettings::PrivacyPolicyUrl() { return ZINDAR_PRIVACY_POLICY_URL; }

} // namespace Quorv::Zindar
