/*
 * Keeps pixels together with the place they take up in a shared coordinate system. Pens are
 * shifted by the image's origin, so Paste, Cropped and InkBounds work in shared coordinates and
 * pictures line up without further sums.
 */
#include "baker/picture/Image.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace hg::baker {
namespace {

constexpr int kLargestSide = 16384;

} // namespace

Box Union(const Box& a, const Box& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Takes points and returns pixels, rounded outwards to whole points. An x of -0.5 with a width of
// 2 covers -1 to 2 points, so nothing is cut off.
Box BoxAround(double x, double y, double width, double height)
{
    const auto down = [](double points) { return static_cast<int>(std::floor(points)) * kPixelsPerPoint; };
    const auto up = [](double points) { return static_cast<int>(std::ceil(points)) * kPixelsPerPoint; };
    return {down(x), down(y), up(x + width), up(y + height)};
}

Image::Image(const Box& bounds) : m_Bounds(bounds)
{
    if (std::min(Width(), Height()) <= 0 || std::max(Width(), Height()) > kLargestSide)
        throw std::runtime_error(fmt::format("a picture cannot be {} by {} pixels", Width(), Height()));
    // The surface starts out fully transparent and is shared by copies of the image.
    m_Surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width(), Height()), cairo_surface_destroy);
}

std::span<const uint32_t> Image::Pixels() const
{
    // Cairo may hold back drawing, so it is flushed before the memory is read. Rows of this format
    // have no padding, so the pixels form one unbroken run, valid as long as the surface lives.
    cairo_surface_flush(Surface());
    return {reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(Surface())),
            static_cast<size_t>(Width() * Height())};
}

Pen Image::NewPen() const
{
    Pen pen(cairo_create(Surface()), cairo_destroy);
    cairo_translate(pen.get(), -m_Bounds.left, -m_Bounds.top);
    return pen;
}

void Image::Paste(const Image& other)
{
    const Pen pen = NewPen();
    cairo_set_source_surface(pen.get(), other.Surface(), other.m_Bounds.left, other.m_Bounds.top);
    cairo_paint(pen.get());
}

Image Image::Cropped(const Box& bounds) const
{
    // Parts of the new bounds that lie outside this image stay clear.
    Image part(bounds);
    part.Paste(*this);
    return part;
}

Image Image::MovedTo(int left, int top) const
{
    // Only the bounds change. Both images share the pixels, so drawing on one shows in the other.
    Image moved = *this;
    moved.m_Bounds = {left, top, left + Width(), top + Height()};
    return moved;
}

std::optional<Box> Image::InkBounds() const
{
    const uint32_t* pixel = Pixels().data();
    std::optional<Box> ink;
    // Rows are walked in memory order, so the pointer keeps step with x and y. A pixel counts as
    // ink unless it is entirely 0.
    for (int y = m_Bounds.top; y < m_Bounds.bottom; ++y)
        for (int x = m_Bounds.left; x < m_Bounds.right; ++x)
            if (const Box dot{x, y, x + 1, y + 1}; *pixel++ != 0)
                ink = Union(ink.value_or(dot), dot);
    if (!ink)
        return std::nullopt;
    const Box box = ink->Grown(1);
    constexpr double kPoint = kPixelsPerPoint;
    return BoxAround(box.left / kPoint, box.top / kPoint, (box.right - box.left) / kPoint,
                     (box.bottom - box.top) / kPoint);
}

} // namespace hg::baker
