// The captions of layout buttons, by the key that a button carries as its title.
#pragma once

#include "Ui/widgets/CompLabel.h"

namespace hg {

struct MenuStrings {
    // The caption in the purchase wording now in force; nothing for an unknown key.
    std::optional<CompLabelDesc> operator[](std::string_view key) const;
};

inline constexpr MenuStrings g_MenuStrings;

// Any text in the style of those captions.
CompLabelDesc MenuCaption(std::string text, double fontSize = 31);

} // namespace hg
