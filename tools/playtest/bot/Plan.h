// Who plays, and the advice that steers the bot in one level. docs/bot.md describes both.
#pragma once

#include "core/Enums.h"
#include "engine/TileMap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hg::Bot {

enum class EPlayer { Good, Idle, Naive, Hoarder, Thorough, Heedless, Clumsy };

const char* NameOf(EPlayer player);
// Throws PlaytestError for an unknown name.
EPlayer PlayerNamed(const std::string& name);

struct Purchase {
    enum class Kind { Build, Upgrade, MoveHero };

    Kind kind = Kind::Build;
    std::string type;
    TilePos tile;
    int price = 0;
    double worth = 0; // for each coin
};

struct Plan {
    EPlayer player = EPlayer::Good;
    std::vector<Purchase> opening;
    std::vector<std::string> prefer;
    std::vector<std::string> avoid;
    std::vector<std::string> breakFirst;
    int moneyBoxes = 3;
    int thriftWave = 1;
    double boldness = 1;
    std::uint64_t prejudice = 0; // seeds the clumsy player's wrong opinions

    // The level's file under tests/plans; a level without one gets the defaults. Throws ConfigError.
    static Plan Load(int levelId, EDupType mode, EPlayer player);
};

} // namespace hg::Bot
