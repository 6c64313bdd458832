/*
 * Builds the templates of the standings window and of its table rows in code. Both go through one
 * helper, which makes the sprites once and wraps a build function in a prefab; the objects
 * themselves appear when the prefab is built in a world. Rows and headings place their cells from
 * the same column table, so numbers stay under their titles. The window function creates the tree
 * from the back to the front, then adds the window component, hands it the finished parts and
 * subscribes it to its three buttons. The row template has to exist first, because the window's
 * table takes its rows from it.
 */
#include "content/ui/PostGameLayout.h"

#include "content/ui/MenuWidgets.h"
#include "content/ui/WindowLayouts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pooling/PoolObject.h"
#include "ui/DefaultButton.h"
#include "ui/GlowEffect.h"
#include "ui/Leaderboards.h"
#include "ui/LeaderboardsEntry.h"
#include "ui/PostGame.h"

namespace Zindar::Content::Ui {

using namespace Quorv::Zindar;
using namespace MenuWidgets;
using Engine::TextAnchor;

namespace {

// Alpha 0.6 lets 40% of the scene show through behind the panel.
const glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};
const glm::vec4 kRowColor{1.0f, 1.0f, 1.0f, 0.07f};
const glm::vec4 kGlowColor{0.30f, 0.85f, 1.0f, 0.45f};
const glm::vec4 kPlaceColor{0.45f, 0.88f, 1.0f, 1.0f}; // the user's, as the glow
// The entry receives these three in rank order: first, second, third.
const glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
const glm::vec4 kSilver{0.80f, 0.85f, 0.93f, 1.0f};
const glm::vec4 kBronze{0.90f, 0.58f, 0.32f, 1.0f};
// Wider than the table by 60, which leaves a margin of 30 on either side when both are centred.
constexpr glm::vec2 kPanelSize{900.0f, 610.0f};
constexpr float kTableWidth = 840.0f;

// Columns of a row and of the headings: left edge and width.
struct Column {
    float x;
    float width;
};
// The columns are laid out by hand and must not overlap or pass kTableWidth. The rank ends at 16 +
// 62 = 78, just before the ordinal at 80; the name ends at 470, before the kills at 480; the
// reward ends at 710 + 120 = 830 of 840.
constexpr Column kRank{16.0f, 62.0f};
constexpr Column kOrdinal{80.0f, 44.0f};
constexpr Column kName{140.0f, 330.0f};
constexpr Column kKills{480.0f, 110.0f};
constexpr Column kCoins{590.0f, 120.0f};
constexpr Column kReward{710.0f, 120.0f};

// Hangs a text on the middle of the row's left edge, moved right by the column's x. The text may
// run past its width, so a long number is not broken; a caller that needs the width as a limit has
// to set the overflow back, as the nickname does.
Engine::Text *Cell(Engine::World &world, Engine::Transform *row, const char *name, Column column, float height,
                   float size, bool bold, TextAnchor alignment) {
    Engine::RectTransform *rect = Rect(world, row, name, {0.0f, 0.5f}, {column.x, 0.0f}, {column.width, height});
    Engine::Text *text = Label(rect, size, bold, alignment);
    text->SetHorizontalOverflow(Engine::HorizontalOverflow::Overflow);
    return text;
}

// Wraps a build function that returns the root object. The sprites are made here, not at build
// time, and sit behind a shared pointer, so copies of the closure use one set that lives as long
// as the last of them. The name and the build function are captured by value, since the caller's
// may be gone by the time a copy is built.
template <typename Build>
std::unique_ptr<Engine::Prefab> MakePrefab(const std::string &name, const IconAtlas *atlas, Build build) {
    auto sprites = std::make_shared<const Sprites>(atlas);
    return std::make_unique<Engine::Prefab>(name,
                                            [name, sprites, build](Engine::World &world, Engine::Transform *parent) {
                                                return build(world, parent, name, *sprites);
                                            });
}

} // namespace

