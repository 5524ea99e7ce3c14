// The small builders that screens are made of. A picture named without a folder is one of the UI kit's.
#pragma once

#include "Enum.h"
#include "Ui/widgets/ButtonExten.h"
#include "Ui/widgets/CompLabel.h"

#include <cstdint>

namespace hg {

inline constexpr const char* kNumberFont = "ui/font/num1.fnt";
inline constexpr const char* kBigNumberFont = "ui/font/num_win.fnt";

// --- Pictures and labels ---

std::string KitPath(std::string_view picture);
Ptr<Sprite> KitSprite(std::string_view picture);
// A kit panel stretched to a size; `border` is its slice in docs/ui-kit.md.
Ptr<Sprite> KitPanel(std::string_view picture, Size size, double border);

// The usual caption: white, with the game's brown outline.
Ptr<Label> OutlinedText(std::string_view text, double fontSize, Color color = kWhite, double outline = 3);
// Yellow with an orange outline.
Ptr<Label> CreateLabel(std::string_view text, double fontSize);
// An icon and a number side by side, centred on the node's origin: a price or a count.
NodePtr IconAndNumber(std::string_view icon, double iconScale, std::string_view number, double numberScale,
                      std::string_view font = kNumberFont);

// A red badge with the count, or "99+".
NodePtr Util_GetNumLab(std::int64_t count, double scale = 1.4, double fontSize = 16);
Ptr<Sprite> Util_GetLockedIcon();
// Dims the screen; it takes no touches.
Ptr<Panel> Util_GetMaskLayer(int alpha = 200);
// Takes every touch that gets as far as it, wherever it lands.
NodePtr TouchBlocker();
// Counts down while the battle runs, and removes itself at 0.
NodePtr Util_CreateCountDownNode(double seconds, double scale);
// Does nothing for null.
void Util_GraySprite(const NodePtr& sprite, bool gray);

// --- Buttons ---

// A button's face stands on a lip, so its middle lies a little above the picture's.
inline constexpr Vec2 kButtonFace{0, 4};

// MakeButton({.name = "Button_Ok", .text = "确定", .onTap = Confirm})
struct ButtonDesc {
    std::string name;
    std::string picture = "btn1_g1.png";
    std::string text; // a caption, or
    std::string word; // a word picture
    std::function<void()> onTap;
};
Ptr<ButtonExten> MakeButton(ButtonDesc desc);

// Replaces a layout button's title, a key of `g_MenuStrings`, by that caption. Both do nothing for null.
void Util_FixButtonFont(const NodePtr& node);
void Util_FixButtonFontTxt(const NodePtr& node, std::string text);
// Two stars that circle the node's centre, as its child 100, which it answers.
NodePtr Util_AddBtnEffect(const NodePtr& node, double radius = 40, double speed = 150);

// Pops a money node in and away, and removes it.
void Util_RunMoneyAction(const NodePtr& money);

namespace Util {

// The button is named after its picture until it is given a better name.
Ptr<ButtonExten> CreateButton(std::function<void()> onTap, std::string_view normal, std::string_view pressed = {},
                              std::string_view disabled = {}, bool popIn = false);
// A node whose child 1 is the label.
NodePtr CreateButtonLabel(std::string_view text, Vec2 anchor = {0.5, 0.5});

struct CaptionedButton {
    Ptr<ButtonExten> button;
    NodePtr caption;
};
CaptionedButton CreateButtonWithText(std::function<void()> onTap, std::string_view normal, std::string_view pressed,
                                     std::string_view text);

// Writes into the parent's child 1, which is made on the parent's origin when it is missing. Null for a null parent.
Ptr<BitmapLabel> ReplaceWithBMFont(std::string_view font, const NodePtr& parent, std::string_view text,
                                   double scale = 1, std::optional<Color> color = {});

Ptr<Sprite> CreateCircleNode(double radius);
// A coin, cake or clock with the amount beside it as child 1.
NodePtr GetMoneyNode(ESaveNumType kind, std::int64_t amount);
void NodeRunDisappear(const NodePtr& node, double seconds);

// Wires a direct child that a layout may lack. `OnTap` is for the widgets that must be there.
void RegBtnFun(const NodePtr& parent, std::string_view child, std::function<void()> onTap);
inline constexpr auto& RegUiBtnFun = RegBtnFun;
// The scene's child with that tag, or that child's direct child of the given name; null when either is missing.
NodePtr GetSceneWidget(const NodePtr& scene, int tag, std::string_view name = {});

} // namespace Util
} // namespace hg
