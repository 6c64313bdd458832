/*
 * Tests of the standings window shown after a match: its rows, its summary line, and the path of
 * the user's coins from the match into the saved balance. Table layout is mostly checked with
 * hand-made standings passed straight to a pooled window. Payouts and buttons are checked by
 * playing a short match in MenuTestContext, registering kills and running the clock past the end.
 * Earned coins stay with the player while the window is up, can be doubled once by closing an ad,
 * and reach the balance and the save file when the Retry or Quit button is pressed. Expected
 * values are mostly label texts, so number formatting is tested along with the sums.
 */
#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/AdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "ui/AdInterstitial.h"
#include "ui/DefaultButton.h"
#include "ui/Generic.h"
#include "ui/GlowEffect.h"
#include "ui/Leaderboards.h"
#include "ui/LeaderboardsEntry.h"
#include "ui/MenuTestContext.h"
#include "ui/PostGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Quorv::Zindar;
using Zindar::Testing::MenuTestContext;
using State = Managers::GameManager::State;

namespace {

// What one row shows; an empty reward means the reward label is hidden,
// an empty ordinal that the suffix is.
struct Row {
    // All kept as text, exactly as the labels show it, so a missing plus sign or a wrong dash for
    // an unranked place fails the comparison too.
    std::string rank, ordinal, nickname, kills, coins, reward;
    bool glowing;
};

// A null label counts as hidden, so callers can pass an optional label without checking it first.
bool Shown(const Engine::Text *label) { return label && label->GetGameObject()->ActiveSelf(); }

// Only the ordinal and reward labels may be hidden; they are turned into empty strings then, so
// text left over in a hidden label never reaches a comparison. The other labels are read whether
// or not they are visible.
Row Read(const UI::LeaderboardsEntry &entry) {
    const UI::LeaderboardsEntry::Parts &p = entry.GetParts();
    return {p.rankingText->GetText(),   Shown(p.rankingOrdinalText) ? p.rankingOrdinalText->GetText() : std::string(),
            p.nicknameText->GetText(),  p.killCountText->GetText(),
            p.coinCountText->GetText(), Shown(p.rewardCoinText) ? p.rewardCoinText->GetText() : std::string(),
            entry.Glow()->Glowing()};
}

// Compares the window's rows, top to bottom, with the expected ones. Null entries are skipped, so
// only real rows are counted and matched.
void ExpectRows(const Windows::PostGame &window, const std::vector<Row> &expected) {
    const std::vector<UI::LeaderboardsEntry *> &entries = window.GetLeaderboards()->Entries();
    std::vector<UI::LeaderboardsEntry *> shown;
    for (UI::LeaderboardsEntry *entry : entries)
        if (entry) shown.push_back(entry);
    // The sizes must match before the loop indexes both lists. A failed ASSERT leaves only this
    // helper, not the test that called it, so the caller carries on after a mismatch.
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const Row row = Read(*shown[i]);
        EXPECT_EQ(row.rank, expected[i].rank);
        EXPECT_EQ(row.ordinal, expected[i].ordinal);
        EXPECT_EQ(row.nickname, expected[i].nickname);
        EXPECT_EQ(row.kills, expected[i].kills);
        EXPECT_EQ(row.coins, expected[i].coins);
        EXPECT_EQ(row.reward, expected[i].reward);
        EXPECT_EQ(row.glowing, expected[i].glowing);
    }
    // the rows run down from the first place
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_LT(shown[i]->GetComponent<Engine::RectTransform>()->AnchoredPosition().y,
                  shown[i - 1]->GetComponent<Engine::RectTransform>()->AnchoredPosition().y);
}

// The name must belong to an object under Panel, because the chain of lookups is followed without
// a check in between.
UI::DefaultButton *Button(const Windows::PostGame &window, const char *name) {
    return window.GetTransform()->Find("Panel")->Find(name)->GetGameObject()->GetComponent<UI::DefaultButton>();
}

