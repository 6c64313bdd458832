/*
 * Turns a bot model's decisions into keyboard holds, one frame at a time. A private bot runs the
 * steering copy of the model on the pawn; Decide reads the input it leaves there, clears it and
 * picks the WASD hold whose direction lies closest. Skill use comes from a separate node built
 * with the model's own range and delay. The last pawn and the tap state carry over between calls.
 */
#include "support/ModelKeys.h"

#include "bots/Bot.h"
#include "bots/IsAnyPawnInFront.h"
#include "combat/Movement.h"
#include "combat/Pawn.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/input/Key.h"
#include "engine/input/MatchControls.h"
#include "skills/Skill.h"
#include "skills/SkillManager.h"

#include <glm/geometric.hpp>

#include <array>

namespace Zindar::Testing {

namespace {

Quorv::Zindar::Tuning::BotData WithoutSkills(const Quorv::Zindar::Tuning::BotData &model) {
    Quorv::Zindar::Tuning::BotData::Values values = model.AllValues();
    values.skillDetectionRange = 0.0f; // the tree's own skill use never fires
    return Quorv::Zindar::Tuning::BotData(values);
}

// Where a hold of WASD keys moves the car, read through the game's own controls.
glm::vec2 MoveOf(const ModelKeys::Keys &keys, float cameraYaw) {
    // A throwaway input state goes through MatchControls, so the direction turns with the camera
    // yaw just as real keys would.
    Engine::InputState state;
    state.SetKeyInternal(Engine::Key::W, keys.w);
    state.SetKeyInternal(Engine::Key::A, keys.a);
    state.SetKeyInternal(Engine::Key::S, keys.s);
    state.SetKeyInternal(Engine::Key::D, keys.d);
    return Engine::MatchControls::Read(state, cameraYaw).move;
}

} // namespace

ModelKeys::ModelKeys(const Quorv::Zindar::Tuning::BotData &model) : _model(model), _steering(WithoutSkills(model)) {}

ModelKeys::~ModelKeys() = default;

ModelKeys::Keys ModelKeys::Decide(Quorv::Zindar::Game::Pawn *pawn, float cameraYaw) {
    Keys keys;
    if (!pawn) {
        _lastPawn = nullptr;
        return keys;
    }
    // Built on the first call that has a pawn. The bot is given the address of _steering and the
    // node that of the bot, so neither can be replaced on its own.
    if (!_driver) {
        _driver = std::make_unique<Quorv::Zindar::Players::Bot>(0, "keys", nullptr, &_steering);
        _ahead = std::make_unique<Quorv::Zindar::BehaviourNodes::IsAnyPawnInFront>(
            _driver.get(), _model.SkillDetectionRange(), _model.SkillDelay());
    }
    _driver->SetCurrentPawn(pawn);
    if (pawn != _lastPawn) {
        // a new life: a fresh random destination, as a bot's spawn gives
        _lastPawn = pawn;
        _driver->SetRandomDestination(_steering.RandomRadius());
    }
    // the tree steers the pawn itself; its steering is read off and taken back, the keys give it
    _driver->Update();
    const glm::vec2 wanted = pawn->GetMovement().Input();
    pawn->GetMovement().SetInput(glm::vec2(0.0f));
    if (glm::length(wanted) > 0.2f) {
        static constexpr std::array<std::array<bool, 4>, 8> kHolds{{
            {true, false, false, false},
            {true, true, false, false},
            {false, true, false, false},
            {false, true, true, false},
            {false, false, true, false},
            {false, false, true, true},
            {false, false, false, true},
            {true, false, false, true},
        }};
        // A cosine is at least -1, so -2 loses to every hold that moves. For a wanted (0.6, 0.8),
        // a hold giving (0, 1) scores 0.8 and one giving (0.71, 0.71) scores 0.99 and wins; on a
        // tie the earlier hold stays.
        float best = -2.0f;
        for (const auto &hold : kHolds) {
            Keys candidate;
            candidate.w = hold[0];
            candidate.a = hold[1];
            candidate.s = hold[2];
            candidate.d = hold[3];
            const glm::vec2 move = MoveOf(candidate, cameraYaw);
            const float along =
                glm::length(move) > 0.0f ? glm::dot(glm::normalize(move), glm::normalize(wanted)) : -2.0f;
            if (along > best) {
                best = along;
                keys = candidate;
            }
        }
    }
    const bool wantsSkill = _ahead->Evaluate() == Quorv::Zindar::BehaviourNodes::IsAnyPawnInFront::State::Success;
    // While the wish lasts, taps fall on every other frame: down, up, down makes two taps in three
    // frames.
    if (wantsSkill && !_tapped) {
        const Quorv::Zindar::Skills::Skill *picked = pawn->SkillManager().CurrentSkill();
        const bool held = picked && !picked->GetGameObject()->IsDestroyed();
        keys.e = held;
        keys.space = !held;
        ++_taps;
    }
    _tapped = keys.space || keys.e;
    return keys;
}

} // namespace Zindar::Testing
