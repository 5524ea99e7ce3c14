/*
 * Renders drawings by wrapping their markup in a small SVG document of its own and handing that to
 * librsvg. A drawing with a view box is rendered to exactly that box. For one without, the shapes
 * are measured first, then rendered with growing margins until the ink fits, and cropped.
 * PictureJobs only lists the work; the rendering happens when a job is run.
 */
#include "baker/picture/Render.h"

#include "baker/picture/Encode.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace hg::baker {
namespace {

// Room, in pixels, for what filters add to a group's shapes. It grows while the ink reaches its edge.
constexpr int kFirstMargin = 16;
// The margins tried are 16, 64, 256 and 1024.
constexpr int kLastMargin = 1024;
constexpr int kSmallCanvasArea = 400 * 400;
constexpr double kMeasuringSide = 1000;

// SVG sizes a filter's region by its shape, which cuts the outline off thin shapes. A small canvas can afford to
// filter all of itself instead.
constexpr const char* kWholeCanvas = R"(filterUnits="userSpaceOnUse" x="-4000" y="-4000" width="8000" height="8000")";
constexpr const char* kAroundShape = R"(x="-50%" y="-50%" width="200%" height="200%")";

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

Svg Open(const Drawing& drawing, const ViewBox& view, const char* filterRegion)
{
    std::string text = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">)", view.x, view.y,
                                   view.width, view.height);
    for (const std::string& filter : drawing.openFilters) {
        // Each filter comes without its opening "<filter ", so that a region can be put in here.
        // One with its own units keeps them, as XML forbids giving an attribute twice.
        const bool hasOwnUnits = filter.find("filterUnits=") != std::string::npos;
        text += fmt::format("<filter {}{}", hasOwnUnits ? "" : filterRegion, filter);
    }
    text += drawing.markup + "</svg>";
    g_autoptr(GError) error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
            g_object_unref);
    if (!svg)
        throw std::runtime_error(error->message);
    return svg;
}

Image RenderArea(const Drawing& drawing, const Box& area)
{
    constexpr double kPoint = kPixelsPerPoint;
    Image image(area);
    // The view box is in points and the viewport in pixels, which makes the scale: an area from
    // -32 that is 200 wide shows 100 points from -16.
    const ViewBox view{area.left / kPoint, area.top / kPoint, image.Width() / kPoint, image.Height() / kPoint};
    const Svg svg =
        Open(drawing, view, image.Width() * image.Height() <= kSmallCanvasArea ? kWholeCanvas : kAroundShape);
    // Not NewPen, which draws in the sheet's pixels: the view box already moves the area's corner
    // to the surface's origin.
    const Pen pen(cairo_create(image.Surface()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, 1.0 * image.Width(), 1.0 * image.Height()};
    g_autoptr(GError) error = nullptr;
    if (!rsvg_handle_render_document(svg.get(), pen.get(), &viewport, &error))
        throw std::runtime_error(error->message);
    return image;
}

// Where the shapes and their strokes lie; filters may draw further out.
Box MeasureShapes(const Drawing& drawing)
{
    // View box and viewport have the same size, so the measured rectangle comes out in points.
    const Svg svg = Open(drawing, {0, 0, kMeasuringSide, kMeasuringSide}, kAroundShape);
    const RsvgRectangle viewport{0, 0, kMeasuringSide, kMeasuringSide};
    RsvgRectangle ink{};
    g_autoptr(GError) error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(svg.get(), nullptr, &viewport, &ink, nullptr, &error))
        throw std::runtime_error(error->message);
    return BoxAround(ink.x, ink.y, ink.width, ink.height);
}

Image RenderGroup(const Drawing& drawing)
{
    const Box shapes = MeasureShapes(drawing);
    for (int margin = kFirstMargin; margin <= kLastMargin; margin *= 4) {
        const Image image = RenderArea(drawing, shapes.Grown(margin));
        // InkBounds includes a clear pixel around the ink. Ink that touches the image's edge
        // therefore gives a box that sticks out of the image, the union below differs from the
        // bounds, and the next margin is tried.
        const auto ink = image.InkBounds();
        if (!ink)
            throw std::runtime_error(drawing.name + " draws nothing");
        if (Union(*ink, image.Bounds()) == image.Bounds())
            return image.Cropped(*ink);
    }
    throw std::runtime_error(drawing.name + " has ink without end");
}

Bytes BakeDrawing(const Drawing& drawing)
{
    return drawing.name.ends_with(".jpg") ? EncodeJpeg(Render(drawing)) : EncodePng(Render(drawing));
}

} // namespace

Image Render(const Drawing& drawing)
{
    if (const auto& box = drawing.viewBox)
        return RenderArea(drawing, BoxAround(box->x, box->y, box->width, box->height));
    return RenderGroup(drawing);
}

std::vector<Job> PictureJobs(Sheets& sheets, const fs::path& file)
{
    std::vector<Job> jobs;
    // The job outlives this loop, so its function holds a copy of the drawing.
    for (const Drawing& drawing : sheets.Drawings(file))
        jobs.push_back({drawing.place,
                        {(file.parent_path() / drawing.name).generic_string()},
                        fmt::format("{}{}{}", drawing.name, drawing.markup, fmt::join(drawing.openFilters, "")),
                        [drawing] { return std::vector{BakeDrawing(drawing)}; }});
    return jobs;
}

} // namespace hg::baker
