/*
 * Parses colours and writes SVG gradients out of ids that spell their own colours.
 * AutomaticGradient splits the id at its dashes: one colour goes to OneColorGradient, which
 * derives light and shade from it, and two colours become the ends of a plain gradient. Lit and
 * Shaded work in hue, saturation and value, and then mix the result as RGB.
 */
#include "baker/picture/Color.h"

#include "baker/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace hg::baker {
namespace {

constexpr double kSunHue = 55;
constexpr double kShadeHue = 255;
constexpr Color kSunlight{1.0, 0.99, 0.92};
constexpr Color kPaleShade{0.90, 0.92, 1.0};

struct Hsv {
    double hue; // in degrees
    double saturation;
    double value;
};

// The hue runs from -60 to 300, not from 0 to 360: a red with more blue than green comes out
// negative. TurnHue and ToColor both accept that.
Hsv ToHsv(Color c)
{
    const double high = std::max({c.r, c.g, c.b});
    const double range = high - std::min({c.r, c.g, c.b});
    // A grey has no hue and would divide by zero. It is given the shade's hue, which has no effect
    // while saturation is 0.
    if (range == 0)
        return {kShadeHue, 0, high};
    const double sector = high == c.r   ? (c.g - c.b) / range
                          : high == c.g ? 2 + (c.b - c.r) / range
                                        : 4 + (c.r - c.g) / range;
    return {sector * 60, range / high, high};
}

Color ToColor(Hsv c)
{
    const auto channel = [&](int offset) {
        // Adding 12, two full turns, keeps fmod's argument positive for negative hues. For hue 120
        // at full saturation and value the sectors are 1, 5 and 3, which gives 0, 1 and 0: pure
        // green.
        const double sector = std::fmod(offset + c.hue / 60 + 12, 6);
        return c.value * (1 - c.saturation * std::clamp(std::min(sector, 4 - sector), 0.0, 1.0));
    };
    return {channel(5), channel(3), channel(1)};
}

// Turns the short way round, by at most the given degrees, and stops at the target. Towards 255, a
// hue of 120 turns by 10 to 130, but 60 is 195 away going up and only 165 going down, so it
// becomes 50.
double TurnHue(double hue, double target, double degrees)
{
    return hue + std::clamp(std::remainder(target - hue, 360), -degrees, degrees);
}

Color Mix(Color a, Color b, double share)
{
    return {std::lerp(a.r, b.r, share), std::lerp(a.g, b.g, share), std::lerp(a.b, b.b, share)};
}

// Painters' light: brighter, and turned towards the sun's yellow.
Color Lit(Color color, double amount)
{
    Hsv c = ToHsv(color);
    c.hue = TurnHue(c.hue, kSunHue, 10 * amount);
    c.value = std::min(1.0, c.value + 0.16 * amount);
    return Mix(ToColor(c), kSunlight, 0.30 * amount);
}

// Painters' shade: darker, richer, and turned towards violet. Yellows go by way of orange, never olive.
Color Shaded(Color color, double amount)
{
    Hsv c = ToHsv(color);
    // Is 1 for grey and falls to 0 at a saturation of 0.125. Near-greys thus gain little
    // saturation and are tinted by kPaleShade instead.
    const double paleness = std::max(0.0, 1 - 8 * c.saturation);
    c.hue = TurnHue(c.hue, kShadeHue, 10 * amount);
    c.saturation = std::min(1.0, c.saturation + 0.13 * amount * (1 - paleness));
    // Bright colours lose a smaller part of their value: at amount 1, a value of 1 is multiplied
    // by 0.88 and a value of 0.5 by 0.775.
    c.value *= 1 - (0.26 - 0.14 * c.value * c.value) * amount;
    const Color shade = ToColor(c);
    return Mix(shade, {shade.r * kPaleShade.r, shade.g * kPaleShade.g, shade.b * kPaleShade.b}, paleness * amount);
}

std::string Stop(double offset, Color c, double opacity = 1)
{
    return fmt::format(R"svg(<stop offset="{}" stop-color="rgb({},{},{})" stop-opacity="{}"/>)svg", offset,
                       std::lround(c.r * 255), std::lround(c.g * 255), std::lround(c.b * 255), opacity);
}

// With x2 at 0 and y2 at 1 the gradient runs from top to bottom; SVG's default runs from left to
// right.
std::string Linear(const std::string& id, const std::string& stops)
{
    return fmt::format(R"(<linearGradient id="{}" x2="0" y2="1">{}</linearGradient>)", id, stops);
}

std::string Radial(const std::string& id, const std::string& stops, std::string_view shape = "")
{
    return fmt::format(R"(<radialGradient id="{}" {}>{}</radialGradient>)", id, shape, stops);
}

std::optional<std::string> OneColorGradient(const std::string& id, std::string_view kind, Color c)
{
    if (kind == "ball")
        return Radial(id, Stop(0, Lit(c, 1.1)) + Stop(0.5, c) + Stop(1, Shaded(c, 1.2)), R"(cx=".38" cy=".3" r=".78")");
    if (kind == "lin")
        return Linear(id, Stop(0, Lit(c, 0.9)) + Stop(0.48, c) + Stop(1, Shaded(c, 0.9)));
    if (kind == "fade")
        return Radial(id, Stop(0, c) + Stop(0.35, c, 0.7) + Stop(0.7, c, 0.22) + Stop(1, c, 0));
    return std::nullopt;
}

} // namespace

std::optional<Color> ParseColor(std::string_view digits)
{
    unsigned rgb = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is not a hex digit, so the end pointer must be
    // compared as well: "12g456" has six characters but stops after two.
    if (digits.size() != 6 || std::from_chars(digits.data(), end, rgb, 16).ptr != end)
        return std::nullopt;
    return Color{(rgb >> 16) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0};
}

std::optional<std::string> AutomaticGradient(const std::string& id)
{
    const auto words = Split(id, '-');
    if (words.size() != 2 && words.size() != 3)
        return std::nullopt;
    const auto first = ParseColor(words[1]);
    // With two words this is the same word as the first colour, so one check covers both forms.
    const auto last = ParseColor(words.back());
    if (!first || !last)
        return std::nullopt;
    if (words.size() == 2)
        return OneColorGradient(id, words[0], *first);
    if (words[0] == "lin")
        return Linear(id, Stop(0, *first) + Stop(1, *last));
    if (words[0] == "rad")
        return Radial(id, Stop(0, *first) + Stop(1, *last));
    return std::nullopt;
}

} // namespace hg::baker
