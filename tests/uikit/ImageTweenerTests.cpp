/*
 * Steps a world through fixed frames and checks the colour that ImageTweener gives an Image at the
 * start, the middle and the end of a run. The second test covers an object that has no Image.
 */
#include "TweenTestContext.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "uikit/ImageTweener.h"
#include "uikit/TweenKey.h"

#include <gtest/gtest.h>

using Quorv::GamedevKit::DataStructures::TweenKey;
using Quorv::GamedevKit::Utils::Easings;
using Quorv::UIKit::Testing::TweenTestContext;
using Quorv::UIKit::Tweeners::ImageTweener;

TEST(ImageTweener, ColorizesAwayFromTheOriginalColourAndBack) {
    TweenTestContext context;
    Engine::GameObject *icon = context.world.CreateGameObject("icon");
    auto *image = icon->AddComponent<Engine::Image>();
    const glm::vec4 original{0.2f, 0.4f, 0.6f, 1.0f};
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 0.5f};
    image->SetColor(original);
    auto *tinter = icon->AddComponent<ImageTweener>();
    const TweenKey key(1.0f, Easings::Type::InQuad);

    int tinted = 0;
    tinter->ColorizeFrom(red, key, nullptr, [&] { ++tinted; });
    EXPECT_EQ(image->Color(), original);
    context.Seconds(0.5f);
    // InQuad is 0.5² = 0.25 at half time, so red reaches 0.4 and alpha 0.875.
    EXPECT_FLOAT_EQ(image->Color().r, 0.2f + 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(image->Color().a, 1.0f - 0.5f * 0.25f);
    context.Seconds(0.5f);
    EXPECT_EQ(image->Color(), red);
    EXPECT_EQ(tinted, 1);

    int restored = 0;
    const glm::vec4 blue{0.0f, 0.0f, 1.0f, 1.0f};
    tinter->ColorizeTo(blue, key, nullptr, [&] { ++restored; });
    EXPECT_EQ(image->Color(), blue) << "from the given colour, at once";
    context.Seconds(1.0f);
    // The first run left the image red, so ending here shows that the tweener held on to the
    // colour from before it.
    EXPECT_EQ(image->Color(), original);
    EXPECT_EQ(restored, 1);
}

TEST(ImageTweener, WithoutAnImageItLogsAndDoesNothing) {
    TweenTestContext context;
    Engine::Log::SetCapture(true);
    Engine::Log::ClearCaptured();
    // Capture has to be on before this line, because the message is logged while the element is
    // being made.
    auto *tinter = context.Element<ImageTweener>("bare")->GetComponent<ImageTweener>();
    EXPECT_NE(Engine::Log::Captured().find("no Image"), std::string::npos) << Engine::Log::Captured();
    Engine::Log::SetCapture(false);
    int calls = 0;
    tinter->ColorizeFrom(glm::vec4(1.0f), TweenKey(1.0f, Easings::Type::OutQuad), [&] { ++calls; });
    // Twice the duration, so a late call would be counted too.
    context.Seconds(2.0f);
    EXPECT_EQ(calls, 0);
}