// Builds one row from the bottom layer up: backing, halo, then the six texts. The text pointers
// are gathered in a Parts and given to the entry component at the end, together with the id.
std::unique_ptr<Engine::Prefab> PostGameLayout::MakeEntryPrefab(const std::string &name, int id,
                                                                const IconAtlas *atlas) {
    return MakePrefab(
        name, atlas,
        [id](Engine::World &world, Engine::Transform *parent, const std::string &n, const Sprites &sprites) {
            // Rows are spaced kRowHeight apart but drawn 8 shorter: 70 - 8 = 62, which leaves a
            // gap of 8 between neighbours.
            const float height = kRowHeight - 8.0f;
            Engine::RectTransform *row =
                Rect(world, parent, n.c_str(), {0.5f, 1.0f}, {0.0f, 0.0f}, {kTableWidth, height});
            Fill(row, sprites.button, kRowColor, true)->SetRaycastTarget(false);
            Engine::Transform *t = row->GetTransform();

            // the halo first, so it lies under the texts
            Engine::Image *halo = Fill(Stretched(world, t, "Glow", -4.0f), sprites.button, kGlowColor, true);
            halo->SetRaycastTarget(false);
            // The effect sits on the row itself and is given the halo's image along with the
            // colour that image was filled with, so the two must stay the same.
            auto *glow = row->GetGameObject()->AddComponent<UI::GlowEffect>();
            glow->SetGlow(halo, kGlowColor);

            UI::LeaderboardsEntry::Parts parts;
            parts.rankingText = Cell(world, t, "Rank", kRank, height, 38.0f, true, TextAnchor::MiddleRight);
            // Top aligned and smaller than the rank, unlike the other cells. Its position is
            // replaced further down, and x is given again there because that call sets both
            // coordinates.
            parts.rankingOrdinalText = Cell(world, t, "Ordinal", kOrdinal, height, 22.0f, true, TextAnchor::UpperLeft);
            parts.rankColors = {kGold, kSilver, kBronze};
            parts.nicknameText = Cell(world, t, "Nickname", kName, height, 30.0f, false, TextAnchor::MiddleLeft);
            // Undoes the overflow that Cell sets, so the column's 330 units bound the name and it
            // cannot run into the kills.
            parts.nicknameText->SetHorizontalOverflow(Engine::HorizontalOverflow::Wrap);
            parts.nicknameText->SetRichText(false); // a nickname is shown as typed
            parts.nicknameText->SetEllipsis(true);  // on one line, "…" where it is too long
            parts.killCountText = Cell(world, t, "Kills", kKills, height, 32.0f, true, TextAnchor::MiddleCenter);
            parts.coinCountText = Cell(world, t, "Coins", kCoins, height, 32.0f, true, TextAnchor::MiddleCenter);
            parts.rewardCoinText = Cell(world, t, "Reward", kReward, height, 32.0f, true, TextAnchor::MiddleCenter);
            // the suffix sits high beside the number
            parts.rankingOrdinalText->GetGameObject()->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(
                {kOrdinal.x, -6.0f});

            auto *entry = row->GetGameObject()->AddComponent<UI::LeaderboardsEntry>();
            entry->SetId(id);
            entry->SetParts(std::move(parts));
            return row->GetGameObject();
        });
}

