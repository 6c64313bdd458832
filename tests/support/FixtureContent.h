#pragma once

#include "content/ContentDirectory.h"

#include <string>

namespace Zindar::Testing {

// While alive, the game reads the tests' own copy of the content (tuning,
// arenas, bot names as they were when the scenarios were written), so a
// retune of the game never moves what a scenario expects. Declare it before
// anything that loads content.
class FixtureContent {
public:
    FixtureContent() { Content::ContentDirectory::SetOverride(ZINDAR_TEST_FIXTURES); }
    ~FixtureContent() { Content::ContentDirectory::SetOverride(""); }
    FixtureContent(const FixtureContent &) = delete;
    FixtureContent &operator=(const FixtureContent &) = delete;
};

} // namespace Zindar::Testing
