/*
 * Holds the longer box, transform and colour calculations. Affine::Of builds the transforms, and
 * Inverse leads back through them.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace hg {

Rect Rect::Intersection(const Rect& other) const
{
    const double left = std::max(x, other.x);
    const double bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.0, std::min(Right(), other.Right()) - left),
            std::max(0.0, std::min(Top(), other.Top()) - bottom)};
}

Affine Affine::Of(Vec2 position, double degrees, Vec2 scale, Vec2 pivot)
{
    // FromAngle runs anticlockwise, hence the minus: 90 degrees takes (1, 0) to (0, -1).
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(-degrees);
    Affine result{turn.x * scale.x, turn.y * scale.x, -turn.y * scale.y, turn.x * scale.y};
    // The offsets are still zero here, so Apply only scales and turns the pivot.
    const Vec2 origin = position - result.Apply(pivot);
    result.tx = origin.x;
    result.ty = origin.y;
    return result;
}

Rect Affine::Apply(const Rect& box) const
{
    // Absolute values keep the size positive under turns and flips: a 4 by 2 box turned by 90
    // degrees becomes 2 by 4.
    const Size size{std::abs(a * box.width) + std::abs(c * box.height),
                    std::abs(b * box.width) + std::abs(d * box.height)};
    return Rect::Around(Apply(box.Center()), size);
}

Affine Affine::Inverse() const
{
    constexpr double kFarAway = 1e9;
    const double determinant = a * d - b * c;
    if (determinant == 0)
        return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

Color Lerp(Color from, Color to, double share)
{
    const auto mix = [share](int a, int b) {
        // A share outside 0 to 1 can overshoot: from 200 to 250 at 1.5 is 275, held at 255.
        return std::clamp(static_cast<int>(std::lround(Lerp(a, b, share))), 0, 255);
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

} // namespace hg
