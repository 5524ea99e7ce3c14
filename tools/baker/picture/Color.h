// Colours, and the gradients that a sheet gets just by naming them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hg::baker {

// Channels from 0 to 1.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
};

// From "RRGGBB".
std::optional<Color> ParseColor(std::string_view digits);

// The SVG definition for an id such as "ball-7cc242"; nothing if the id names no automatic gradient.
std::optional<std::string> AutomaticGradient(const std::string& id);

} // namespace hg::baker
