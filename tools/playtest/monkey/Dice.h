// The monkey's own luck, apart from the game's.
#pragma once

#include "engine/Geometry.h"
#include "engine/Random.h"

#include <initializer_list>

namespace hg::Monkey {

// The order in which a call's arguments are worked out differs between compilers, so throw once a statement.
class Dice : public RandomStream {
public:
    using RandomStream::RandomStream;

    const auto& Pick(const auto& list) { return std::begin(list)[Int(0, int(std::size(list)) - 1)]; }

    template <class T>
    T OneOf(std::initializer_list<T> choices)
    {
        return Pick(choices);
    }

    // One entry of a list that is not empty, the likelier the heavier.
    const auto& PickWeighted(const auto& list, const auto& weightOf)
    {
        double total = 0;
        for (const auto& entry : list)
            total += weightOf(entry);
        double left = Real(0, total);
        for (const auto& entry : list)
            if ((left -= weightOf(entry)) < 0)
                return entry;
        return *std::begin(list);
    }

    Vec2 PointIn(Rect box) { return {Real(box.x, box.x + box.width), Real(box.y, box.y + box.height)}; }
};

} // namespace hg::Monkey
