/*
 * Checks how a Sequence combines its children's answers and how it tears them down. ScriptedNode
 * leaves return a preset state and write to the fixture's log, so the log shows which children
 * were reached and in what order. The sequence owns its children through unique_ptr, and their
 * destructors write to the log as well.
 */
#include "kit/ScriptedNode.h"
#include "kit/Sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using KitTests::ScriptedNode;
using Quorv::GamedevKit::BehaviourTree::Node;
using Quorv::GamedevKit::BehaviourTree::Sequence;
using State = Node::State;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    std::unique_ptr<Node> Leaf(const char *name, State answer) {
        return std::make_unique<ScriptedNode>(name, answer, log);
    }

    std::vector<std::string> log; // declared first: outlives the trees that write to it
};

} // namespace

TEST_F(SequenceTest, RunningChildrenDoNotStopTheWalkButAFailDoes) {
    struct Case {
        std::vector<State> answers;
        State expected;
        std::vector<std::string> evaluated;
        const char *meaning;
    };
    const Case cases[] = {
        {{State::Running, State::Fail}, State::Fail, {"0", "1"}, "a fail after a running child still fails"},
        {{State::Running, State::Success}, State::Running, {"0", "1"}, "running is remembered to the end"},
        {{State::Fail, State::Success}, State::Fail, {"0"}, "a fail stops the walk"},
        {{State::Success, State::Success}, State::Success, {"0", "1"}, "all succeed"},
        {{State::Success, State::Running, State::Fail, State::Success}, State::Fail, {"0", "1", "2"}, "fail ends it"},
        {{}, State::Success, {}, "an empty sequence succeeds"},
    };
    for (const Case &c : cases) {
        std::vector<std::unique_ptr<Node>> children;
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            // The temporary string lives until the end of this statement, by which time the leaf
            // has copied the name.
            children.push_back(Leaf(std::to_string(i).c_str(), c.answers[i]));
        }
        Sequence sequence(std::move(children));
        // The previous case's tree logged its destruction at the end of its pass, so the log is
        // emptied to hold this evaluation alone.
        log.clear();
        EXPECT_EQ(sequence.Evaluate(), c.expected) << c.meaning;
        EXPECT_EQ(log, c.evaluated) << c.meaning;
    }
}

TEST_F(SequenceTest, EveryEvaluationWalksFromTheFirstChildAgain) {
    auto first = std::make_unique<ScriptedNode>("first", State::Running, log);
    // Taken before the move, because first is null afterwards. The pointer stays good while the
    // sequence keeps the child.
    ScriptedNode *firstNode = first.get();
    Sequence sequence(std::move(first), Leaf("second", State::Success));

    EXPECT_EQ(sequence.Evaluate(), State::Running);
    firstNode->SetAnswer(State::Success);
    EXPECT_EQ(sequence.Evaluate(), State::Success);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first", "second"}))
        << "no memory of the running child";
}

TEST_F(SequenceTest, ClearTearsDownEveryChildInOrderAndFreesThem) {
    Sequence tree(Leaf("a", State::Success), std::make_unique<Sequence>(Leaf("b", State::Success)),
                  Leaf("c", State::Fail));
    // The tree is still alive when the log is compared, so the destroy entries come from Clear and
    // not from the destructor.
    tree.Clear();
    // Every child is cleared in order, a nested composite dropping its own
    // children as it clears; then the children themselves go.
    const std::vector<std::string> expected = {"clear a", "clear b", "destroy b", "clear c", "destroy a", "destroy c"};
    EXPECT_EQ(log, expected);
}
