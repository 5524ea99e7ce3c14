/*
 * Sets text with Pango and paints it with Cairo: a faint shadow, the outline drawn out downwards,
 * then the gradient fill on top. A Line checks its font and characters while it is built, so
 * drawing starts only once both are known to exist. DrawWords stacks Lines about a centred origin,
 * and DrawGlyphs gives each character a picture of its own. Sizes come in as points but Line works
 * in pixels, so widths are divided by kPixelsPerPoint on the way out.
 */
#include "baker/picture/Lettering.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <stdexcept>

namespace hg::baker {
namespace {

constexpr double kLinePitch = 1.25;
constexpr double kShadowOpacity = 0.28;
// Where a Chinese character's top and bottom lie about the baseline, as shares of the size.
constexpr double kAscent = 0.84;
constexpr double kDescent = 0.08;

// One line, with the pen's start at the origin.
class Line {
public:
    // Keeps a reference to the style, which must outlive the Line. The text must hold no line
    // break, as Stamp draws only the layout's first line.
    Line(const std::string& text, const TextStyle& style, double size)
        : m_Style(style), m_Pixels(size * kPixelsPerPoint), m_Layout(nullptr, g_object_unref)
    {
        const std::unique_ptr<PangoContext, decltype(&g_object_unref)> owner(
            pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref);
        PangoContext* context = owner.get();
        pango_context_set_language(context, pango_language_from_string("zh-cn"));
        pango_context_set_round_glyph_positions(context, FALSE);
        g_autoptr(PangoFontDescription) font = pango_font_description_from_string(style.font.c_str());
        // An absolute size counts in device units: 40 points give 80 pixels, whatever size the
        // style's font string names.
        pango_font_description_set_absolute_size(font, m_Pixels * PANGO_SCALE);
        RequireInstalled(context, font);

        g_autoptr(PangoAttrList) attributes = pango_attr_list_new();
        // Without this Pango would quietly borrow a missing character from another font; now it
        // counts as unknown and the check below throws.
        pango_attr_list_insert(attributes, pango_attr_fallback_new(FALSE));
        pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(std::lround(Spacing() * PANGO_SCALE)));
        m_Layout.reset(pango_layout_new(context));
        pango_layout_set_font_description(m_Layout.get(), font);
        pango_layout_set_attributes(m_Layout.get(), attributes);
        pango_layout_set_text(m_Layout.get(), text.c_str(), -1);
        if (pango_layout_get_unknown_glyphs_count(m_Layout.get()) > 0)
            throw std::runtime_error(style.font + " lacks a character of \"" + text + "\"");
    }

    double Spacing() const { return m_Style.spacing * m_Pixels; }

    double Width() const
    {
        int width = 0;
        pango_layout_get_size(m_Layout.get(), &width, nullptr);
        return pango_units_to_double(width);
    }

    void Draw(const Image& image, double x, double baseline) const
    {
        const Pen pen = image.NewPen();
        cairo_translate(pen.get(), x, baseline);
        cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
        if (m_Style.outline > 0)
            DrawOutline(pen.get());
        SetFill(pen.get());
        Stamp(pen.get(), 0, m_Style.weight * m_Pixels);
    }

private:
    static void RequireInstalled(PangoContext* context, const PangoFontDescription* wanted)
    {
        // Pango loads a substitute when the wanted font is missing, so only a comparison of family
        // names reveals the swap.
        g_autoptr(PangoFont) font = pango_context_load_font(context, wanted);
        g_autoptr(PangoFontDescription) found = font ? pango_font_describe(font) : nullptr;
        const std::string family = pango_font_description_get_family(wanted);
        if (!found || family != pango_font_description_get_family(found))
            throw std::runtime_error("the font " + family + " is not installed");
    }

    // Paints the letters, lowered and grown on every side.
    void Stamp(cairo_t* pen, double drop, double growth) const
    {
        cairo_move_to(pen, 0, drop);
        pango_cairo_layout_line_path(pen, pango_layout_get_line_readonly(m_Layout.get(), 0));
        // Half of a stroke falls inside the letter, hence twice the growth.
        cairo_set_line_width(pen, 2 * growth);
        cairo_stroke_preserve(pen);
        cairo_fill(pen);
    }