// Standings made by hand: participant i has 10 − i kills and 100 coins on
// top of its kill coins; the user (identifier 0) stands at `userPlace`.
struct Standings {
    // Owns the players, while the list below holds plain pointers to the same objects in standing
    // order. A window filled from the list must be done with it before the Standings object goes
    // out of scope.
    std::vector<std::unique_ptr<Players::Player>> owned;
    std::vector<Players::Player *> list;

    // Works for up to ten participants with kills staying positive: place 0 has 10 kills, place 9
    // has 1.
    Standings(int count, int userPlace) {
        for (int place = 0; place < count; ++place) {
            // Identifiers stay unique with 0 kept for the user: bots ahead of the user are shifted
            // up by one, bots behind keep their place as identifier. With userPlace 4, places 0 to
            // 3 get 1 to 4, place 4 gets 0 and places 5 to 9 get 5 to 9.
            const int id = place == userPlace ? 0 : (place < userPlace ? place + 1 : place);
            auto player = std::make_unique<Players::Player>(id, id == 0 ? "You" : "Bot" + std::to_string(id));
            player->SetKillCount(10 - place);
            player->SetCoinsEarned((10 - place) * 10 + 100);
            // The raw pointer has to be taken before the move empties the unique_ptr; the player
            // itself does not move, so the pointer stays good.
            list.push_back(player.get());
            owned.push_back(std::move(player));
        }
    }
};

} // namespace

