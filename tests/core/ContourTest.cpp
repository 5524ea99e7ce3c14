/*
 * Traces the outline of small sets of tiles and compares the pieces, in the order they are found,
 * with a written list. That order goes row by row over the points where tiles meet, so the
 * expected strings can be read like a drawing.
 */
#include "core/Contour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace hg {
namespace {

// Each piece as its kind's initial and its turns, from the top left.
std::string PiecesOf(const std::vector<TilePos>& tiles)
{
    std::string pieces;
    // The kind's number picks its letter from "CENI", so the enumerators must keep that order.
    for (const ContourPiece& piece : TraceContour([&](TilePos tile) { return std::ranges::count(tiles, tile) > 0; }))
        pieces += {"CENI"[static_cast<int>(piece.kind)], static_cast<char>('0' + piece.turns), ' '};
    return pieces;
}

TEST(Contour, TurnsEachPieceTowardsItsRegion)
{
    EXPECT_EQ(PiecesOf({{kMapColumns - 1, kMapRows - 1}}), "C0 C1 C3 C2 ");
    EXPECT_EQ(PiecesOf({{0, 0}, {1, 0}, {0, 1}, {1, 1}}), "C0 E0 C1 E3 I0 E1 C3 E2 C2 ");
    EXPECT_EQ(PiecesOf({{0, 0}, {0, 1}, {1, 1}}), "C0 C1 E3 N1 C1 C3 E2 C2 ");
    // Two tiles that touch only at a corner share one point, which yields two pieces: C0 for the
    // lower tile and C2 for the upper one.
    EXPECT_EQ(PiecesOf({{0, 0}, {1, 1}}), "C0 C1 C3 C0 C2 C1 C3 C2 ");
}

} // namespace
} // namespace hg
