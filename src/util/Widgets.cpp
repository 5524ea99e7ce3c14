/*
 * Builds the pictures, labels, badges and buttons that screens are put together from. Picture
 * names pass through KitPath, which finds the UI kit's folder for bare names. Buttons all come
 * from Util::CreateButton, and MakeButton and CreateButtonWithText add a caption at the middle of
 * the face. The builders hand back new nodes that the caller must add to a screen, while the other
 * helpers change, animate or look up nodes that are already there.
 */
#include "util/Widgets.h"

#include "Globals.h"
#include "Ui/widgets/LifeNode.h"
#include "Ui/widgets/MenuStrings.h"
#include "util/Recipes.h"

namespace hg {
namespace {

// CreateButtonLabel, ReplaceWithBMFont and GetMoneyNode share this tag, so the number on a money
// node can be rewritten later through ReplaceWithBMFont.
constexpr int kLabelTag = 1;
constexpr int kButtonEffectTag = 100;
constexpr double kButtonFontSize = 31;
constexpr double kScopeRadius = 116;
constexpr int kLargestBadgeCount = 99;

// "ui/btn1_g1.png" gives "btn1_g1". Without a slash, rfind gives npos, and adding 1 wraps it to 0,
// so the whole name is used.
std::string Stem(std::string_view picture)
{
    const auto file = picture.substr(picture.rfind('/') + 1);
    return std::string(file.substr(0, file.find('.')));
}

// The button's own title is cleared even when there is no caption to take its place.
void SetCaption(Button& button, const std::optional<CompLabelDesc>& caption)
{
    button.SetTitle("");
    if (caption)
        button.AddAt(CompLabel::CreateWithTable(*caption), button.Center() + kButtonFace);
}

// Every kind but time and food gets the coin.
const char* MoneyPicture(ESaveNumType kind)
{
    if (kind == ESaveNumType::AddTime)
        return "ic_time.png";
    return kind == ESaveNumType::Food ? "ic_diamond.png" : "ic_money.png";
}

} // namespace

std::string KitPath(std::string_view picture)
{
    // An empty name stays empty instead of becoming the bare folder. CreateButton relies on this
    // for pressed and disabled pictures that were left out.
    const bool bare = !picture.empty() && picture.find('/') == std::string_view::npos;
    return bare ? g_UiKitPath + std::string(picture) : std::string(picture);
}

Ptr<Sprite> KitSprite(std::string_view picture)
{
    return Sprite::Create(KitPath(picture));
}

Ptr<Sprite> KitPanel(std::string_view picture, Size size, double border)
{
    auto panel = KitSprite(picture);
    // The same border is kept on all four sides, so the corners hold their shape while the middle
    // stretches.
    panel->SetSlice({border, border, border, border}).SetSize(size);
    return panel;
}

Ptr<Label> OutlinedText(std::string_view text, double fontSize, Color color, double outline)
{
    return CompLabel::CreateStrokeFont(text, fontSize, color, true, outline, g_WordStroke);
}

Ptr<Label> CreateLabel(std::string_view text, double fontSize)
{
    return CompLabel::CreateStrokeFont(text, fontSize, {254, 250, 0}, true, 2, {161, 71, 0});
}

NodePtr IconAndNumber(std::string_view icon, double iconScale, std::string_view number, double numberScale,
                      std::string_view font)
{
    return CompLabel::CreateComplexLabel({{.Spr = KitPath(icon), .Scale = iconScale, .Dist = 6},
                                          {.Txt = BitmapLabel::Create(font, number), .Scale = numberScale}});
}

NodePtr Util_GetNumLab(std::int64_t count, double scale, double fontSize)
{
    auto badge = Node::Create();
    // The scale is for the red picture alone; the digits follow the font size.
    badge->Add(KitSprite("popup2.png"))->SetScale(scale);
    badge->Add(
        CompLabel::CreateStrokeFont(count > kLargestBadgeCount ? "99+" : std::to_string(count), fontSize, kWhite));
    return badge;
}

Ptr<Sprite> Util_GetLockedIcon()
{
    return KitSprite("ic_lock.png");
}

Ptr<Panel> Util_GetMaskLayer(int alpha)
{
    return Panel::Create(kBlack.WithAlpha(alpha), g_vSize);
}

NodePtr TouchBlocker()
{
    auto blocker = Node::Create();
    blocker->Listen({});
    return blocker;
}

NodePtr Util_CreateCountDownNode(double seconds, double scale)
{
    // Rounded up, so 2.4 seconds start at "3". The rounding to a whole number also keeps decimals
    // out of the text.
    auto label = BitmapLabel::Create(kNumberFont, std::to_string(std::lround(std::ceil(seconds))));
    label->SetScale(scale);
    return LifeNode::Create({.label = label, .Time = seconds}, Pausable::Yes);
}

void Util_GraySprite(const NodePtr& sprite, bool gray)
{
    if (sprite)
        sprite->SetGrey(gray);
}

// Only the tap handler is moved out of the description; the other fields are still read
// afterwards. The caption and the word picture go to the same spot, so give one of them.
Ptr<ButtonExten> MakeButton(ButtonDesc desc)
{
    auto button = Util::CreateButton(std::move(desc.onTap), desc.picture);
    // Without a name, the button keeps the one that CreateButton took from its picture.
    if (!desc.name.empty())
        button->SetName(desc.name);
    if (!desc.text.empty())
        button->AddAt(Util::CreateButtonLabel(desc.text), button->Center() + kButtonFace);
    if (!desc.word.empty())
        button->AddAt(KitSprite(desc.word), button->Center() + kButtonFace);
    return button;
}

void Util_FixButtonFont(const NodePtr& node)
{
    // The title is read as the key before SetCaption clears it. A node that is no button is left
    // alone.
    if (auto button = As<Button>(node))
        SetCaption(*button, g_MenuStrings[button->Title()]);
}

void Util_FixButtonFontTxt(const NodePtr& node, std::string text)
{
    if (auto button = As<Button>(node))
        SetCaption(*button, MenuCaption(std::move(text)));
}

NodePtr Util_AddBtnEffect(const NodePtr& node, double radius, double speed)
{
    return node->AddAt(StarRing(radius, speed), node->Center(), kButtonEffectTag, kButtonEffectTag);
}

void Util_RunMoneyAction(const NodePtr& money)
{
    // Cascading makes the picture and the digits fade with their parent. The whole show takes 1.1
    // seconds, after which the node is gone, so callers should not count on finding it on the
    // screen.
    money->SetScale(0).SetOpacity(0).SetCascade(true);
    money->Run(Sequence(Parallel(ScaleTo(0.3, 1.0), FadeIn(0.3)), Delay(0.5),
                        Parallel(MoveBy(0.3, {0, 30}), FadeOut(0.3)), RemoveSelf()));
}

namespace Util {

Ptr<ButtonExten> CreateButton(std::function<void()> onTap, std::string_view normal, std::string_view pressed,
                              std::string_view disabled, bool popIn)
{
    auto button = ButtonExten::CreateButtonExten();
    // A pressed picture equal to the normal one is passed as empty, just like one left out.
    button->SetPictures(KitPath(normal), pressed == normal ? "" : KitPath(pressed), KitPath(disabled));
    button->SetName(Stem(normal));
    // An empty handler is not wired, so the caller can still wire the button itself.
    if (onTap)
        OnTap(button, std::move(onTap));
    // The growth ends at scale 1, whatever scale the caller sets in the meantime.
    if (popIn)
        button->SetScale(0.1).Run(ScaleTo(0.2, 1.0));
    return button;
}

NodePtr CreateButtonLabel(std::string_view text, Vec2 anchor)
{
    auto caption = Node::Create();
    caption->SetCascade(true);
    // The anchor is set on the label inside, so it shifts the text about the caption node's origin
    // while the node itself stays where the button holds it.
    caption->Add(CompLabel::CreateStrokeFont(text, kButtonFontSize), 1, kLabelTag)->SetAnchor(anchor);
    return caption;
}

CaptionedButton CreateButtonWithText(std::function<void()> onTap, std::string_view normal, std::string_view pressed,
                                     std::string_view text)
{
    auto button = CreateButton(std::move(onTap), normal, pressed);
    // The caption is returned too, so that the caller can change or move it without searching the
    // button.
    return {button, button->AddAt(CreateButtonLabel(text), button->Center() + kButtonFace)};
}

Ptr<BitmapLabel> ReplaceWithBMFont(std::string_view font, const NodePtr& parent, std::string_view text, double scale,
                                   std::optional<Color> color)
{
    if (!parent)
        return nullptr;
    // Calling this again rewrites the same label instead of stacking a second one on it.
    auto label = parent->Child<BitmapLabel>(kLabelTag);
    if (!label)
        label = parent->Add(BitmapLabel::Create(font), 1, kLabelTag);
    // The new font may lack the old text's characters.
    label->SetText("");
    label->SetFont(font);
    label->SetText(text);
    label->SetScale(scale).SetAnchor({0.5, 0.5});
    // Scale and anchor are set on every call, but without a colour the label keeps the one it had.
    if (color)
        label->SetColor(*color);
    return label;
}

Ptr<Sprite> CreateCircleNode(double radius)
{
    auto circle = KitSprite("scope.png");
    // The picture counts as a circle of radius 116 at scale 1, so a radius of 58 gives scale 0.5.
    circle->SetScale(radius / kScopeRadius);
    return circle;
}

NodePtr GetMoneyNode(ESaveNumType kind, std::int64_t amount)
{
    const bool isTime = kind == ESaveNumType::AddTime;
    const auto digits = std::to_string(amount);
    auto money = Node::Create();
    money->SetCascade(true);
    money->AddAt(KitSprite(MoneyPicture(kind)), {0, -10})->SetAnchor({0, 0});
    // An amount of 30 reads "+30'" for time and "30" for the other kinds. The longer text is set
    // smaller and a little further right.
    auto number = BitmapLabel::Create(kNumberFont, isTime ? "+" + digits + "'" : digits);
    money->AddAt(number, {isTime ? 60 : 55, 20}, 1, kLabelTag)->SetScale(isTime ? 0.5 : 0.6);
    return money;
}

void NodeRunDisappear(const NodePtr& node, double seconds)
{
    // Removal comes after both the shrinking and the fading, which share the same time. The node
    // must not be needed again.
    node->Run(Sequence(Parallel(ScaleTo(seconds, 0.3), FadeOut(seconds)), RemoveSelf()));
}

void RegBtnFun(const NodePtr& parent, std::string_view child, std::function<void()> onTap)
{
    // With a null parent or no such child, the handler is dropped without a word, so a misspelt
    // name shows only as a button that does nothing.
    if (auto widget = parent ? parent->Child(child) : nullptr)
        OnTap(widget, std::move(onTap));
}

NodePtr GetSceneWidget(const NodePtr& scene, int tag, std::string_view name)
{
    // The tag is looked up first, and an empty name answers that child itself.
    auto root = scene ? scene->Child(tag) : nullptr;
    return root && !name.empty() ? root->Child(name) : root;
}

} // namespace Util
} // namespace hg
