/*
 * Turns each row of the word table into a job that draws either a picture of words or a bitmap
 * font with its atlas. Styles and rows are checked while the jobs are listed, so mistakes in them
 * are reported with their place before anything is drawn. A job carries its own copy of the row
 * and style, and reads the style again when it runs.
 */
#include "baker/picture/Words.h"

#include "baker/picture/Encode.h"
#include "baker/picture/Lettering.h"

#include <fmt/format.h>
#include <glib.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

namespace hg::baker {
namespace {

using nlohmann::json;

constexpr int kAtlasWidth = 1024;
constexpr double kLargestSize = 400;

struct Row {
    std::string file;
    json style;
    double size;
    std::string text;
};

Color ReadColor(const std::string& digits)
{
    if (const auto color = ParseColor(digits))
        return *color;
    throw std::runtime_error(digits + " is not a colour");
}

// Font and fill must be present, or at() throws; the other fields have defaults.
TextStyle ReadStyle(const json& fields)
{
    TextStyle style{.font = fields.at("font"),
                    .outlineColor = ReadColor(fields.value("outlineColor", "5f2d22")),
                    .outline = fields.value("outline", 0.0),
                    .weight = fields.value("weight", 0.0),
                    .depth = fields.value("depth", 0.0),
                    .shadow = fields.value("shadow", 0.0),
                    .spacing = fields.value("spacing", 0.0)};
    for (const json& color : fields.at("fill"))
        style.fill.push_back(ReadColor(color));
    return style;
}

std::vector<std::string> LinesOf(std::string text)
{
    // A real line break would end the table's row, so the text spells it as a backslash and an n.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return Split(text, '\n');
}

// Gives each character once, in byte order: "abca" becomes a, b, c. The text must be valid UTF-8,
// which ReadRow checks, because the step to the next character trusts the lead byte.
std::vector<std::string> CharactersOf(const std::string& text)
{
    std::set<std::string> characters;
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
        characters.emplace(at, static_cast<const char*>(g_utf8_next_char(at)));
    return {characters.begin(), characters.end()};
}

std::vector<Bytes> BakeWords(const Row& row)
{
    const Image words = DrawWords(LinesOf(row.text), ReadStyle(row.style), row.size);
    return {EncodePng(words.MovedTo(0, 0))};
}

std::vector<Bytes> BakeFont(const Row& row)
{
    // ReadRow refuses an empty text, so there is a first glyph to take the line height from.
    const auto characters = CharactersOf(row.text);
    const auto glyphs = DrawGlyphs(characters, ReadStyle(row.style), row.size);
    const int lineHeight = glyphs.front().image.Height();
    json font{{"picture", fs::path(row.file).filename().string() + ".png"},
              {"lineHeight", lineHeight / kPixelsPerPoint}};

    std::vector<Image> cells;
    Box bounds;
    for (int x = 0, y = 0; const auto& [image, advance] : glyphs) {
        // Cells fill a row from left to right. At x = 980 a glyph 60 wide would end at 1040, past
        // 1024, so it starts the next row. No gap is needed, as the crop around the ink includes a
        // clear pixel.
        if (x + image.Width() > kAtlasWidth) {
            x = 0;
            y += lineHeight;
        }
        // The number of cells so far is this glyph's index, so this must come before the cell is
        // added below.
        json& entry = font["glyphs"][characters[cells.size()]];
        // In points: x, y, width, height and left edge, followed by the advance. The boxes lie on
        // whole points, so the division leaves no remainder.
        for (const int pixels : {x, y, image.Width(), lineHeight, image.Bounds().left})
            entry.push_back(pixels / kPixelsPerPoint);
        entry.push_back(std::lround(advance));
        bounds = Union(bounds, cells.emplace_back(image.MovedTo(x, y)).Bounds());
        x += image.Width();
    }
    Image atlas(bounds);
    for (const Image& cell : cells)
        atlas.Paste(cell);
    return {font.dump(), EncodePng(atlas)};
}

Row ReadRow(const std::string& line, const json& styles)
{
    const auto fields = Split(line, '\t');
    if (fields.size() != 4 || fields[3].empty() || !g_utf8_validate(line.c_str(), -1, nullptr))
        throw std::runtime_error("a row is file, style, size and text in UTF-8, separated by tabs");
    if (!fields[0].ends_with(".png") && !fields[0].ends_with(".fnt"))
        throw std::runtime_error(fields[0] + " is neither a .png nor a .fnt");
    // The lookup at the end is on constant JSON, where a missing key is not allowed, so the style
    // must be known to exist.
    if (!styles.contains(fields[1]))
        throw std::runtime_error("there is no style " + fields[1]);
    const double size = ParseNumber(fields[2]);
    if (size < 1 || size > kLargestSize)
        throw std::runtime_error(fields[2] + " is not a size for text");
    return {fields[0], styles[fields[1]], size, fields[3]};
}

Job RowJob(const std::string& place, const std::string& line, const json& styles)
{
    try {
        const Row row = ReadRow(line, styles);
        // Includes the style's content, so that editing a style changes the inputs of the rows
        // that use it.
        const std::string inputs = line + row.style.dump();
        // The two names are in the order in which BakeFont returns its contents, the description
        // and then the picture.
        if (row.file.ends_with(".fnt"))
            return {place, {row.file, row.file + ".png"}, inputs, [row] { return BakeFont(row); }};
        return {place, {row.file}, inputs, [row] { return BakeWords(row); }};
    } catch (const std::exception& error) {
        throw SourceError(place, error.what());
    }
}

json ReadStyles(const fs::path& file)
{
    try {
        json styles = json::parse(ReadFile(file));
        // The result is dropped; reading each style here makes a bad one fail at once, even if no
        // row uses it.
        for (const json& style : styles)
            ReadStyle(style);
        return styles;
    } catch (const std::exception& error) {
        throw SourceError(file.string(), error.what());
    }
}

} // namespace

std::vector<Job> WordJobs(const fs::path& sources)
{
    const json styles = ReadStyles(sources / kWordStyles);
    const fs::path table = sources / kWordTable;
    std::vector<Job> jobs;
    std::set<std::string> seen;
    for (int number = 0; const std::string& line : Split(ReadFile(table), '\n')) {
        // Counts blank lines and comments too, so that the place matches the file.
        ++number;
        if (!line.empty() && !line.starts_with('#') && seen.insert(line).second)
            jobs.push_back(RowJob(fmt::format("{}:{}", table.string(), number), line, styles));
    }
    return jobs;
}

} // namespace hg::baker
