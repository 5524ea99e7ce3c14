/*
 * Draws every picture of one sheet onto a single page and returns it as a PNG. Preview finds the
 * sources' folder, renders the drawings in parallel, puts a joint figure of the groups in front,
 * and then lays out and draws the cells. Arrange must run before DrawCell, as it fills in the
 * positions that drawing reads.
 */
#include "baker/Preview.h"

#include "baker/Parallel.h"
#include "baker/picture/Encode.h"
#include "baker/picture/Render.h"

#include <fmt/format.h>

namespace hg::baker {
namespace {

constexpr int kPageWidth = 1500;
constexpr int kLargestCell = 700;
constexpr int kGap = 14;
constexpr int kLabelHeight = 18;
constexpr int kLabelLetterWidth = 7;

struct Cell {
    std::string name;
    bool isGroup = false;
    Image image;
    int x = 0;
    int y = 0;

    // Large pictures shrink until their longer side is 700, and small ones are never enlarged:
    // 1400 by 700 gives 0.5, while 300 by 200 stays at 1.
    double Scale() const { return std::min(1.0, 1.0 * kLargestCell / std::max(image.Width(), image.Height())); }
    std::string Label() const
    {
        return fmt::format("{} {}x{}", name, image.Width() / kPixelsPerPoint, image.Height() / kPixelsPerPoint);
    }
};

// The nearest folder upwards that has the common sheet wins. A root has no relative part, which
// ends the loop; its parent is itself, so the walk would otherwise never stop.
fs::path FindSources(const fs::path& sheet)
{
    for (fs::path folder = sheet.parent_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (fs::exists(folder / kCommonSheet))
            return folder;
    throw SourceError(sheet.string(), fmt::format("no folder above it has {}", kCommonSheet));
}

std::vector<Cell> RenderCells(const std::vector<Drawing>& drawings)
{
    std::vector<Cell> cells(drawings.size());
    std::vector<std::string> errors(drawings.size());
    // Exceptions are caught here because a step must not throw. Each step writes only to its own
    // index, so the vectors need no lock, and all workers have been joined when the call returns.
    ForEachIndex(drawings.size(), [&](size_t index) {
        const Drawing& drawing = drawings[index];
        try {
            cells[index] = {drawing.name, !drawing.viewBox, Render(drawing)};
        } catch (const std::exception& error) {
            errors[index] = Blame(drawing.place, error);
        }
    });
    // The error reported is the first in the sheet's order, whichever thread failed first.
    for (const std::string& error : errors)
        if (!error.empty())
            throw std::runtime_error(error);
    return cells;
}

std::optional<Cell> AssembleFigure(const std::vector<Cell>& cells)
{
    std::optional<Box> bounds;
    // The first group's own bounds seed the union. Starting from an empty box at the origin would
    // stretch the figure to reach that point.
    for (const Cell& cell : cells)
        if (cell.isGroup)
            bounds = Union(bounds.value_or(cell.image.Bounds()), cell.image.Bounds());
    if (!bounds)
        return std::nullopt;
    Cell figure{"all groups", false, Image(*bounds)};
    for (const Cell& cell : cells)
        if (cell.isGroup)
            figure.image.Paste(cell.image);
    return figure;
}

// Places the cells in rows and returns the page's height.
int Arrange(std::vector<Cell>& cells)
{
    int x = kGap;
    int top = kGap;
    int bottom = kGap;
    for (Cell& cell : cells) {
        const int width = std::max<int>(cell.image.Width() * cell.Scale(), kLabelLetterWidth * cell.Label().size());
        // Two cells 700 wide start at 14 and 728, and the second ends at 1428. The next would
        // start at 1442, so a third of that width opens a new row. The gap below a row is already
        // part of bottom.
        if (x + width > kPageWidth) {
            x = kGap;
            top = bottom;
        }
        cell.x = x;
        cell.y = top;
        x += width + kGap;
        bottom = std::max<int>(bottom, top + kLabelHeight + cell.image.Height() * cell.Scale() + kGap);
    }
    return bottom;
}

void DrawCell(const Image& page, const Cell& cell)
{
    const Pen owner = page.NewPen();
    cairo_t* pen = owner.get();
    cairo_translate(pen, cell.x, cell.y + kLabelHeight);
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_set_font_size(pen, 12);
    cairo_move_to(pen, 0, -5);
    cairo_show_text(pen, cell.Label().c_str());

    // Scaling starts only after the label is written, so text keeps its size and the rectangle can
    // be given in the image's own pixels.
    cairo_scale(pen, cell.Scale(), cell.Scale());
    cairo_rectangle(pen, 0, 0, cell.image.Width(), cell.image.Height());
    cairo_set_source_rgb(pen, 0.50, 0.62, 0.52);
    cairo_fill(pen);
    cairo_set_source_surface(pen, cell.image.Surface(), 0, 0);
    cairo_paint(pen);
}

} // namespace

Bytes Preview(const fs::path& sheet)
{
    // An absolute path without links or dots lets FindSources climb to the root and makes the
    // relative name below match the sheet's place under the folder.
    const fs::path file = fs::weakly_canonical(fs::absolute(sheet));
    const fs::path sources = FindSources(file);
    std::vector<Cell> cells = RenderCells(Sheets(sources).Drawings(file.lexically_relative(sources)));
    if (const auto figure = AssembleFigure(cells))
        cells.insert(cells.begin(), *figure);

    Image page({0, 0, kPageWidth, Arrange(cells)});
    const Pen ground = page.NewPen();
    cairo_set_source_rgb(ground.get(), 0.40, 0.51, 0.45);
    cairo_paint(ground.get());
    for (const Cell& cell : cells)
        DrawCell(page, cell);
    return EncodePng(page);
}

} // namespace hg::baker
