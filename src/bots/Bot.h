#pragma once

#include "kit/DynamicDictionary.h"
#include "kit/Node.h"
#include "match/Player.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quorv::Zindar::Tuning {
class BotData;
}
namespace Quorv::Zindar::BehaviourNodes {
class IsAtDestination;
class MoveToDestination;
} // namespace Quorv::Zindar::BehaviourNodes

namespace Quorv::Zindar::Players {

// A computer-driven participant: a behaviour tree evaluated once per frame
// while alive, and a blackboard.
class Bot : public Player {
public:
    static constexpr const char *IsLowHealthKey = "IsLowHealth";
    static constexpr const char *DestinationKey = "Destination";

    Bot(int index, std::string nickname, Game::Car *car, const Tuning::BotData *botData);
    ~Bot() override;
    // The match flow's bot maker (GameManager::Authored::makeBot).
    static std::unique_ptr<Player> Make(int index, std::string nickname, Game::Car *car,
                                        const Tuning::BotData *botData);

    void Spawn(int playerId, Game::Pawn *pawnTemplate, glm::vec3 position, glm::vec3 localEulerAngles) override;
    void Update() override;
    void Reset() override;

    // "Destination" becomes a random reachable point within `radius` of the pawn.
    void SetRandomDestination(float radius);

    const Tuning::BotData *Data() const { return _data; }
    GamedevKit::DataStructures::DynamicDictionary<std::string> *Blackboard() const { return _blackboard.get(); }
    // For tests and diagnostics: switch the tree off; the bot then only counts down its respawn.
    void SetThinking(bool thinking) { _thinking = thinking; }
    // The path the bot last planned, for the debug overlay; empty before any.
    const std::vector<glm::vec3> &PathCorners() const;

private:
    void ConstructBehaviourTree();

    std::unique_ptr<GamedevKit::BehaviourTree::Node> _rootNode;
    const Tuning::BotData *_data;
    std::unique_ptr<GamedevKit::DataStructures::DynamicDictionary<std::string>> _blackboard;
    // Used in two places of the tree; the tree refers to it.
    std::unique_ptr<BehaviourNodes::IsAtDestination> _isAtDestination;
    bool _thinking = true;
    const BehaviourNodes::MoveToDestination *_mover = nullptr; // inside the tree
};

} // namespace Quorv::Zindar::Players
