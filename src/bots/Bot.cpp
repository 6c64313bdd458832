/*
 * Builds a bot's behaviour tree from its tuning and evaluates it from Update while the bot is
 * alive, has a pawn and is allowed to think. The nodes work together through the blackboard: one
 * refreshes the low-health flag, others choose the destination, and the driving node reads it.
 * Spawn supplies a first destination, and Reset takes the tree and blackboard down, after which
 * Update no longer evaluates anything.
 */
#include "bots/Bot.h"

#include "bots/ActivateSkill.h"
#include "bots/BotData.h"
#include "bots/CheckHealth.h"
#include "bots/IsAnyPawnInFront.h"
#include "bots/IsAtDestination.h"
#include "bots/MoveToDestination.h"
#include "bots/NodeReference.h"
#include "bots/SearchAnyPawn.h"
#include "bots/SetRandomDestination.h"
#include "combat/Pawn.h"
#include "kit/Fallback.h"
#include "kit/Invert.h"
#include "kit/Sequence.h"
#include "match/GameManager.h"
#include "match/LevelController.h"
#include "match/PlayArea.h"

namespace Quorv::Zindar::Players {

namespace BT = GamedevKit::BehaviourTree;
using namespace BehaviourNodes;

namespace {
const Tuning::BotData &DefaultBotData() {
    // Static because bots keep a pointer to it; a plain local would be gone when the function
    // returns.
    static const Tuning::BotData defaults;
    return defaults;
}
} // namespace

// A null botData becomes the shared defaults, so the tree can read its settings from _data without
// a check. Only the pointer is kept: an object passed in must stay alive while the bot uses it.
Bot::Bot(int index, std::string nickname, Game::Car *car, const Tuning::BotData *botData)
    : Player(index, std::move(nickname)), _data(botData ? botData : &DefaultBotData()),
      _blackboard(std::make_unique<GamedevKit::DataStructures::DynamicDictionary<std::string>>()) {
    SetCar(car);
    ConstructBehaviourTree();
}

// Defined here, where IsAtDestination is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
Bot::~Bot() = default;

std::unique_ptr<Player> Bot::Make(int index, std::string nickname, Game::Car *car, const Tuning::BotData *botData) {
    return std::make_unique<Bot>(index, std::move(nickname), car, botData);
}

const std::vector<glm::vec3> &Bot::PathCorners() const {
    static const std::vector<glm::vec3> kNone;
    return _mover ? _mover->Corners() : kNone;
}

void Bot::ConstructBehaviourTree() {
    // Made first, because both NodeReferences below take its raw pointer.
    _isAtDestination = std::make_unique<IsAtDestination>(this, _data->ArrivalThreshold());
    std::vector<std::unique_ptr<BT::Node>> chooseDestination;
    chooseDestination.push_back(std::make_unique<SearchAnyPawn>(this, _data->ReactionTime(), _data->DetectionRange()));
    {
        // On the way, the inverted check succeeds and the Fallback stops, keeping the current
        // destination. On arrival it fails, and a new random one is picked.
        std::vector<std::unique_ptr<BT::Node>> roam;
        roam.push_back(std::make_unique<BT::Invert>(std::make_unique<NodeReference>(_isAtDestination.get())));
        roam.push_back(std::make_unique<BehaviourNodes::SetRandomDestination>(this, _data->RandomRadius()));
        chooseDestination.push_back(std::make_unique<BT::Fallback>(std::move(roam)));
    }
    std::vector<std::unique_ptr<BT::Node>> useSkill;
    // Inverted so that an empty view ends the Fallback with success and no skill used; a pawn
    // ahead turns into a failure, which lets ActivateSkill run.
    useSkill.push_back(std::make_unique<BT::Invert>(
        std::make_unique<IsAnyPawnInFront>(this, _data->SkillDetectionRange(), _data->SkillDelay())));
    useSkill.push_back(std::make_unique<ActivateSkill>(this));
    std::vector<std::unique_ptr<BT::Node>> drive;
    // Success at the destination ends this Fallback, so the mover runs only while the bot still
    // has some way to go.
    drive.push_back(std::make_unique<NodeReference>(_isAtDestination.get()));
    auto mover = std::make_unique<MoveToDestination>(this, _data->DriftThreshold(), _data->DriftMaxDuration(),
                                                     _data->DriftCooldown(), _data->Drift(), _data->AimError(),
                                                     _data->AimErrorInterval());
    // Taken before the move below, which leaves the unique_ptr empty.
    _mover = mover.get();
    drive.push_back(std::move(mover));
    std::vector<std::unique_ptr<BT::Node>> root;
    // Health comes first so that the search after it decides between chasing and fleeing on a
    // fresh flag; driving comes last so that it follows the destination just chosen.
    root.push_back(std::make_unique<CheckHealth>(this, _data->LowHealthThreshold()));
    root.push_back(std::make_unique<BT::Fallback>(std::move(chooseDestination)));
    root.push_back(std::make_unique<BT::Fallback>(std::move(useSkill)));
    root.push_back(std::make_unique<BT::Fallback>(std::move(drive)));
    _rootNode = std::make_unique<BT::Sequence>(std::move(root));
}

void Bot::Spawn(int playerId, Game::Pawn *pawnTemplate, glm::vec3 position, glm::vec3 localEulerAngles) {
    // The base call comes first, since SetRandomDestination does nothing without a current pawn.
    Player::Spawn(playerId, pawnTemplate, position, localEulerAngles);
    if (_data) SetRandomDestination(_data->RandomRadius());
}

void Bot::Update() {
    Player::Update();
    if (CurrentState() != State::Alive || !_rootNode || !_thinking || !CurrentPawn()) return;
    _rootNode->Evaluate();
}

void Bot::Reset() {
    _data = nullptr;
    _blackboard.reset();
    // The tree goes before _isAtDestination, so no NodeReference outlives the node it points at.
    if (_rootNode) _rootNode->Clear();
    _rootNode.reset();
    if (_isAtDestination) _isAtDestination->Clear();
    _isAtDestination.reset();
    Player::Reset();
}

void Bot::SetRandomDestination(float radius) {
    Game::Pawn *pawn = CurrentPawn();
    Managers::GameManager *manager = Managers::GameManager::Instance();
    // If anything is missing, the destination already on the blackboard stays as it is.
    if (!pawn || !_blackboard || !manager || !manager->CurrentLevelController()) return;
    Game::PlayArea *area = manager->CurrentLevelController()->GetPlayArea();
    if (!area) return;
    _blackboard->Set(DestinationKey, area->GenerateRandomFromPoint(pawn->GetTransform()->Position(), radius));
}

} // namespace Quorv::Zindar::Players
