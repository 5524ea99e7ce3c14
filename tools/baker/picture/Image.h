// A rectangle of pixels that knows where it lies in its sheet.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace hg::baker {

constexpr int kPixelsPerPoint = 2;

// In pixels, y downwards; right and bottom lie just outside.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Box&) const = default;
    Box Grown(int margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
};

Box Union(const Box& a, const Box& b);
// The least box of whole points around a rectangle that is given in points.
Box BoxAround(double x, double y, double width, double height);

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Copies share their pixels.
class Image {
public:
    Image() = default;
    explicit Image(const Box& bounds);

    const Box& Bounds() const { return m_Bounds; }
    int Width() const { return m_Bounds.right - m_Bounds.left; }
    int Height() const { return m_Bounds.bottom - m_Bounds.top; }
    cairo_surface_t* Surface() const { return m_Surface.get(); }
    // Premultiplied ARGB, row by row.
    std::span<const uint32_t> Pixels() const;

    // Draws in the sheet's pixels.
    Pen NewPen() const;
    void Paste(const Image& other);
    Image Cropped(const Box& bounds) const;
    Image MovedTo(int left, int top) const;
    // The whole points that hold all ink and a clear pixel around it; nothing for an empty image.
    std::optional<Box> InkBounds() const;

private:
    Box m_Bounds;
    std::shared_ptr<cairo_surface_t> m_Surface;
};

} // namespace hg::baker
