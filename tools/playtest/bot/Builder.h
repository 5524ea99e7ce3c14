// Decides what the bot's money goes to: new towers, upgrades, money boxes and the hero's moves.
#pragma once

#include "playtest/bot/Aims.h"
#include "playtest/bot/Defence.h"

#include <deque>

namespace hg::Bot {

class Builder {
public:
    Builder(const Plan& plan, const Aims& aims);

    // Looks the map over again if it has changed.
    void Survey();
    double Pressure() const;
    // Nothing while saving up is better. The caller is taken to buy it.
    std::optional<Purchase> TakeNext();
    // A bomb that would catch whatever is at that point.
    std::optional<Purchase> BombNear(Vec2 point) const;

private:
    void AddMarks();
    void ListBuilds(const std::string& type);
    void ListUpgrades();
    void ListHeroMoves();
    void Consider(Purchase purchase, const Post& post, std::optional<std::size_t> replaced);
    std::optional<Purchase> NextOfOpening();
    std::optional<Purchase> Investment() const;
    std::optional<Purchase> BestBuy() const;

    const Plan& m_Plan;
    const Aims& m_Aims;
    std::deque<Purchase> m_Opening;
    std::vector<int> m_Surveyed;
    Threats m_Threats;
    std::optional<Defence> m_Defence;
    std::vector<Purchase> m_Choices;
    int m_HeroMoves = 0;
};

std::vector<TilePos> FreeTiles();

} // namespace hg::Bot
