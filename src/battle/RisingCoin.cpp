/*
 * Sums up won money in a coin: a coin on the map that still stands near the place takes the new
 * amount, and otherwise a fresh one is created and set in motion.
 */
#include "battle/RisingCoin.h"

#include "util/Widgets.h"

namespace hg {
namespace {

constexpr Vec2 kCoinOffset{-35, 0};
constexpr int kCoinZ = 10001; // in front of the puff in which its monster vanishes
constexpr Size kCrowdedArea{140, 76};

class Coin : public Node {
public:
    explicit Coin(Vec2 place) : m_Place(place) {}

    bool StandsNear(Vec2 place) const
    {
        // The position must still equal the starting place, so a coin that has begun to move takes
        // no more money.
        return Position() == m_Place && Rect::Around(m_Place, kCrowdedArea).Contains(place);
    }

    void Raise(double amount)
    {
        // The sum keeps its fractions and only the shown number is cut: two wins of 0.5 show 0,
        // then 1.
        m_Sum += amount;
        RemoveChildren();
        Add(Util::GetMoneyNode(ESaveNumType::Normal, static_cast<std::int64_t>(m_Sum)));
    }

private:
    Vec2 m_Place;
    double m_Sum = 0;
};

Ptr<Coin> CoinFor(Node& map, Vec2 place)
{
    for (const NodePtr& child : map.Children())
        if (auto coin = As<Coin>(child); coin && coin->StandsNear(place))
            return coin;
    auto coin = map.AddAt(std::make_shared<Coin>(place), place, kCoinZ);
    Util_RunMoneyAction(coin);
    return coin;
}

} // namespace

void ShowRisingCoin(Node& map, double amount, Vec2 where)
{
    CoinFor(map, where + kCoinOffset)->Raise(amount);
}

} // namespace hg