    void DrawOutline(cairo_t* pen) const
    {
        const double growth = (m_Style.weight + m_Style.outline) * m_Pixels;
        const double depth = m_Style.depth * m_Pixels;
        // Stroke and fill overlap. Drawn opaque into a group and faded once, they give an even
        // shadow without darker seams.
        cairo_push_group(pen);
        cairo_set_source_rgb(pen, 0.15, 0.05, 0.05);
        Stamp(pen, depth + m_Style.shadow * m_Pixels, growth);
        cairo_pop_group_to_source(pen);
        cairo_paint_with_alpha(pen, kShadowOpacity);

        cairo_set_source_rgb(pen, m_Style.outlineColor.r, m_Style.outlineColor.g, m_Style.outlineColor.b);
        for (const double drop : {depth, depth / 2, 0.0})
            Stamp(pen, drop, growth);
    }

    void SetFill(cairo_t* pen) const
    {
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, -kAscent * m_Pixels, 0, kDescent * m_Pixels);
        // Three colours land at 0, 0.5 and 1. The lower limit of 1 keeps a single colour from
        // dividing by zero.
        const double steps = std::max<double>(1, m_Style.fill.size() - 1);
        for (int index = 0; const Color& color : m_Style.fill)
            cairo_pattern_add_color_stop_rgb(gradient, index++ / steps, color.r, color.g, color.b);
        cairo_set_source(pen, gradient);
        cairo_pattern_destroy(gradient);
    }

    const TextStyle& m_Style;
    double m_Pixels;
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> m_Layout;
};

} // namespace

Image DrawWords(const std::vector<std::string>& texts, const TextStyle& style, double size)
{
    std::vector<Line> lines;
    double width = 0;
    for (const std::string& text : texts)
        width = std::max(width, lines.emplace_back(text, style, size).Width() / kPixelsPerPoint);

    // Leaves room for outline and shadow, since ink outside the image is lost. Two lines at size
    // 40 get -80 to 100 points, with baselines at 0 and 50.
    const Image image(
        BoxAround(-width / 2 - size, -2 * size, width + 2 * size, (lines.size() * kLinePitch + 2) * size));
    for (int index = 0; const Line& line : lines)
        line.Draw(image, -line.Width() / 2, std::round(index++ * kLinePitch * size * kPixelsPerPoint));
    const auto ink = image.InkBounds();
    if (!ink)
        throw std::runtime_error("the text is blank");
    return image.Cropped(*ink);
}

std::vector<Glyph> DrawGlyphs(const std::vector<std::string>& characters, const TextStyle& style, double size)
{
    std::vector<Glyph> glyphs;
    Box all = BoxAround(0, -kAscent * size, 1, (kAscent + kDescent) * size);
    for (const std::string& character : characters) {
        const Line line(character, style, size);
        const Image image(BoxAround(-size, -2 * size, 4 * size, 3 * size));
        // Half the spacing goes before the glyph and half after: 8 pixels of spacing move the ink
        // by 4 and add 4 points to the advance.
        line.Draw(image, line.Spacing() / 2, 0);
        // A space has no ink but still needs a picture, so it gets one clear point and keeps its
        // advance.
        const Box ink = image.InkBounds().value_or(BoxAround(0, 0, 1, 1));
        all = Union(all, ink);
        glyphs.push_back({image.Cropped(ink), (line.Width() + line.Spacing()) / kPixelsPerPoint});
    }
    // The common top and bottom are known only after the last character. They enclose each glyph's
    // ink, so this adds clear rows and cuts nothing.
    for (Glyph& glyph : glyphs)
        glyph.image = glyph.image.Cropped({glyph.image.Bounds().left, all.top, glyph.image.Bounds().right, all.bottom});
    return glyphs;
}

} // namespace hg::baker
