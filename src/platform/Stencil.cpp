/*
 * Finds where a stencil lets its content show and returns that as boxes. The shapes are sampled
 * into a grid of alphas, each row is split into runs of one openness, and runs that repeat from
 * row to row grow into taller boxes. The cache compares a new stencil with those it holds and
 * traces only when none matches.
 */
#include "platform/Stencil.h"

#include "platform/Textures.h"

#include <span>
#include <tuple>

namespace hg {
namespace {

// Between these two a pixel is half open, which softens the edge.
constexpr int kShutBelow = 80;
constexpr int kOpenFrom = 176;

// Three levels keep the runs long and the boxes few: 79 gives 0, 80 to 175 give 128, and 176 gives
// 255.
int Openness(int alpha)
{
    return alpha < kShutBelow ? 0 : alpha < kOpenFrom ? 128 : 255;
}

// The share is a place within the shape, from 0 up to but not including 1 each way. Outside that
// there is no alpha.
int AlphaAt(const Quad& shape, Vec2 share)
{
    if (share.x < 0 || share.x >= 1 || share.y < 0 || share.y >= 1)
        return 0;
    if (!shape.texture)
        return shape.color.a;
    const Bitmap& bitmap = shape.texture->pixels;
    // The part is in fractions of the bitmap. With a part that starts at 0.5 and is 0.5 wide, a
    // share of 0.5 falls on column 48 of 64. The clamp keeps rounding from stepping past the last
    // texel.
    const int x = std::clamp(int((shape.part.x + share.x * shape.part.width) * bitmap.width), 0, bitmap.width - 1);
    const int y = std::clamp(int((shape.part.y + share.y * shape.part.height) * bitmap.height), 0, bitmap.height - 1);
    return bitmap.At(x, y).a * shape.color.a / 255;
}

// How opaque the stencil is in each pixel of its bounds.
class Coverage {
public:
    explicit Coverage(PixelBox bounds) : m_Bounds(bounds), m_Alpha(size_t(bounds.Width()) * bounds.Height()) {}

    // Takes y in the output's pixels, not counted from the top of the bounds, so y must lie within
    // them.
    std::span<uint8_t> Row(int y)
    {
        return std::span(m_Alpha).subspan(size_t(y - m_Bounds.top) * m_Bounds.Width(), m_Bounds.Width());
    }

    void Cover(const Quad& shape)
    {
        // Cutting to the bounds keeps the indexes below inside the row.
        const PixelBox box = shape.Bounds().Intersection(shape.clip).Intersection(m_Bounds);
        const Affine toShare = shape.place.Inverse();
        for (int y = box.top; y < box.bottom; ++y) {
            const auto row = Row(y);
            for (int x = box.left; x < box.right; ++x) {
                uint8_t& alpha = row[x - m_Bounds.left];
                // The strongest shape wins, so overlaps do not add up and the order of the shapes
                // does not matter. Pixels are sampled at their centres, hence the halves.
                alpha = std::max<int>(alpha, AlphaAt(shape, toShare.Apply(Vec2{x + 0.5, y + 0.5})));
            }
        }
    }

private:
    PixelBox m_Bounds;
    std::vector<uint8_t> m_Alpha;
};

// Joins runs of pixels, given row by row, into as tall boxes as they make.
class Tracer {
public:
    // A run extends a box only if its sides and alpha equal those of a run in the row above. Boxes
    // are held by index, since adding one may move the others.
    void AddRun(int y, int left, int right, int alpha)
    {
        const auto above = std::ranges::find_if(m_RowAbove, [&](size_t index) {
            const Opening& opening = m_Openings[index];
            return opening.box.left == left && opening.box.right == right && opening.alpha == alpha;
        });
        m_Row.push_back(above == m_RowAbove.end() ? m_Openings.size() : *above);
        if (above == m_RowAbove.end())
            m_Openings.push_back({{left, y, right, y + 1}, alpha});
        else
            ++m_Openings[*above].box.bottom;
    }

    // Needed after each row, even one without runs. Otherwise a box could grow across the gap, as
    // only its bottom is moved by one.
    void EndRow()
    {
        m_RowAbove.swap(m_Row);
        m_Row.clear();
    }

    std::vector<Opening> Take() { return std::move(m_Openings); }

private:
    std::vector<Opening> m_Openings;
    std::vector<size_t> m_Row;
    std::vector<size_t> m_RowAbove;
};

// Only an inverted stencil can be open away from its shapes.
PixelBox AreaToTrace(const Stencil& stencil)
{
    if (stencil.inverted)
        return stencil.bounds;
    // Starts inside out, so that the bounds themselves add nothing to the union of the shapes.
    PixelBox area{stencil.bounds.right, stencil.bounds.bottom, stencil.bounds.left, stencil.bounds.top};
    for (const Quad& shape : stencil.shapes) {
        const PixelBox box = shape.Bounds();
        area = {std::min(area.left, box.left), std::min(area.top, box.top), std::max(area.right, box.right),
                std::max(area.bottom, box.bottom)};
    }
    return area.Intersection(stencil.bounds);
}

// Compares just what tracing depends on: of the colour only the alpha, and of the texture only
// which one it is.
bool SameShape(const Quad& one, const Quad& other)
{
    const auto fields = [](const Quad& quad) {
        const Affine& place = quad.place;
        return std::tie(place.tx, place.ty, place.a, place.b, place.c, place.d, quad.texture, quad.part, quad.color.a,
                        quad.clip);
    };
    return fields(one) == fields(other);
}

} // namespace

std::vector<Opening> OpeningsOf(const Stencil& stencil)
{
    const PixelBox area = AreaToTrace(stencil);
    if (area.IsEmpty())
        return {};
    Coverage coverage(area);
    for (const Quad& shape : stencil.shapes)
        coverage.Cover(shape);

    // Inverting comes before the levels, so an alpha of 100 becomes 155 and is still half open.
    const auto openness = [&](int alpha) { return Openness(stencil.inverted ? 255 - alpha : alpha); };
    Tracer tracer;
    for (int y = area.top; y < area.bottom; ++y) {
        const auto row = coverage.Row(y);
        // Each run starts where the last one ended. Levels 0 0 255 255 128 make runs 0 to 2, which
        // is dropped, 2 to 4 and 4 to 5.
        for (int start = 0, end = 0; start < area.Width(); start = end) {
            const int alpha = openness(row[start]);
            while (end < area.Width() && openness(row[end]) == alpha)
                ++end;
            if (alpha > 0)
                tracer.AddRun(y, area.left + start, area.left + end, alpha);
        }
        tracer.EndRow();
    }
    return tracer.Take();
}

const std::vector<Opening>& StencilCache::Openings(Stencil stencil)
{
    for (Entry& entry : m_Entries) {
        if (entry.stencil.bounds == stencil.bounds && entry.stencil.inverted == stencil.inverted &&
            std::ranges::equal(entry.stencil.shapes, stencil.shapes, SameShape)) {
            entry.used = true;
            return entry.openings;
        }
    }
    // Traced before the stencil is moved into the entry.
    auto openings = OpeningsOf(stencil);
    return m_Entries.emplace_back(Entry{std::move(stencil), std::move(openings)}).openings;
}

// A new entry counts as used, so it outlasts the first call and goes at the second unless it is
// looked up in between.
void StencilCache::ForgetUnused()
{
    std::erase_if(m_Entries, [](const Entry& entry) { return !entry.used; });
    for (Entry& entry : m_Entries)
        entry.used = false;
}

} // namespace hg
