/*
 * Turns the one symbol of a sheet into an SVG text that stands alone, then draws every PNG from
 * that same text, so that all sizes show the same picture. A wrong sheet or a failed drawing
 * throws and ends the work before the scalable icon is written.
 */
#include "baker/Icons.h"

#include "baker/picture/Drawing.h"
#include "baker/picture/Encode.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace hg::baker {
namespace {

// Any size may be asked of a scalable icon, so filters take their room from the shape and not the whole canvas.
constexpr const char* kFilterRegion = R"(x="-50%" y="-50%" width="200%" height="200%")";

std::string StandaloneSvg(const Drawing& symbol)
{
    // The caller must have checked that there is a view box.
    const ViewBox& box = *symbol.viewBox;
    std::string text = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">)", box.x, box.y,
                                   box.width, box.height);
    // Each text continues an opened filter tag, so attributes can be put in front of it, and it
    // must bring its own leading space. The added region gives a shape 40 wide 20 more on either
    // side. A filter that names its filterUnits keeps its own region.
    for (const std::string& filter : symbol.openFilters)
        text +=
            fmt::format("<filter {}{}", filter.find("filterUnits=") == std::string::npos ? kFilterRegion : "", filter);
    return text + symbol.markup + "</svg>\n";
}

Image RenderSquare(const std::string& svg, int side)
{
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle)
        throw std::runtime_error(error->message);
    Image image({0, 0, side, side});
    // A view box that is not square is fitted in and centred: 100 by 50 at side 64 covers 64 by
    // 32.
    const RsvgRectangle viewport{0, 0, 1.0 * side, 1.0 * side};
    if (!rsvg_handle_render_document(handle.get(), image.NewPen().get(), &viewport, &error))
        throw std::runtime_error(error->message);
    return image;
}

} // namespace

void BakeIcons(const fs::path& sources, const fs::path& sheet, const std::string& name, const fs::path& target)
{
    const std::vector<Drawing> drawings = Sheets(sources).Drawings(sheet);
    // Checked before anything is written, and StandaloneSvg relies on the view box.
    if (drawings.size() != 1 || !drawings[0].viewBox)
        throw SourceError(sheet.string(), "an icon's sheet holds one symbol and nothing else");
    const std::string svg = StandaloneSvg(drawings[0]);
    const fs::path theme = target / "hicolor";
    // Side 48 goes to 48x48/apps.
    for (const int side : kIconSides)
        WriteFile(theme / fmt::format("{0}x{0}/apps", side) / (name + ".png"), EncodePng(RenderSquare(svg, side)));
    // Last, as the build takes it to stand for them all.
    WriteFile(theme / "scalable/apps" / (name + ".svg"), svg);
}

} // namespace hg::baker
