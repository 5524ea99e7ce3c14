// Outlined, shaded text: as one picture, or as the glyphs of a bitmap font.
#pragma once

#include "baker/picture/Color.h"
#include "baker/picture/Image.h"

#include <vector>

namespace hg::baker {

// Lengths are shares of the text's size.
struct TextStyle {
    std::string font;
    std::vector<Color> fill; // from top to bottom
    Color outlineColor;
    double outline = 0;
    double weight = 0;  // fattens and rounds the letters
    double depth = 0;   // how far the outline is drawn out downwards
    double shadow = 0;  // how far below that a faint shadow lies
    double spacing = 0; // between letters
};

// Lines are centred, and the picture is cropped to its ink.
Image DrawWords(const std::vector<std::string>& texts, const TextStyle& style, double size);

struct Glyph {
    Image image; // the pen stands at x = 0
    double advance = 0;
};

// All of one height, on one baseline.
std::vector<Glyph> DrawGlyphs(const std::vector<std::string>& characters, const TextStyle& style, double size);

} // namespace hg::baker
