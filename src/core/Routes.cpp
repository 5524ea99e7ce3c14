/*
 * Searches depth first with one trail that grows and shrinks with the recursion, and builds a
 * route from it whenever it meets the goal.
 */
#include "core/Routes.h"

#include <algorithm>

namespace hg {
namespace {

struct Search {
    const RouteMap& map;
    TilePos goal;
    std::vector<TilePos> trail;
    std::vector<WayPath> routes;

    bool MayEnter(TilePos tile) const
    {
        return map.isWay.Or(tile, false) && std::ranges::count(trail, tile) < (map.isCrossing[tile] ? 2 : 1);
    }

    void Walk(TilePos step)
    {
        const TilePos tile = trail.back() + step;
        // The goal is let through unchecked because on a ring it already stands in the trail as
        // the start.
        if (routes.size() > kMostRoutes || (tile != goal && !MayEnter(tile)))
            return;
        trail.push_back(tile);
        if (tile == goal)
            routes.emplace_back(trail);
        else
            for (const TilePos next : kSides)
                if (map.isCrossing[tile] ? next == step : next + step != TilePos{})
                    Walk(next);
        trail.pop_back();
    }
};

} // namespace

std::vector<WayPath> FindRoutes(const RouteMap& map, TilePos start, TilePos goal)
{
    Search search{map, goal, {start}, {}};
    // For rings the search ends with the first direction that yields any, or the same ring would
    // also come up the other way round.
    for (const TilePos step : kSides)
        if (goal != start || search.routes.empty())
            search.Walk(step);
    std::ranges::stable_sort(search.routes, {}, &WayPath::GetTileCount);
    return search.routes;
}

} // namespace hg
