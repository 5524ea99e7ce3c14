/*
 * Decodes text, breaks it into lines, gives each character a pen position and draws the result.
 * LinesOf splits at line feeds, asks BreakPlaces where lines may begin and lets FirstLine take one
 * line after another; SetLines then walks the pen from the top line down. Both labels do this in
 * LayOut when their text, style or font changes, and keep the placed glyphs, so that drawing only
 * replays them. Lines are views into the decoded text, which must outlive them.
 */
#include "engine/Text.h"

#include "engine/Renderer.h"
#include "engine/Services.h"
#include "engine/Source.h"

#include <utf8cpp/utf8.h>

#include <algorithm>

namespace hg {

// The cell is cut from the font's picture; `left` shifts it from the pen, and `advance` moves the
// pen on to the next character.
struct BitmapGlyph {
    Rect cell;
    double left = 0;
    double advance = 0;
};

// Fonts come from CachedSource and live as long as the process, which lets labels keep plain
// pointers to a font and its glyphs.
struct BitmapFont {
    std::string name;
    const Picture* picture = nullptr;
    double lineHeight = 0;
    std::map<char32_t, BitmapGlyph> glyphs;
};

namespace {

// The characters are a view into the text that was broken, not a copy.
struct Line {
    std::u32string_view characters;
    double width = 0;
};

// Closing punctuation never begins a line; the character before it goes down with it.
bool ClingsToPrevious(char32_t character)
{
    return std::u32string_view(U"，。！？、；：）》」”’…,.!?;:)%").find(character) != std::u32string_view::npos;
}

// Opening marks never end a line.
bool ClingsToNext(char32_t character)
{
    return std::u32string_view(U"“‘（《「(").find(character) != std::u32string_view::npos;
}

bool IsDigit(char32_t character)
{
    return character >= U'0' && character <= U'9';
}

// What stays before a digit: the rest of its number, or its sign.
bool HoldsNextDigit(char32_t character)
{
    return IsDigit(character) || std::u32string_view(U".+-−×").find(character) != std::u32string_view::npos;
}

// Breaks are allowed unless a rule forbids them, with or without a space. "-5" and "12" stay
// whole, while a digit after a letter may begin a line. `at` must be at least 1, since the
// character before it is read.
bool MayBreakBefore(std::u32string_view text, std::size_t at)
{
    const char32_t before = text[at - 1];
    return !ClingsToPrevious(text[at]) && !ClingsToNext(before) && !(IsDigit(text[at]) && HoldsNextDigit(before));
}

// The marks that enclose a name, each with its end.
constexpr std::pair<char32_t, char32_t> kQuotes[]{{U'“', U'”'}, {U'‘', U'’'}, {U'《', U'》'}, {U'「', U'」'}};

double WidthOf(std::u32string_view text, std::size_t from, std::size_t to, const auto& advance)
{
    double width = 0;
    for (std::size_t at = from; at < to; ++at)
        width += advance(text[at]);
    return width;
}

// No line breaks after `from` and up to `to`.
void KeepTogether(std::vector<bool>& places, std::size_t from, std::size_t to)
{
    // Place n is the break before character n, so from 2 to 5 clears places 3 and 4. The group may
    // still begin a line, and the text may break right after it. `to` must be greater than `from`.
    std::fill(places.begin() + static_cast<std::ptrdiff_t>(from) + 1, places.begin() + static_cast<std::ptrdiff_t>(to),
              false);
}

void KeepQuotedNames(std::u32string_view text, double wrap, const auto& advance, std::vector<bool>& places)
{
    for (const auto& [open, close] : kQuotes) {
        for (std::size_t start = text.find(open); start != std::u32string_view::npos;
             start = text.find(open, start + 1)) {
            const std::size_t end = text.find(close, start + 1);
            // With no closing mark after this opening one, later openings of the same kind have
            // none either.
            if (end == std::u32string_view::npos)
                break;
            // The width includes both marks. A name too wide for a line keeps its inner breaks,
            // since it has to be split somewhere.
            if (WidthOf(text, start, end + 1, advance) <= wrap)
                KeepTogether(places, start, end + 1);
        }
    }
}

bool IsPathCharacter(char32_t character)
{
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') || IsDigit(character) ||
           std::u32string_view(U"/._-~").find(character) != std::u32string_view::npos;
}

// A folder's path breaks after a slash, which ends the line; each of its names that fits on a line goes down whole.
void KeepFolderNames(std::u32string_view text, double wrap, const auto& advance, std::vector<bool>& places)
{
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start;
        while (end < text.size() && IsPathCharacter(text[end]))
            ++end;
        // A run of such characters without a slash is an ordinary word or number and is left to
        // the general rules.
        const bool isPath = text.substr(start, end - start).find(U'/') != std::u32string_view::npos;
        for (std::size_t name = start; isPath && name < end;) {
            // `next` is one past the name's slash, or the end of the run when no slash is left in
            // it. For "ab/cd" it is 3, then 5.
            const std::size_t next = std::min(text.find(U'/', name), end - 1) + 1;
            if (WidthOf(text, name, next, advance) <= wrap)
                KeepTogether(places, name, next);
            // The slash stays with its name even when that name was too wide to keep together. A
            // slash that opens the run may still begin a line.
            if (text[next - 1] == U'/' && next - 1 > start)
                places[next - 1] = false;
            // This opens a break even where the general rules forbid one, as before the dot in
            // "a/.b".
            if (next < end)
                places[next] = true;
            name = next;
        }
        // A character outside any path leaves `end` at `start`, so the step of at least one keeps
        // the loop moving.
        start = std::max(end, start + 1);
    }
}

} // namespace

