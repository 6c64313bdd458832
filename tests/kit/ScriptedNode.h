#pragma once

#include "kit/Node.h"

#include <string>
#include <utility>
#include <vector>

namespace KitTests {

// A leaf that answers a set state and writes its name into a shared log, so a
// test can see which children a composite evaluated and cleared, and in what order.
class ScriptedNode final : public Quorv::GamedevKit::BehaviourTree::Node {
public:
    ScriptedNode(std::string name, State answer, std::vector<std::string> &log)
        : _name(std::move(name)), _answer(answer), _log(&log) {}
    ~ScriptedNode() override { _log->push_back("destroy " + _name); }

    State Evaluate() override {
        _log->push_back(_name);
        return _answer;
    }
    void Clear() override { _log->push_back("clear " + _name); }

    void SetAnswer(State answer) { _answer = answer; }

private:
    std::string _name;
    State _answer;
    std::vector<std::string> *_log;
};

} // namespace KitTests
