#pragma once

#include "bots/BotData.h"

#include <string>
#include <string_view>

namespace Zindar::Content {

// How well the computer plays, as authored records over the bots' tuning:
// difficulty.json holds one record per level ("easy", "normal", "hard") and
// newcomer.json the driver that stands in for a new player's hands. Each
// record holds only the bot members it changes; what it leaves out is
// bot.json's. Records change how the bots play (reactions, aim, what they
// notice, when they use a skill), never a rule of the match.
class DifficultyTuning {
public:
    enum class Level { Easy, Normal, Hard };
    // Who drives the user's pawn when it drives itself: the bots' own tree,
    // or the newcomer's record of it.
    enum class UserModel { Bot, Newcomer };

    static const char *Name(Level level);     // "easy"
    static const char *Name(UserModel model); // "newcomer"
    static bool TryParse(std::string_view text, Level &level);
    static bool TryParse(std::string_view text, UserModel &model);
    static const char *LevelNames() { return "easy, normal, hard"; }
    static const char *UserModelNames() { return "bot, newcomer"; }

    // `base` with the level's record of the file at `path` read over it. A
    // file or record that cannot be read is logged and `base` plays.
    static Quorv::Zindar::Tuning::BotData LoadLevel(const std::string &path, Level level,
                                                    const Quorv::Zindar::Tuning::BotData &base);
    // `base` with the newcomer's record of the file at `path` read over it.
    static Quorv::Zindar::Tuning::BotData LoadNewcomer(const std::string &path,
                                                       const Quorv::Zindar::Tuning::BotData &base);
};

} // namespace Zindar::Content
