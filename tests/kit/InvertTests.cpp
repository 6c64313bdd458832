/*
 * Tests a one-child node that exchanges Success and Fail and passes Running through, first alone
 * and then as a guard inside a larger tree. Scripted leaves record their evaluation, clearing and
 * destruction in a log, which has to be declared before the nodes so that it is still alive when
 * their destructors write to it.
 */
#include "kit/Fallback.h"
#include "kit/Invert.h"
#include "kit/ScriptedNode.h"
#include "kit/Sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using KitTests::ScriptedNode;
using Quorv::GamedevKit::BehaviourTree::Fallback;
using Quorv::GamedevKit::BehaviourTree::Invert;
using Quorv::GamedevKit::BehaviourTree::Node;
using Quorv::GamedevKit::BehaviourTree::Sequence;
using State = Node::State;

TEST(Invert, SwapsSuccessAndFailAndKeepsRunning) {
    struct Case {
        State child;
        State expected;
    };
    const Case cases[] = {
        {State::Success, State::Fail},
        {State::Fail, State::Success},
        {State::Running, State::Running},
    };
    std::vector<std::string> log;
    for (const Case &c : cases) {
        Invert invert(std::make_unique<ScriptedNode>("child", c.child, log));
        log.clear();
        EXPECT_EQ(invert.Evaluate(), c.expected) << static_cast<int>(c.child);
        EXPECT_EQ(log, (std::vector<std::string>{"child"}));
    }
}

TEST(Invert, ClearClearsTheChildAndDropsIt) {
    std::vector<std::string> log;
    Invert invert(std::make_unique<ScriptedNode>("child", State::Success, log));
    invert.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"clear child", "destroy child"}));
    invert.Clear();
    EXPECT_EQ(log.size(), 2u) << "a second clear has nothing left to clear";
}

TEST(Invert, AGuardedFallbackInATreeSkipsItsActionWhileTheGuardHolds) {
    // The bots' pattern: Fallback(Invert(condition), action) runs the action
    // only when the condition succeeds.
    std::vector<std::string> log;
    auto condition = std::make_unique<ScriptedNode>("in front", State::Fail, log);
    // Keeps a plain pointer because ownership moves into the tree on the next statement. It stays
    // valid only until root.Clear() frees the leaf, so the answer has to be changed before that.
    ScriptedNode *inFront = condition.get();
    Sequence root(std::make_unique<Fallback>(std::make_unique<Invert>(std::move(condition)),
                                             std::make_unique<ScriptedNode>("use skill", State::Success, log)),
                  std::make_unique<ScriptedNode>("drive", State::Success, log));

    // The condition fails, Invert turns that into Success, and the fallback stops there without
    // reaching the skill. It still reports Success, so the sequence goes on to "drive".
    EXPECT_EQ(root.Evaluate(), State::Success);
    EXPECT_EQ(log, (std::vector<std::string>{"in front", "drive"}));

    log.clear();
    // Now Invert answers Fail, so the fallback moves on to its second child and the skill runs
    // before "drive".
    inFront->SetAnswer(State::Success);
    EXPECT_EQ(root.Evaluate(), State::Success);
    EXPECT_EQ(log, (std::vector<std::string>{"in front", "use skill", "drive"}));

    log.clear();
    root.Clear();
    // The call has to pass through the sequence, the fallback and the inverter to reach this leaf,
    // and it does so before any node is freed.
    EXPECT_EQ(log.front(), "clear in front");
}
