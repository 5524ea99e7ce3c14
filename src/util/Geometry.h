// Angles, circles and places on the screen.
#pragma once

#include "engine/Node.h"

namespace hg {

namespace Util {
// The direction in radians, anticlockwise from the x axis, from 0 up to 2 PI; 0 between equal points.
double GetAngle(Vec2 from, Vec2 to);
} // namespace Util

// The centre of a node's content, moved by (dx, dy), in the node's own space.
Vec2 CenterPos(const Node& node, double dx = 0, double dy = 0);
Vec2 CenterPos(const NodePtr& node, double dx = 0, double dy = 0);

// The point at that angle on a circle around the origin.
Vec2 CirleToRightangle(double degrees, double radius);
// Places a node there; with rotate, its top points away from the centre.
void CirleToRightanglePos(const NodePtr& node, double degrees, double radius, bool rotate = false);

// Keeps a node, or each child of one, at the same fraction of the visible screen as it has of the design canvas.
void Util_SetScreenPercentPos(const NodePtr& node);
void Util_SetAllPercentPos(const NodePtr& parent);

} // namespace hg
