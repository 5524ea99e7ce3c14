// All that the bot does to the game: touches, at a player's pace. Points are on the map.
#pragma once

#include "playtest/Driver.h"
#include "playtest/bot/Plan.h"

namespace hg::Bot {

// Each touch takes time, in which objects may go: hold no pointer to one across a call.
class Hands {
public:
    explicit Hands(Driver& game) : m_Game(game) {}

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    // False when no such button is shown.
    bool Press(std::string_view path);
    void Buy(const Purchase& purchase);
    // Taps through a story, a card or a lesson, accepts a free trial and declines every offer. False when none shows.
    bool ClearTheView();
    // Lets a moment pass.
    void Watch();

private:
    void Choose(TilePos tile, const std::string& button);
    void MoveHero(TilePos tile);
    void AnswerPopup();

    Driver& m_Game;
};

} // namespace hg::Bot
