// The one shape that the renderer draws. From here on lengths are the window's pixels, y downwards.
#pragma once

#include "engine/Renderer.h"

#include <algorithm>

namespace hg {

struct Texture;

// The right and bottom edges lie just outside it.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static PixelBox Around(const Rect& box)
    {
        return {Whole(std::floor(box.x)), Whole(std::floor(box.y)), Whole(std::ceil(box.Right())),
                Whole(std::ceil(box.Top()))};
    }
    static PixelBox Nearest(const Rect& box)
    {
        return {Whole(box.x + 0.5), Whole(box.y + 0.5), Whole(box.Right() + 0.5), Whole(box.Top() + 0.5)};
    }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    PixelBox Intersection(const PixelBox& other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool operator==(const PixelBox&) const = default;

private:
    // Written so that what is not a number gives an empty box.
    static int Whole(double value)
    {
        constexpr double kFarAway = 1 << 20;
        return int(value > -kFarAway ? std::min(value, kFarAway) : -kFarAway);
    }
};

struct Quad {
    // Null for a plain colour.
    const Texture* texture = nullptr;
    // What it shows of the texture, in shares of the texture's size from the top left.
    Rect part;
    // Takes the unit square, whose origin is the part's top left, to the window.
    Affine place;
    Color color;
    Blend blend = Blend::Normal;
    // Nothing of it shows outside this box.
    PixelBox clip;

    PixelBox Bounds() const { return PixelBox::Around(place.Apply(Rect{0, 0, 1, 1})); }
    bool IsUpright() const { return place.b == 0 && place.c == 0; }
};

} // namespace hg
