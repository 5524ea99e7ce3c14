/*
 * Keeps the program-wide debug flag and wraps a few engine calls that grey out nodes and make
 * outlined labels.
 */
#include "core/NativeUtil.h"

#include "engine/Controls.h"

namespace hg {
namespace {

bool g_Debug = false;

} // namespace

bool IsDebug()
{
    return g_Debug;
}

void SetDebug(bool debug)
{
    g_Debug = debug;
}

void Util::SetSpriteGray(Node& sprite, bool gray)
{
    sprite.SetGrey(gray);
}

void Util::SetUIButtonDiableWithGray(const NodePtr& button)
{
    // A real button has a dimmed look of its own; any other node is greyed instead, and null is
    // left alone.
    if (const auto dimmable = As<Button>(button))
        dimmable->SetDimmed(true);
    else if (button)
        button->SetGrey(true);
}

Ptr<Label> Util::CreateOutlinedLabel(std::string_view text, double fontSize, Color color, double outline,
                                     Color outlineColor)
{
    return Label::Create(text,
                         {.fontSize = fontSize, .color = color, .outline = outline, .outlineColor = outlineColor});
}

} // namespace hg
