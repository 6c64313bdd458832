#include "bots/Bot.h"

namespace Quorv::Zindar::Players {

Bot::Bot(int index, std::string nickname, Game::Car *car, const Tuning::BotData *botData)
    : Player(index, std::move(nickname)), _botData(botData) {
    SetCar(car);
}

} // namespace Quorv::Zindar::Players