// Builds the window's tree and connects it. The entry template is captured as a bare pointer and
// read when the window is built, not here, so it must still be alive then.
std::unique_ptr<Engine::Prefab> PostGameLayout::MakePostGamePrefab(const std::string &name, int id,
                                                                   const IconAtlas *atlas,
                                                                   const Engine::AudioClip *clickSound,
                                                                   const Engine::Prefab *entryTemplate) {
    return MakePrefab(
        name, atlas,
        [id, clickSound, entryTemplate](Engine::World &world, Engine::Transform *parent, const std::string &n,
                                        const Sprites &sprites) {
            Engine::GameObject *root = MakeCanvasRoot(world, parent, n, WindowLayouts::kWindowSortingOrder);
            // Only the canvas is switched off; the object stays active, with its components in
            // place.
            root->GetComponent<Engine::Canvas>()->SetEnabled(false); // hidden until the standings are shown

            // the dimmed screen takes every press, so nothing under the window reacts
            Engine::RectTransform *background = Stretched(world, &root->GetTransform(), "Background");
            Fill(background, sprites.white, kDim, false);
            Engine::RectTransform *panel =
                Rect(world, &root->GetTransform(), "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, kPanelSize);
            Fill(panel, sprites.panel, kPanelColor, true);
            Engine::Transform *p = panel->GetTransform();

            Label(Rect(world, p, "Title", {0.5f, 1.0f}, {0.0f, -22.0f}, {kPanelSize.x - 60.0f, 64.0f}), 46.0f, true)
                ->SetText("Results");

            Engine::RectTransform *headings =
                Rect(world, p, "Headings", {0.5f, 1.0f}, {0.0f, -92.0f}, {kTableWidth, 36.0f});
            // Captures by reference, which is fine because it is called only during this build. It
            // uses the same Cell and columns as the rows, so a change to a column moves heading
            // and numbers together.
            const auto heading = [&](const char *cell, Column column, const char *text, TextAnchor alignment) {
                Engine::Text *label =
                    Cell(world, headings->GetTransform(), cell, column, 36.0f, 22.0f, true, alignment);
                label->SetText(text);
                label->SetColor(kMutedText);
            };
            // One heading covers both the rank and its suffix: 62 + 44 = 106 wide from x 16,
            // ending at 122, close to the ordinal's end at 124.
            heading("Rank", {kRank.x, kRank.width + kOrdinal.width}, "Rank", TextAnchor::MiddleCenter);
            heading("Nickname", kName, "Player", TextAnchor::MiddleLeft);
            heading("Kills", kKills, "Kills", TextAnchor::MiddleCenter);
            heading("Coins", kCoins, "Coins", TextAnchor::MiddleCenter);
            heading("Reward", kReward, "Bonus", TextAnchor::MiddleCenter);

            // One row more than the ranked ones, for the user's own: 70 * (3 + 1) = 280 high.
            Engine::RectTransform *table = Rect(world, p, "Table", {0.5f, 1.0f}, {0.0f, -132.0f},
                                                {kTableWidth, kRowHeight * static_cast<float>(kShownRanks + 1)});
            auto *leaderboards = table->GetGameObject()->AddComponent<UI::Leaderboards>();
            leaderboards->SetMaxShowCount(kShownRanks);
            leaderboards->SetRowHeight(kRowHeight);
            // The table is given the pool component of the row template's object in this world,
            // not the prefab. Without a template this is skipped and the table has no row source.
            if (entryTemplate)
                leaderboards->SetLeaderboardsEntry(entryTemplate->Asset(world)->GetComponent<Pooling::PoolObject>());
            // under the table: the user's place under the "-" of an unranked row, and where the coins came from
            // the table moves it up under its last row
            Engine::RectTransform *summary =
                Rect(world, table->GetTransform(), "Summary", {0.5f, 1.0f},
                     {0.0f, -kRowHeight * static_cast<float>(kShownRanks + 1)}, {kTableWidth, 40.0f});
            // As wide as everything left of the names, 140 + 4 = 144, so the centred place stands
            // under the rank columns.
            Engine::Text *place = Cell(world, summary->GetTransform(), "Place", {0.0f, kName.x + 4.0f}, 40.0f, 24.0f,
                                       true, TextAnchor::MiddleCenter);
            place->SetColor(kPlaceColor);
            // Starts at 140 + 24 = 164, 20 clear of the place, and takes the remaining 840 - 164 =
            // 676.
            Engine::Text *breakdown =
                Cell(world, summary->GetTransform(), "Breakdown", {kName.x + 24.0f, kTableWidth - kName.x - 24.0f},
                     40.0f, 24.0f, false, TextAnchor::MiddleLeft);
            breakdown->SetColor(kMutedText);
            leaderboards->SetSummary(summary, place, breakdown);

            const glm::vec2 size{250.0f, 92.0f};
            const float y = 28.0f;
            // The three buttons are 290 apart and 250 wide, so 40 stays free between neighbours.
            UI::DefaultButton *quit = MakeButton(world, p, "QuitButton", sprites, {0.5f, 0.0f}, {-290.0f, y}, size,
                                                 "Quit", 34.0f, clickSound);
            UI::DefaultButton *twice = MakeButton(world, p, "TwiceRewardButton", sprites, {0.5f, 0.0f}, {0.0f, y}, size,
                                                  "2x Reward", 34.0f, clickSound, {0.78f, 0.50f, 0.10f, 1.0f});
            UI::DefaultButton *retry = MakeButton(world, p, "RetryButton", sprites, {0.5f, 0.0f}, {290.0f, y}, size,
                                                  "Retry", 34.0f, clickSound, kPlayFaceColor);

            // Added once the tree stands, because its setters and subscriptions need the
            // background, table and buttons made above.
            auto *window = root->AddComponent<Windows::PostGame>();
            window->SetId(id);
            window->SetBackground(background);
            window->SetLeaderboards(leaderboards);
            window->SetTwiceRewardButton(twice);
            // Button is looked up on the object that carries the DefaultButton; the click goes
            // straight to a method of this window.
            quit->GetComponent<Engine::Button>()->OnClick().Subscribe(window, &Windows::PostGame::OnQuitButtonClicked);
            twice->GetComponent<Engine::Button>()->OnClick().Subscribe(window,
                                                                       &Windows::PostGame::OnTwiceRewardButtonClicked);
            retry->GetComponent<Engine::Button>()->OnClick().Subscribe(window,
                                                                       &Windows::PostGame::OnRetryButtonClicked);
            return root;
        });
}

} // namespace Zindar::Content::Ui
