// Chooses what the monkey does next. A move is a few lines of a playtest script.
#pragma once

#include "playtest/monkey/Dice.h"
#include "playtest/monkey/Sight.h"

#include <map>
#include <span>

namespace hg::Monkey {

using Move = std::vector<std::string>;

Move TapAt(Vec2 point);

class Moves {
public:
    Moves(std::uint64_t seed, bool mayCheat) : m_Dice(seed), m_MayCheat(mayCheat), m_LikesBattles(m_Dice.Chance(0.7)) {}

    // An act, and the moment that passes after it.
    Move Next();

private:
    struct Habit {
        double weight;
        // Empty when there is no occasion for it.
        Move (Moves::*make)();
    };
    std::span<const Habit> Habits() const;

    Move TapButton();
    Move TapMapMenu();
    Move TapCoveredButton();
    Move TapTwiceInOneFrame();
    Move HoldThroughBackKey();
    Move TapAnywhere();
    Move DragAnywhere();
    Move TurnWheel();
    Move PressBack();
    Move Cheat();
    Move Type();
    Move Linger();
    Move JumpClock();
    Move EnterLevel();
    Move GoDeeper();

    Move ResumeBattle();
    Move TapFreeTile();
    Move TapObject();
    Move Feed();
    Move SwipeTower();
    Move LetTheBotPlay();

    Move AnswerPayRequest();
    Move HostSpeaksUnasked();

    // Of those that are exposed, it prefers what it has tapped least.
    Move TapOneOf(std::vector<Target> targets);

    Dice m_Dice;
    bool m_MayCheat;
    // Otherwise it browses the menus, and treats a battle as one more.
    bool m_LikesBattles;
    std::map<std::string, int> m_Taps;
    std::size_t m_HostCallsRead = 0;
    std::string m_LastPayCode;
};

} // namespace hg::Monkey