// One context serves all the cases, so the window and its rows go back to the pool and come out
// again with different standings. The glowing row moves from fourth to second to first, which
// would expose any state left from the case before.
TEST(PostGameTable, ShowsTheBestThreeAndTheUsersOwnRowWhenTheUserIsNotAmongThem) {
    MenuTestContext game;
    struct Case {
        const char *meaning;
        int participants;
        int userPlace;
        std::vector<Row> rows;
    };
    // The coins column holds kill coins only, with the place reward in its own label: the first
    // place shows 10 × 10 = 100 and +100. The user in fifth place has 10 − 4 = 6 kills, hence 60,
    // and gets a dash, no ordinal and no reward label.
    const std::vector<Case> cases = {
        {"fifth of ten: an extra unranked row, glowing",
         10,
         4,
         {{"1", "st", "Bot1", "10", "100", "+100", false},
          {"2", "nd", "Bot2", "9", "90", "+100", false},
          {"3", "rd", "Bot3", "8", "80", "+100", false},
          {"-", "", "You", "6", "60", "", true}}},
        {"second of ten: three rows, the second glowing",
         10,
         1,
         {{"1", "st", "Bot1", "10", "100", "+100", false},
          {"2", "nd", "You", "9", "90", "+100", true},
          {"3", "rd", "Bot2", "8", "80", "+100", false}}},
        {"alone: one ranked row", 1, 0, {{"1", "st", "You", "10", "100", "+100", true}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        Standings standings(c.participants, c.userPlace);
        Windows::PostGame *window = game.interface->PostGameWindow();
        ASSERT_NE(window, nullptr);
        window->InitializeLeaderboards(standings.list);
        window->Show();
        ExpectRows(*window, c.rows);
        // a pooled window and pooled rows: the next case reuses them, glow and reward reset
        std::vector<UI::LeaderboardsEntry *> rows;
        // The rows are collected before hiding, because Hide empties the window's entry list and
        // they could not be found through it afterwards.
        for (UI::LeaderboardsEntry *entry : window->GetLeaderboards()->Entries())
            if (entry) rows.push_back(entry);
        window->Hide();
        EXPECT_TRUE(game.IsInPool(*window));
        for (const UI::LeaderboardsEntry *row : rows) EXPECT_TRUE(game.IsInPool(*row));
        EXPECT_TRUE(window->GetLeaderboards()->Entries().empty());
    }
}

// Pays by real match rules: participant 1 earns 2 × 10 + 100 = 120 and participant 2 earns 1 × 10
// + 50 = 60. The user and participant 3 both have no kills, and the tie is expected to put the
// user ahead. A ranked row beyond the paid places still shows its reward label, as +0, unlike the
// unranked row, which hides it.
TEST(PostGameTable, AMatchPaysKillsAndPlacesAndTheTableShowsWhatWasPaid) {
    // the user finishes third with no kill, two others kill; only two places pay
    MenuTestContext game({.playerCount = 4, .modeSeconds = 2.0f, .coinRewards = {100, 50}});
    ASSERT_TRUE(game.StartMatch());
    game.manager->RegisterKill(1);
    game.manager->RegisterKill(1);
    game.manager->RegisterKill(2);
    // Half a second more than the match lasts, so the clock has run out and the state can be
    // checked.
    game.Seconds(2.5f);
    ASSERT_EQ(game.manager->CurrentState(), State::PostGame);
    Windows::PostGame *window = game.ShownPostGame();
    ASSERT_NE(window, nullptr) << "the standings are shown at the end";
    // Bot names are asked from the manager, as this test does not choose them.
    const std::string first = game.manager->GetPlayer(1)->Nickname();
    const std::string second = game.manager->GetPlayer(2)->Nickname();
    ExpectRows(*window, {{"1", "st", first, "2", "20", "+100", false},
                         {"2", "nd", second, "1", "10", "+50", false},
                         {"3", "rd", "Tester", "0", "0", "+0", true}});
    EXPECT_EQ(game.manager->GetPlayer(0)->CoinsEarned(), 0);
    EXPECT_EQ(game.manager->GetPlayer(1)->CoinsEarned(), 120);
    EXPECT_EQ(game.manager->GetPlayer(3)->CoinsEarned(), 0) << "the fourth place pays nothing";
}

// The message windows on screen with this message, by what their message label shows.
int MessagesShowing(const MenuTestContext &game, const std::string &part) {
    std::vector<Windows::Generic *> windows;
    game.world.FindObjectsOfType(windows);
    int count = 0;
    // Visibility is tested along with the text, so a hidden window that still holds an earlier
    // message is not counted.
    for (const Windows::Generic *window : windows)
        if (window->Shown() && window->Message() && window->Message()->GetText().find(part) != std::string::npos)
            ++count;
    return count;
}

// Presses Ok on every message window showing, as the player does.
void DismissMessages(MenuTestContext &game) {
    std::vector<Windows::Generic *> windows;
    // The windows are gathered before the first click, so closing one does not disturb the list
    // being walked.
    game.world.FindObjectsOfType(windows);
    for (Windows::Generic *window : windows)
        if (window->Shown())
            game.Click(*window->GetTransform()
                            ->Find("Panel")
                            ->Find("LeftButton")
                            ->GetGameObject()
                            ->GetComponent<Engine::Button>());
}

// Presses the ad card's close button, as the player does.
void CloseTheAd(MenuTestContext &game) {
    const Engine::Transform *close = game.adCard->GetTransform()->Find("SafeArea")->Find("CloseButton");
    // A failure here returns only from this helper; the test notices because the card is then
    // still showing.
    ASSERT_NE(close, nullptr);
    game.Click(*close->GetGameObject()->GetComponent<Engine::Button>());
}

TEST(PostGameButtons, TheDoubleRewardShowsTheAdThenDoublesTheMatchsCoinsOnceAndLeavingCreditsThem) {
    struct Case {
        const char *button;
        State next; // where the button leads
    };
    const Case cases[] = {{"RetryButton", State::Game}, {"QuitButton", State::MainMenu}};
    // Every case starts a context of its own, since leaving the table credits the balance and
    // writes the save, and the next case needs the balance back at 40.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        MenuTestContext game({.coins = 40, .playerCount = 3, .modeSeconds = 2.0f});
        ASSERT_TRUE(game.StartMatch());
        game.manager->RegisterKill(0);
        game.manager->RegisterKill(0);
        game.Seconds(2.5f);
        Windows::PostGame *window = game.ShownPostGame();
        ASSERT_NE(window, nullptr);
        // Two kills at 10 and the first place at 100 make 120, so the doubled reward is 240 and
        // the balance after leaving is 40 + 240 = 280.
        const int earned = game.manager->GetPlayer(0)->CoinsEarned();
        ASSERT_EQ(earned, 2 * 10 + 100);
        UI::DefaultButton *twice = Button(*window, "TwiceRewardButton");

        game.Click(*twice);
        game.Frames(Engine::AdService::kDefaultAnswerFrames + 5); // the ad is fetched and put up
        ASSERT_TRUE(game.adCard->Shown()) << "the house ad covers the screen";
        EXPECT_EQ(game.adCard->Headline()->GetText(), "Drive the Jeep!");
        EXPECT_EQ(game.manager->GetPlayer(0)->CoinsEarned(), earned) << "nothing before the ad is closed";
        EXPECT_FALSE(twice->GetComponent<Engine::Button>()->Interactable());
        window->OnRetryButtonClicked(); // a key under the card
        EXPECT_EQ(game.ShownPostGame(), window) << "the table stays while the ad is up";

        // Capturing starts just before the card is closed, so the message looked for in the log
        // can only come from the closing and the frames after it.
        Engine::Log::SetCapture(true);
        Engine::Log::ClearCaptured();
        CloseTheAd(game);
        game.Frames(2);
        const std::string log = Engine::Log::Captured();
        Engine::Log::SetCapture(false);
        EXPECT_FALSE(game.adCard->Shown());
        EXPECT_EQ(game.manager->GetPlayer(0)->CoinsEarned(), 2 * earned) << "doubled once the ad is closed";
        EXPECT_EQ(MessagesShowing(game, Windows::PostGame::TwiceRewardMessage), 1) << "said in a message window";
        EXPECT_NE(log.find(Windows::PostGame::TwiceRewardMessage), std::string::npos);
        EXPECT_EQ(window->RewardState(), Windows::PostGame::Reward::Given);
        // The handler is called directly because the button is off by now. This checks that the
        // window itself refuses another reward, not merely that the button cannot be pressed.
        for (int i = 0; i < 3; ++i) window->OnTwiceRewardButtonClicked();
        game.Frames(Engine::AdService::kDefaultAnswerFrames + 5);
        EXPECT_FALSE(game.adCard->Shown()) << "no second ad";
        EXPECT_EQ(game.manager->GetPlayer(0)->CoinsEarned(), 2 * earned) << "doubled only once";
        EXPECT_FALSE(twice->GetComponent<Engine::Button>()->Interactable()) << "the button stays off";
        EXPECT_EQ(game.data->Coins(), 40) << "the balance moves only when the table is left";
        EXPECT_EQ(game.ShownPostGame(), window) << "the window stays";

        DismissMessages(game);
        EXPECT_EQ(MessagesShowing(game, Windows::PostGame::TwiceRewardMessage), 0);
        // Forgets the calls made so far, so the counts and the order below cover only what the
        // leaving click sets off: the balance is set, then the save written, then the transition
        // shown.
        game.calls.clear();
        game.Click(*Button(*window, c.button));
        EXPECT_EQ(game.data->Coins(), 40 + 2 * earned);
        EXPECT_EQ(game.CountCalls("setSavedCoins"), 1);
        EXPECT_EQ(game.CountCalls("logCoinsEarned"), 1);
        EXPECT_EQ(game.CountCalls("writeSaveData"), 1);
        // covering the screen is the first step to the next one
        ASSERT_GE(game.CallIndex("showTransition"), 0);
        EXPECT_LT(game.CallIndex("setSavedCoins"), game.CallIndex("writeSaveData"));
        EXPECT_LT(game.CallIndex("writeSaveData"), game.CallIndex("showTransition"));
        EXPECT_NE(game.SaveFileText().find("\"Coins\":" + std::to_string(40 + 2 * earned)), std::string::npos);
        EXPECT_TRUE(game.IsInPool(*window));
        // Gives the transition time to reach the next state, and a late second credit time to show
        // up in the balance.
        game.Seconds(1.0f);
        EXPECT_EQ(game.data->Coins(), 40 + 2 * earned) << "credited exactly once";
        EXPECT_EQ(game.manager->CurrentState(), c.next);
    }
}

// Three separate matches, each with its own context: an ad that fails to load, a match that earned
// nothing, and a reward already at the limit.
TEST(PostGameButtons, WithoutAnAdTheDoubleRewardSaysSoAndStaysOfferedAndADoubleStaysWithinTheMaximum) {
    {
        SCOPED_TRACE("no ad to be had");
        MenuTestContext game({.coins = 40, .playerCount = 3, .modeSeconds = 2.0f});
        // Set before the match begins, so the interstitial cannot be loaded at any point of this
        // run.
        game.services->Ads().SetLoadFails(Engine::AdService::Format::Interstitial, true);
        ASSERT_TRUE(game.StartMatch());
        game.manager->RegisterKill(0);
        game.Seconds(2.5f);
        Windows::PostGame *window = game.ShownPostGame();
        ASSERT_NE(window, nullptr);
        const int earned = game.manager->GetPlayer(0)->CoinsEarned();
        game.Click(*Button(*window, "TwiceRewardButton"));
        game.Frames(Engine::AdService::kDefaultAnswerFrames + 5);
        EXPECT_FALSE(game.adCard->Shown());
        EXPECT_EQ(game.manager->GetPlayer(0)->CoinsEarned(), earned) << "no ad, no reward";
        EXPECT_EQ(MessagesShowing(game, Windows::PostGame::NoAdMessage), 1);
        // A failed ad must not use up the offer: the state goes back to Offered and the button can
        // be pressed again.
        EXPECT_EQ(window->RewardState(), Windows::PostGame::Reward::Offered);
        EXPECT_TRUE(Button(*window, "TwiceRewardButton")->GetComponent<Engine::Button>()->Interactable());
    }
    {
        SCOPED_TRACE("nothing to double");
        // With no place rewards and no kills registered the user earns 0, the one amount for which
        // doubling makes no difference.
        MenuTestContext game({.coins = 40, .playerCount = 3, .modeSeconds = 2.0f, .coinRewards = {}});
        ASSERT_TRUE(game.StartMatch());
        game.Seconds(2.5f);
        Windows::PostGame *window = game.ShownPostGame();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(game.manager->GetPlayer(0)->CoinsEarned(), 0);
        // One more frame is run before the button's state is read.
        game.Frame();
        EXPECT_FALSE(Button(*window, "TwiceRewardButton")->GetComponent<Engine::Button>()->Interactable())
            << "no ad for twice nothing";
        window->OnTwiceRewardButtonClicked(); // as a key might
        game.Frames(Engine::AdService::kDefaultAnswerFrames + 5);
        EXPECT_FALSE(game.adCard->Shown());
        EXPECT_EQ(MessagesShowing(game, Windows::PostGame::TwiceRewardMessage), 0);
    }
    {
        SCOPED_TRACE("a reward at the maximum");
        constexpr int kMax = Game::UserData::MaxCoins;
        // No kills are registered, so all three participants tie and the user is expected to take
        // the first place and its whole reward. Starting from an empty balance, the final kMax
        // comes from this match alone.
        MenuTestContext game({.coins = 0, .playerCount = 3, .modeSeconds = 2.0f, .coinRewards = {kMax}});
        ASSERT_TRUE(game.StartMatch());
        game.Seconds(2.5f);
        Windows::PostGame *window = game.ShownPostGame();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(game.manager->GetPlayer(0)->CoinsEarned(), kMax);
        game.Click(*Button(*window, "TwiceRewardButton"));
        game.Frames(Engine::AdService::kDefaultAnswerFrames + 5);
        ASSERT_TRUE(game.adCard->Shown());
        CloseTheAd(game);
        game.Frames(2);
        EXPECT_EQ(game.manager->GetPlayer(0)->CoinsEarned(), kMax) << "doubled, then held at the maximum";
        DismissMessages(game);
        game.Click(*Button(*window, "QuitButton"));
        EXPECT_EQ(game.data->Coins(), kMax);
    }
}

// Extreme tuning values must neither wrap nor take coins away. Two kills at 2147483647 make
// 4294967294, which would wrap to −2 in a 32-bit int, but the expected result is the maximum.
// Negative kill or place rewards count as 0 each, so a kill reward of −10 with two kills does not
// lower the total. The balance is limited separately from the earnings: kMax − 5 plus 120 ends at
// kMax.
TEST(PostGameButtons, CoinsSaturateAtTheMaximumBalanceWhateverTheTuningPays) {
    constexpr int kMax = Game::UserData::MaxCoins;
    constexpr int kHuge = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    struct Case {
        const char *meaning;
        std::int32_t saved;
        int perKill;
        std::vector<int> rewards;
        int earned;  // what the user's match pays
        int balance; // after leaving the table
    };
    // the user wins with two kills; two bots have none
    const Case cases[] = {
        {"an ordinary match", 40, 10, {100, 50}, 120, 160},
        {"a huge place reward", 100, 10, {kHuge, 50}, kMax, kMax},
        {"a huge kill reward", 100, kHuge, {100, 50}, kMax, kMax},
        {"both huge", kMax, kHuge, {kHuge, kHuge}, kMax, kMax},
        {"the balance reaches the maximum", kMax - 5, 10, {100}, 120, kMax},
        {"a negative kill reward takes nothing", 40, kLeast, {100}, 100, 140},
        {"negative rewards take nothing", 40, -10, {kLeast, kLeast}, 0, 40},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        MenuTestContext game({.coins = c.saved,
                              .playerCount = 3,
                              .modeSeconds = 2.0f,
                              .coinRewards = c.rewards,
                              .coinRewardPerKill = c.perKill});
        ASSERT_TRUE(game.StartMatch());
        game.manager->RegisterKill(0);
        game.manager->RegisterKill(0);
        game.Seconds(2.5f);
        Windows::PostGame *window = game.ShownPostGame();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(game.manager->GetPlayer(0)->CoinsEarned(), c.earned);
        // The limits hold for the bots as well; in the case with both rewards huge, the second
        // place is also paid an amount above the maximum.
        for (int id = 0; id < 3; ++id) {
            EXPECT_GE(game.manager->GetPlayer(id)->CoinsEarned(), 0) << "participant " << id;
            EXPECT_LE(game.manager->GetPlayer(id)->CoinsEarned(), kMax) << "participant " << id;
        }
        // The user wins in each case, so the first entry is the user's row and its reward label is
        // shown.
        const Row user = Read(*window->GetLeaderboards()->Entries()[0]);
        EXPECT_GE(std::stoll(user.coins), 0) << user.coins;
        // Drops the leading plus sign before parsing. A wrapped amount would leave a minus sign
        // behind it and fail here, and the wide parse accepts numbers that would not fit an int.
        EXPECT_GE(std::stoll(user.reward.substr(1)), 0) << user.reward;

        game.Click(*Button(*window, "QuitButton"));
        EXPECT_EQ(game.data->Coins(), c.balance);
        // The trailing comma ends the number, so a balance of 160 is not taken as found in a
        // longer one such as 1600.
        EXPECT_NE(game.SaveFileText().find("\"Coins\":" + std::to_string(c.balance) + ","), std::string::npos)
            << game.SaveFileText();
    }
}

// Place and breakdown share the space under the rows. The place label appears only when the user
// is below third, since a ranked row already states it. The breakdown follows kills and place, not
// the player's stored coins: the fifth of ten has 160 stored, yet reads 6 × 10 = 60 with no bonus.
// One kill is written in the singular.
TEST(PostGameTable, UnderTheTableTheUserReadsWhereTheCoinsCameFromAndItsPlaceWhenUnranked) {
    MenuTestContext game; // ten coins a kill
    const struct {
        const char *meaning;
        int participants;
        int userPlace;     // from 0
        const char *place; // empty: hidden
        const char *breakdown;
    } cases[] = {
        {"last of ten", 10, 9, "10th of 10", "Your coins: 1 kill × 10 = 10, no place bonus"},
        {"fifth of ten", 10, 4, "5th of 10", "Your coins: 6 kills × 10 = 60, no place bonus"},
        {"third: the place is the row's own", 10, 2, "", "Your coins: 8 kills × 10 = 80 + 100 for 3rd place = 180"},
        {"first", 10, 0, "", "Your coins: 10 kills × 10 = 100 + 100 for 1st place = 200"},
        {"alone", 1, 0, "", "Your coins: 10 kills × 10 = 100 + 100 for 1st place = 200"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meaning);
        Standings standings(c.participants, c.userPlace);
        Windows::PostGame *window = game.interface->PostGameWindow();
        ASSERT_NE(window, nullptr);
        window->InitializeLeaderboards(standings.list);
        window->Show();
        const Engine::Transform *summary = window->GetTransform()->Find("Panel")->Find("Table")->Find("Summary");
        ASSERT_NE(summary, nullptr);
        // right under the last row shown, the user's own included
        const float rows = static_cast<float>(std::min(c.participants, 3) + (c.userPlace >= 3 ? 1 : 0));
        EXPECT_FLOAT_EQ(summary->GetGameObject()->GetComponent<Engine::RectTransform>()->AnchoredPosition().y,
                        -70.0f * rows);
        const auto *place = summary->Find("Place")->GetGameObject()->GetComponent<Engine::Text>();
        const auto *breakdown = summary->Find("Breakdown")->GetGameObject()->GetComponent<Engine::Text>();
        EXPECT_EQ(Shown(place) ? place->GetText() : std::string(), c.place);
        EXPECT_EQ(Shown(breakdown) ? breakdown->GetText() : std::string(), c.breakdown);
        window->Hide();
    }
}

// Calls the text functions directly, with no window. A bonus of 0 reads as no place bonus even for
// third place.
TEST(PostGameTable, TheBreakdownSaysSoWhenAPlacePaysNothing) {
    EXPECT_EQ(UI::Leaderboards::CoinBreakdown(0, 10, 0, 3, true), "Your coins: 0 kills × 10 = 0, no place bonus");
    EXPECT_EQ(UI::Leaderboards::CoinBreakdown(2, 10, 50, 2, true),
              "Your coins: 2 kills × 10 = 20 + 50 for 2nd place = 70");
    // The kill part is limited first, and the total again after the 100 is added, so both figures
    // read 999999999.
    EXPECT_EQ(UI::Leaderboards::CoinBreakdown(2, 2147483647, 100, 1, true),
              "Your coins: 2 kills × 2147483647 = 999999999 + 100 for 1st place = 999999999")
        << "bounded as the match credits them, never wrapped";
    // The suffix depends on the last two digits: 22 and 101 follow their last digit, while 11 and
    // 113 take th although they end in 1 and 3.
    EXPECT_EQ(UI::Leaderboards::PlaceOf(22, 1000), "22nd of 1000");
    EXPECT_EQ(UI::Leaderboards::PlaceOf(11, 12), "11th of 12");
    EXPECT_EQ(UI::Leaderboards::PlaceOf(113, 200), "113th of 200");
    EXPECT_EQ(UI::Leaderboards::PlaceOf(101, 200), "101st of 200");
}
