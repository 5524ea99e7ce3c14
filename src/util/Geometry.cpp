/*
 * Computes directions, points on a circle and node positions, and stretches a layout from the
 * design canvas to the visible screen.
 */
#include "util/Geometry.h"

#include "Enum.h"
#include "Globals.h"

#include <algorithm>

namespace hg {

double Util::GetAngle(Vec2 from, Vec2 to)
{
    const Vec2 way = to - from;
    if (way.Length() == 0)
        return 0;
    // Rounding may push the ratio just past 1, where asin gives NaN, hence the clamp. The arcsine
    // covers only the right half: (-1, 0) has rise 0 and returns PI, while (0, -1) has rise -PI/2
    // and returns 3 PI/2.
    const double rise = std::asin(std::clamp(way.y / way.Length(), -1.0, 1.0));
    if (way.x < 0)
        return PI - rise;
    return way.y < 0 ? 2 * PI + rise : rise;
}

Vec2 CenterPos(const Node& node, double dx, double dy)
{
    return node.Center() + Vec2{dx, dy};
}

Vec2 CenterPos(const NodePtr& node, double dx, double dy)
{
    return CenterPos(*node, dx, dy);
}

Vec2 CirleToRightangle(double degrees, double radius)
{
    return Vec2::FromAngle(degrees) * radius;
}

void CirleToRightanglePos(const NodePtr& node, double degrees, double radius, bool rotate)
{
    node->SetPosition(CirleToRightangle(degrees, radius));
    if (rotate)
        node->SetRotation(90 - degrees);
}

void Util_SetScreenPercentPos(const NodePtr& node)
{
    const NodePtr parent = node->Parent();
    if (!parent)
        return;
    const Vec2 margin = g_vSize.Center() - g_DesignSize.Center();
    const Vec2 onCanvas = parent->ToScreen(node->Position()) - margin;
    // If the canvas is 1000 wide and the screen 1200, x 250 becomes 300. The result starts from
    // the present position, so a second call would move the node again.
    node->SetPosition(parent->FromScreen(
        {onCanvas.x / g_DesignSize.width * g_vSize.width, onCanvas.y / g_DesignSize.height * g_vSize.height}));
}

void Util_SetAllPercentPos(const NodePtr& parent)
{
    for (const NodePtr& child : parent->Children())
        Util_SetScreenPercentPos(child);
}

} // namespace hg