std::vector<bool> BreakPlaces(std::u32string_view paragraph, std::optional<double> wrap,
                              const std::function<double(char32_t)>& advance)
{
    // An entry tells whether a line may begin at that character. The first stays false, because a
    // paragraph's beginning is no break.
    std::vector<bool> places(paragraph.size());
    for (std::size_t at = 1; at < paragraph.size(); ++at)
        places[at] = MayBreakBefore(paragraph, at);
    if (!wrap)
        return places;
    // The order counts: paths come last, so a slash opens a break even inside a quoted name that
    // was kept whole.
    KeepQuotedNames(paragraph, *wrap, advance, places);
    KeepFolderNames(paragraph, *wrap, advance, places);
    return places;
}

namespace {

// The first line of a paragraph's rest, which begins at `from`: at least one character, and no more than fit.
Line FirstLine(std::u32string_view text, std::size_t from, const std::vector<bool>& places, std::optional<double> wrap,
               const auto& advance)
{
    Line line;
    std::optional<Line> lastBreak;
    for (std::size_t i = from; i < text.size(); ++i) {
        // At this point `line` holds the text up to but not including i, which is just the line
        // that a break here would leave.
        if (i > from && places[i])
            lastBreak = line;
        const double width = line.width + advance(text[i]);
        // With characters of width 1, a wrap of 3 and a single break before "c", "abcd" gives
        // "ab"; with no break at all it gives "abc". The first character is taken however wide it
        // is, or LinesOf would never advance.
        if (i > from && wrap && width > *wrap)
            return lastBreak.value_or(line);
        line = {text.substr(from, i + 1 - from), width};
    }
    return line;
}

std::vector<Line> LinesOf(std::u32string_view text, std::optional<double> wrap, const auto& advance)
{
    std::vector<Line> lines;
    for (bool more = true; more;) {
        const std::size_t feed = text.find(U'\n');
        const std::u32string_view paragraph = text.substr(0, feed);
        const std::vector<bool> places = BreakPlaces(paragraph, wrap, advance);
        std::size_t from = 0;
        // The body runs once even for an empty paragraph, so "a\n\nb" gives three lines and an
        // empty text gives one.
        do {
            lines.push_back(FirstLine(paragraph, from, places, wrap, advance));
            from += lines.back().characters.size();
        } while (from < paragraph.size());
        more = feed != std::u32string_view::npos;
        text.remove_prefix(more ? feed + 1 : 0);
    }
    return lines;
}

// Calls `place` with each character's pen, and answers the block's size and the pen after its last character.
std::pair<Size, Vec2> SetLines(const std::vector<Line>& lines, double lineHeight, Align align, auto advance, auto place)
{
    // The widest line sets the block's width. There must be at least one line, which LinesOf
    // ensures, because the maximum of an empty range is undefined.
    const Size block{std::ranges::max(lines, {}, &Line::width).width, lineHeight * static_cast<double>(lines.size())};
    // The share of a line's spare room that goes before it: a line of 60 in a block of 100 starts
    // at 0, 20 or 40.
    const double indent = align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
    Vec2 pen{0, block.height};
    for (const Line& line : lines) {
        // The pen starts at the block's top and drops before each line, so two lines of height 20
        // stand at y 20 and 0.
        pen = {(block.width - line.width) * indent, pen.y - lineHeight};
        for (const char32_t character : line.characters) {
            place(character, pen);
            pen.x += advance(character);
        }
    }
    return {block, pen};
}

BitmapFont ReadFont(const Json& json, std::string_view file)
{
    Fields fields(json, "the font");
    // The picture is looked up relative to the font file. ToPicture throws when it is missing, so
    // a font that was read has one.
    BitmapFont font{std::string(file), &ToPicture(Resources::Beside(file, fields.Text("picture"))),
                    fields.Number("lineHeight", 0)};
    for (const auto& [key, numbers] : fields.Table("glyphs")) {
        const auto number = [&numbers = numbers, &key = key](std::size_t i) { return ToNumber(numbers[i], key); };
        // Only the key's first character counts; an empty key yields the string's terminator. The
        // six numbers are the cell's x, y, width and height, then `left` and the advance.
        font.glyphs[Utf8::Decode(key).c_str()[0]] = {
            {number(0), number(1), number(2), number(3)}, number(4), number(5)};
    }
    return font;
}

} // namespace

