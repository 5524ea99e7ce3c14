// Text in the system font and in bitmap fonts. Each takes the size of its text.
#pragma once

#include "engine/Widget.h"

#include <functional>

namespace hg {

namespace Utf8 {

// Bytes that are not UTF-8 are dropped.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

} // namespace Utf8

// Breaks a text into lines: at its line feeds, and before a line would grow wider than `wrap`, at the last place where
// a break reads well. A number stays whole with its sign, point and unit ("+12.5%"); no line begins with closing
// punctuation or ends with an opening mark; a quoted name that fits on a line goes down whole, and so does a folder's
// name in a path, which breaks after a slash. A line that has no such place breaks where it is full, and holds at least
// one character.
std::vector<std::u32string_view> BreakLines(std::u32string_view text, std::optional<double> wrap,
                                            const std::function<double(char32_t)>& advance);
// Whether a line of a paragraph without line feeds may end before each of its characters, by the rules above.
// Without a wrap, no name is known to fit on a line.
std::vector<bool> BreakPlaces(std::u32string_view paragraph, std::optional<double> wrap,
                              const std::function<double(char32_t)>& advance);

enum class Align { Left, Center, Right };

struct TextStyle {
    double fontSize = 24;
    Color color{95, 45, 34};
    // The outline's width; 0 for none.
    double outline = 0;
    Color outlineColor{95, 45, 34};
    // Lines break before they pass this width; without it only at line feeds.
    std::optional<double> wrap;
    Align align = Align::Center;
};

// What the two kinds of label share.
class TextNode : public Widget {
public:
    TextNode();
    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);
    NodeSummary Summary() const override { return {.text = m_Text}; }

protected:
    virtual void LayOut() {}

private:
    std::string m_Text;
};

// Sets the text of the label, of either kind, that `Node::Get` finds below `root`.
void SetText(const NodePtr& root, std::string_view path, std::string_view text);

class Label : public TextNode {
public:
    static Ptr<Label> Create(std::string_view text, const TextStyle& style = {});
    const TextStyle& Style() const { return m_Style; }
    void SetStyle(const TextStyle& style);
    void SetTextColor(Color color) { m_Style.color = color; }
    // Where a further character would begin: the lower left corner of its cell.
    Vec2 EndOfText() const { return m_End; }

protected:
    void LayOut() override;
    void DrawSelf(const Canvas& canvas) override;

private:
    struct Placed {
        char32_t character;
        Vec2 pen;
    };
    void DrawGlyphs(const Canvas& canvas, double outline, Color color) const;

    TextStyle m_Style;
    std::vector<Placed> m_Glyphs;
    Vec2 m_End;
};

struct BitmapFont;
struct BitmapGlyph;

// Lines are centred on one another. A character that the font lacks is logged as an error and left out.
class BitmapLabel : public TextNode {
public:
    static Ptr<BitmapLabel> Create(std::string_view font, std::string_view text = {});
    void SetFont(std::string_view font);

protected:
    void LayOut() override;
    void DrawSelf(const Canvas& canvas) override;

private:
    struct Placed {
        const BitmapGlyph* glyph;
        Vec2 pen;
    };

    const BitmapFont* m_Font = nullptr;
    std::vector<Placed> m_Glyphs;
};

} // namespace hg
