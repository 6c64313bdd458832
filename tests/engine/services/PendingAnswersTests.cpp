/*
 * Checks the queue that delays callbacks by a number of updates, first on its own and then driven
 * by a world's frames. A callback is posted with the queue's delay or one of its own, and Update
 * runs those that are due, in posting order. Callbacks may post or clear while they run, so the
 * tests cover those cases too. The last test puts an updater component in a world and counts
 * frames from a request to its answer.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/OnlineServices.h"
#include "engine/services/OnlineServicesUpdater.h"
#include "engine/services/PendingAnswers.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

TEST(PendingAnswers, AnAnswerArrivesOnTheFrameItsDelayNames) {
    struct Case {
        int delay;
        int arrivesOnFrame;
    };
    const Case cases[] = {
        {1, 1},
        {4, 4},
        {0, 1},  // never inside the call that asked
        {-3, 1}, // nonsense delays are one frame
    };
    for (const Case &c : cases) {
        PendingAnswers answers(c.delay);
        // The callback sees frame by reference, so it records the number of the update that runs
        // it. Posting happens at frame 0, which makes 0 in arrivedOn mean that nothing has
        // arrived.
        int frame = 0, arrivedOn = 0;
        answers.Post([&] { arrivedOn = frame; });
        EXPECT_EQ(arrivedOn, 0) << "delay " << c.delay;
        // Six updates go past the longest delay of 4, and an answer that ran a second time would
        // overwrite arrivedOn with a later frame.
        for (frame = 1; frame <= 6; ++frame) answers.Update();
        EXPECT_EQ(arrivedOn, c.arrivesOnFrame) << "delay " << c.delay;
        EXPECT_TRUE(answers.Empty());
    }
}

TEST(PendingAnswers, AnswersKeepTheirOrderAndChainedOnesWaitTheirOwnDelay) {
    PendingAnswers answers(2);
    std::vector<std::string> log;
    int frame = 0;
    answers.Post([&] {
        log.push_back("first@" + std::to_string(frame));
        answers.Post([&] { log.push_back("chained@" + std::to_string(frame)); });
    });
    answers.Post([&] { log.push_back("second@" + std::to_string(frame)); });
    answers.Post([&] { log.push_back("late@" + std::to_string(frame)); }, 3);
    for (frame = 1; frame <= 5; ++frame) answers.Update();
    // Posted at frame 0 with delay 2, "first" and "second" arrive on frame 2. The chained answer
    // is posted on frame 2 and waits its own 2 frames, until 4, while "late" overrides the delay
    // with 3.
    EXPECT_EQ(log, (std::vector<std::string>{"first@2", "second@2", "late@3", "chained@4"}));
}

TEST(PendingAnswers, ClearInsideAnAnswerDropsTheRestButKeepsWhatItPostsAfter) {
    PendingAnswers answers(1);
    std::vector<std::string> log;
    answers.Post([&] {
        log.push_back("a");
        // At this point "b" is due in the same update but hasn't run. Clear must drop it, while
        // the answer posted afterwards survives and arrives with the second update.
        answers.Clear();
        answers.Post([&] { log.push_back("after clear"); });
    });
    answers.Post([&] { log.push_back("b"); });
    answers.Update();
    answers.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "after clear"}));
}

TEST(OnlineServicesUpdater, TheWorldDeliversAnswersInItsFrames) {
    Zindar::Testing::ScratchFolder scratch;
    World world;
    OnlineServices services({.cloudFolder = (scratch.path / "cloud").string(),
                             .account = "alex",
                             .eventsFile = (scratch.path / "events.jsonl").string(),
                             .answerFrames = 5});
    world.CreateGameObject("Services")->AddComponent<OnlineServicesUpdater>();
    services.Games().Initialize({.requestServerAuthCode = true, .enableSavedGames = true});
    services.Games().Activate();

    std::uint64_t answeredOnFrame = 0;
    world.RunFrames(1); // the updater's first frame
    // Read after the warm-up frame, so the count starts where the request is made. With
    // answerFrames at 5, four more frames leave it unanswered and the fifth delivers it.
    const std::uint64_t asked = world.FrameCount();
    services.Games().Authenticate([&](bool ok) {
        EXPECT_TRUE(ok);
        answeredOnFrame = world.FrameCount();
    });
    world.RunFrames(4);
    EXPECT_EQ(answeredOnFrame, 0u);
    world.RunFrames(1);
    EXPECT_EQ(answeredOnFrame, asked + 5);
}
