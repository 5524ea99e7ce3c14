/*
 * Shows a value, alone or with an arrow and a green next value, as one centred row in a field that
 * it empties first.
 */
#include "Ui/upgrade/Step.h"

#include "util/Widgets.h"

namespace hg {

void ShowStep(Node& field, const std::string& now, const std::optional<std::string>& next, double fontSize)
{
    constexpr Color kGain{158, 240, 74};
    constexpr double kArrowHeight = 36;
    const double gap = next ? fontSize / 4 : 0;
    std::vector<ComplexLabelItem> items{{.Txt = OutlinedText(now, fontSize), .Dist = gap}};
    if (next) {
        // The arrow follows the text size: at 24 it is scaled by 24 / 36, about 0.67.
        items.push_back({.Spr = KitPath("icon_to.png"), .Scale = fontSize / kArrowHeight, .Dist = gap});
        items.push_back({.Txt = OutlinedText(*next, fontSize, kGain)});
    }
    field.RemoveChildren();
    field.AddAt(CompLabel::CreateComplexLabel(items), field.Center());
}

} // namespace hg
