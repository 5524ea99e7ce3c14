// The system font: its measures for the engine and its shapes for the renderer.
#pragma once

#include "engine/Services.h"
#include "platform/Bitmap.h"

#include <memory>
#include <unordered_map>

namespace hg {

// White, with the shape in its alpha and a clear rim.
struct GlyphShape {
    Bitmap bitmap;
    // From the pen on the baseline to the bitmap's top left, y downwards.
    int left = 0;
    int top = 0;
};

class Font : public Typeface {
public:
    // Throws `PlatformError` when the font is not installed.
    Font();
    ~Font() override;

    double Advance(char32_t character) override;
    double LineHeight() override;
    // How far the baseline lies above the bottom of a line, as a multiple of the font size.
    double Descent() const { return m_Descent; }

    bool Has(char32_t character) const;
    // The character at a size in pixels, grown by `outline` pixels on every side. Empty for a blank.
    GlyphShape Shape(char32_t character, int size, double outline);

private:
    struct Faces;
    std::unique_ptr<Faces> m_Faces;
    std::unordered_map<char32_t, double> m_Advances;
    double m_Descent = 0;
};

} // namespace hg