std::u32string Utf8::Decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty()) {
        const auto* invalid = utf8::find_invalid(text.begin(), text.end());
        // The unchecked conversion is sound here, because find_invalid has just vetted everything
        // before `invalid`.
        utf8::unchecked::utf8to32(text.begin(), invalid, std::back_inserter(characters));
        // One bad byte is dropped and decoding resumes after it, so a damaged text loses only what
        // cannot be read.
        text = invalid == text.end() ? std::string_view() : std::string_view(invalid + 1, text.end());
    }
    return characters;
}

// The returned views point into `text`, so the caller must keep it alive.
std::vector<std::u32string_view> BreakLines(std::u32string_view text, std::optional<double> wrap,
                                            const std::function<double(char32_t)>& advance)
{
    std::vector<std::u32string_view> lines;
    for (const Line& line : LinesOf(text, wrap, advance))
        lines.push_back(line.characters);
    return lines;
}

std::string Utf8::Encode(std::u32string_view characters)
{
    std::string text;
    // Nothing is checked here, so the characters must be valid code points.
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

TextNode::TextNode()
{
    SetAnchor({0.5, 0.5});
}

void TextNode::SetText(std::string_view text)
{
    if (text == m_Text)
        return;
    // The text is stored first, because LayOut reads it back through Text.
    m_Text = text;
    LayOut();
}

void SetText(const NodePtr& root, std::string_view path, std::string_view text)
{
    // The node is used at once, so the path must lead to a text node.
    root->Get<TextNode>(path)->SetText(text);
}

Ptr<Label> Label::Create(std::string_view text, const TextStyle& style)
{
    auto label = std::make_shared<Label>();
    // SetStyle lays out unconditionally, whereas SetText skips a text that has not changed, so
    // even an empty label gets a size.
    label->SetStyle(style);
    label->SetText(text);
    return label;
}

void Label::SetStyle(const TextStyle& style)
{
    m_Style = style;
    LayOut();
}

void Label::LayOut()
{
    Typeface& typeface = *GetServices().typeface;
    // The typeface measures for a font size of 1, so its numbers are scaled here and the wrap is
    // compared in the same units.
    const auto advance = [&](char32_t character) { return typeface.Advance(character) * m_Style.fontSize; };
    const std::u32string characters = Utf8::Decode(Text());
    m_Glyphs.clear();
    const auto [size, end] =
        SetLines(LinesOf(characters, m_Style.wrap, advance), typeface.LineHeight() * m_Style.fontSize, m_Style.align,
                 advance, [this](char32_t character, Vec2 pen) {
                     m_Glyphs.push_back({character, pen});
                 });
    m_End = end;
    SetSize(size);
}

void Label::DrawSelf(const Canvas& canvas)
{
    // A fully transparent label, or one whose ink lies off the screen, costs no glyph drawing.
    if (canvas.color.a == 0 || !canvas.transform.Apply(InkBox()).Overlaps({{}, kScreenSize}))
        return;
    // Headings and outlined letters are set bolder, so that they hold their own beside the word pictures.
    constexpr double kHeadingSize = 28;
    constexpr double kBoldShare = 0.013;
    const bool bold = m_Style.outline > 0 || m_Style.fontSize >= kHeadingSize;
    // A size of 28 gives a weight of 0.364; a plain label of size 20 gets none. The weight is
    // added to the outline as well, so the visible rim keeps its full width around the bolder
    // letter.
    const double weight = bold ? kBoldShare * m_Style.fontSize : 0;
    // Every outline first, so that none covers its neighbour.
    if (m_Style.outline > 0)
        DrawGlyphs(canvas, m_Style.outline + weight, m_Style.outlineColor);
    DrawGlyphs(canvas, weight, m_Style.color);
}

void Label::DrawGlyphs(const Canvas& canvas, double outline, Color color) const
{
    for (const auto& [character, pen] : m_Glyphs)
        if (character != U' ')
            canvas.renderer.DrawGlyph({character, m_Style.fontSize, outline}, canvas.transform, pen,
                                      color * canvas.color);
}

Ptr<BitmapLabel> BitmapLabel::Create(std::string_view font, std::string_view text)
{
    auto label = std::make_shared<BitmapLabel>();
    label->SetFont(font);
    label->SetText(text);
    return label;
}

void BitmapLabel::SetFont(std::string_view font)
{
    // The cache returns the same pointer for the same font, so setting it again costs no layout. A
    // font that cannot be read gives null.
    if (const BitmapFont* found = CachedSource(font, ReadFont); found != m_Font) {
        m_Font = found;
        LayOut();
    }
}

void BitmapLabel::LayOut()
{
    // Cleared before the font is tested, so that no glyph of a former font remains when the new
    // one is missing.
    m_Glyphs.clear();
    if (!m_Font)
        return;
    std::u32string characters = Utf8::Decode(Text());
    // Lacking characters go before anything is measured, which is why `place` can look up glyphs
    // without a test. Line feeds stay for LinesOf, and spaces have a width of their own.
    std::erase_if(characters, [this](char32_t character) {
        const bool lacking = character != U'\n' && character != U' ' && !m_Font->glyphs.contains(character);
        if (lacking)
            Log::Error("{} lacks the character {}", m_Font->name, Utf8::Encode({&character, 1}));
        return lacking;
    });

    const auto advance = [this](char32_t character) {
        // Only a space can be without a glyph here; it then takes a quarter of the line height,
        // such as 10 for a height of 40.
        return m_Font->glyphs.contains(character) ? m_Font->glyphs.at(character).advance : m_Font->lineHeight / 4;
    };
    const auto place = [this](char32_t character, Vec2 pen) {
        if (character != U' ')
            m_Glyphs.push_back({&m_Font->glyphs.at(character), pen});
    };
    // Without a wrap, lines end only at line feeds.
    SetSize(SetLines(LinesOf(characters, {}, advance), m_Font->lineHeight, Align::Center, advance, place).first);
}

void BitmapLabel::DrawSelf(const Canvas& canvas)
{
    for (const auto& [glyph, pen] : m_Glyphs) {
        // The cell is drawn at its own size with its bottom at the pen's height.
        const Rect box{pen.x + glyph->left, pen.y, glyph->cell.width, glyph->cell.height};
        canvas.Draw(*m_Font->picture, glyph->cell, box, Blend::Normal, IsGrey());
    }
}

} // namespace hg
