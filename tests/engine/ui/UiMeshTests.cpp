/*
 * Builds small canvases and checks the mesh they turn into: how quads are gathered into batches,
 * how group alpha reaches vertex colours, and that redrawing a settled interface costs no heap
 * allocations. Elements are made through UiTestContext, and Frame() must run before context.mesh
 * is read, since the mesh is built at the end of a frame. The expectations then look at the mesh's
 * vertices, indices and batches, not at pixels.
 */
#include "UiTestContext.h"
#include "engine/graphics/Texture.h"
#include "engine/render/HeapCounter.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using Engine::Image;
using Engine::Testing::UiTestContext;

TEST(UiMesh, BatchesSplitOnlyWhereTheTextureChanges) {
    UiTestContext context;
    Engine::Texture icons(32, 32, "icons");
    Engine::RenderTexture minimap(64, 64);
    Engine::Sprite icon("icon", &icons, {{0, 0}, {16, 16}});
    Engine::Transform &root = *context.MakeCanvas()->GetTransform();
    context.Make<Image>(root, {0, 0}, {50, 50}, "plain");
    context.Make<Image>(root, {0, 0}, {50, 50}, "plain too");
    // Two letters make two glyph quads of six indices each, hence the 12 expected of batch 1.
    context.Make<Engine::Text>(root, {0, 0}, {300, 50}, "label")->SetText("Hi");
    context.Make<Image>(root, {0, 0}, {50, 50}, "icon")->SetSprite(&icon);
    context.Make<Image>(root, {0, 0}, {50, 50}, "icon too")->SetSprite(&icon);
    context.Make<Engine::RawImage>(root, {0, 0}, {50, 50}, "map")->SetRenderTexture(&minimap);
    // Has no texture, like the first two images, but is drawn after the map. Joining it to batch 0
    // would put it beneath the elements between them, so it needs a fifth batch.
    context.Make<Image>(root, {0, 0}, {50, 50}, "plain again");
    context.Frame();

    const auto &batches = context.mesh.batches;
    ASSERT_EQ(batches.size(), 5u);
    EXPECT_EQ(batches[0].texture, nullptr);
    EXPECT_EQ(batches[0].indexCount, 12u) << "two plain quads in one batch";
    EXPECT_NE(batches[1].texture, nullptr) << "the font atlas";
    EXPECT_EQ(batches[1].indexCount, 12u);
    EXPECT_EQ(batches[2].texture, &icons);
    EXPECT_EQ(batches[2].indexCount, 12u);
    EXPECT_EQ(batches[3].renderTexture, &minimap);
    EXPECT_EQ(batches[3].texture, nullptr);
    EXPECT_EQ(batches[4].texture, nullptr);
    // The ranges must tile the index buffer with no gap or overlap: with 12 indices in each of the
    // first three batches, the starts run 0, 12, 24, 36, and the final sum has to reach the
    // buffer's size.
    std::uint32_t next = 0;
    for (const Engine::UiBatch &batch : batches) {
        EXPECT_EQ(batch.firstIndex, next) << "batches follow one another";
        next += batch.indexCount;
    }
    EXPECT_EQ(next, context.mesh.indices.size());
}

TEST(UiMesh, CanvasGroupAlphaMultipliesDownTheTree) {
    UiTestContext context;
    Engine::Transform &root = *context.MakeCanvas()->GetTransform();
    Engine::RectTransform *outer = context.MakeRect(root, {0, 0}, {400, 400}, "outer");
    outer->GetGameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
    Engine::RectTransform *inner = context.MakeRect(*outer->GetTransform(), {0, 0}, {200, 200}, "inner");
    inner->GetGameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
    auto *image = context.Make<Image>(*inner->GetTransform(), {0, 0}, {50, 50});
    image->SetColor({1, 1, 1, 0.8f});
    context.Frame();
    // The two group rects draw nothing, so the four vertices are the image's single quad and
    // vertices[0] is sure to be one of its corners.
    ASSERT_EQ(context.mesh.vertices.size(), 4u);
    EXPECT_EQ(context.mesh.vertices[0].a, 51) << "0.8 x 0.5 x 0.5 of 255";
}

TEST(UiMesh, AnUnchangedFrameAllocatesNothing) {
    // A counter that does not see the allocations would report no difference and let the test pass
    // without measuring.
    if (!Engine::Testing::HeapCounterWorks()) GTEST_SKIP() << "another allocation counter is linked in";
    UiTestContext context;
    Engine::Texture icons(32, 32, "icons");
    Engine::Sprite frame("frame", &icons, {{0, 0}, {32, 32}}, {8, 8, 8, 8});
    Engine::Transform &root = *context.MakeCanvas()->GetTransform();
    Engine::RectTransform *panel = context.MakeRect(root, {0, 0}, {800, 500}, "panel");
    panel->GetGameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.9f);
    auto *background = context.Make<Image>(*panel->GetTransform(), {0, 0}, {800, 500}, "background");
    background->SetSprite(&frame);
    background->SetType(Image::Type::Sliced);
    auto *cooldown = context.Make<Image>(*panel->GetTransform(), {-300, 0}, {80, 80}, "cooldown");
    cooldown->SetType(Image::Type::Filled);
    cooldown->SetFillAmount(0.3f);
    auto *score = context.Make<Engine::Text>(*panel->GetTransform(), {0, 200}, {400, 60}, "score");
    score->SetText("Score <color=#FFCC00>1200</color>\nKills 3");
    score->SetEffect(Engine::Text::Effect::Outline);
    auto *play = context.Make<Image>(*panel->GetTransform(), {0, -150}, {200, 60}, "play");
    play->GetGameObject()->AddComponent<Engine::Button>();
    context.Make<Engine::Text>(*play->GetTransform(), {0, 0}, {200, 60}, "caption")->SetText("Play");
    auto *track = context.Make<Image>(*panel->GetTransform(), {0, -50}, {300, 20}, "volume");
    auto *slider = track->GetGameObject()->AddComponent<Engine::Slider>();
    slider->SetHandleRect(context.MakeRect(*track->GetTransform(), {0, 0}, {20, 30}, "handle"));
    slider->SetValue(0.5f);
    auto *nameBox = context.Make<Image>(*panel->GetTransform(), {0, 60}, {300, 40}, "name");
    auto *field = nameBox->GetGameObject()->AddComponent<Engine::InputField>();
    field->SetTextComponent(context.Make<Engine::Text>(*nameBox->GetTransform(), {0, 0}, {280, 36}, "typed"));
    field->SetText("Ana");

    context.Click(UiTestContext::CenterOf(*nameBox));  // focused: the caret blinks from now on
    context.MoveMouse(UiTestContext::CenterOf(*play)); // hovering the button
    // Warm-up: allocations made once, in answer to the focus and hover changes, have to fall
    // before the first reading.
    for (int i = 0; i < 3; ++i) context.Frame();
    // An empty mesh could also allocate nothing, so make sure there is something to rebuild.
    ASSERT_FALSE(context.mesh.vertices.empty());

    // The counter's reading includes the set-up above, so only the difference of two readings says
    // anything about the frames between them.
    const std::uint64_t before = Engine::Testing::HeapAllocations();
    for (int i = 0; i < 60; ++i) context.Frame(); // the caret blinks through this second
    EXPECT_EQ(Engine::Testing::HeapAllocations() - before, 0u);
}
