/*
 * Tests a behaviour-tree node that tries its children in order and answers with the first result
 * that is not Fail. The children are scripted leaves that give a fixed answer and write their name
 * to a shared log when evaluated, cleared or destroyed. The log therefore shows which children ran
 * and in what order, which the returned state alone cannot.
 */
#include "kit/Fallback.h"
#include "kit/ScriptedNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using KitTests::ScriptedNode;
using Quorv::GamedevKit::BehaviourTree::Fallback;
using Quorv::GamedevKit::BehaviourTree::Node;
using State = Node::State;

namespace {

class FallbackTest : public ::testing::Test {
protected:
    std::unique_ptr<Node> Leaf(const std::string &name, State answer) {
        return std::make_unique<ScriptedNode>(name, answer, log);
    }

    std::vector<std::string> log; // declared first: outlives the trees that write to it
};

} // namespace

TEST_F(FallbackTest, TheFirstChildThatDoesNotFailDecides) {
    struct Case {
        std::vector<State> answers;
        State expected;
        std::vector<std::string> evaluated;
        const char *meaning;
    };
    const Case cases[] = {
        {{State::Fail, State::Running, State::Success}, State::Running, {"0", "1"}, "running ends the walk"},
        {{State::Fail, State::Success, State::Fail}, State::Success, {"0", "1"}, "success ends the walk"},
        {{State::Success, State::Fail}, State::Success, {"0"}, "the first child succeeds"},
        {{State::Fail, State::Fail, State::Fail}, State::Fail, {"0", "1", "2"}, "all fail"},
        {{}, State::Fail, {}, "an empty fallback fails"},
    };
    for (const Case &c : cases) {
        std::vector<std::unique_ptr<Node>> children;
        for (std::size_t i = 0; i < c.answers.size(); ++i) children.push_back(Leaf(std::to_string(i), c.answers[i]));
        Fallback fallback(std::move(children));
        // Leaves from the previous case wrote their destruction to the log when its tree went out
        // of scope, so it is emptied before the evaluation under test.
        log.clear();
        EXPECT_EQ(fallback.Evaluate(), c.expected) << c.meaning;
        EXPECT_EQ(log, c.evaluated) << c.meaning;
    }
}

TEST_F(FallbackTest, ClearTearsDownEveryChildInOrderAndFreesThem) {
    Fallback tree(Leaf("a", State::Fail), std::make_unique<Fallback>(Leaf("b", State::Success)),
                  Leaf("c", State::Fail));
    tree.Clear();
    // Children are all cleared before this node frees its own. "destroy b" comes early because the
    // nested fallback frees its child during its own Clear; that inner node is no scripted leaf
    // and so logs nothing itself.
    const std::vector<std::string> expected = {"clear a", "clear b", "destroy b", "clear c", "destroy a", "destroy c"};
    EXPECT_EQ(log, expected);
}
