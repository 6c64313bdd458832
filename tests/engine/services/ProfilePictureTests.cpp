/*
 * Checks the initials picked from a player's name and the RGBA pixels of the generated picture,
 * including that equal inputs give equal pixels.
 */
#include "engine/services/ProfilePicture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

TEST(ProfilePicture, InitialsComeFromTheFirstTwoWords) {
    struct Case {
        const char *name;
        const char *initials;
    };
    // Characters that cannot serve as an initial are passed over inside a word: "-x_" yields X,
    // and the accented first letter of "élodie" gives way to L. A name that supplies no initial at
    // all falls back to a question mark.
    const Case cases[] = {
        {"alex", "A"}, {"Sam Smith", "SS"}, {"ana maria lopez", "AM"}, {"  -x_ y", "XY"},
        {"", "?"},     {"***", "?"},        {"élodie roux", "LR"},     {"r2 d2", "RD"},
    };
    for (const Case &c : cases) EXPECT_EQ(ProfilePicture::Initials(c.name), c.initials) << c.name;
}

TEST(ProfilePicture, AColouredDiscWithWhiteInitialsOnATransparentSquare) {
    const auto picture = ProfilePicture::Make("Sam Smith", "p1");
    ASSERT_EQ(picture->Width(), ProfilePicture::kSize);
    ASSERT_EQ(picture->Height(), ProfilePicture::kSize);
    const auto &pixels = picture->Pixels();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(ProfilePicture::kSize * ProfilePicture::kSize * 4));
    // Pixels are rows of kSize four-byte groups with alpha last, so pixel (1, 0) has its alpha at
    // index 7.
    auto alpha = [&](int x, int y) {
        return pixels[static_cast<std::size_t>((y * ProfilePicture::kSize + x) * 4 + 3)];
    };
    EXPECT_EQ(alpha(0, 0), 0) << "the corners lie outside the disc";
    EXPECT_EQ(alpha(ProfilePicture::kSize - 1, ProfilePicture::kSize - 1), 0);
    EXPECT_EQ(alpha(ProfilePicture::kSize / 2, 2), 255) << "the disc reaches the edge";

    int white = 0, disc = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Fully transparent pixels belong to neither count; otherwise the corners would inflate
        // the disc total.
        if (pixels[i + 3] == 0) continue;
        (pixels[i] == 255 && pixels[i + 1] == 255 && pixels[i + 2] == 255 ? white : disc)++;
    }
    EXPECT_GT(white, 100) << "no initials drawn";
    EXPECT_GT(disc, white);

    EXPECT_EQ(ProfilePicture::Make("Sam Smith", "p1")->Pixels(), pixels) << "the same player gets the same picture";
}
