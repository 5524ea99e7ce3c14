/*
 * Builds the touch controls on Sprite: a pressable button, a bar, a slider that is a bar moved by
 * the finger, and a check box. Setters turn picture names into pointers, with null for a picture
 * that isn't wanted, and the drawing code picks its pictures from those pointers and the present
 * state at each draw. Touches change the state first and then call the change handler. A slider
 * has no value of its own, since it goes through the bar's percentage.
 */
#include "engine/Controls.h"

#include "engine/Resources.h"

#include <algorithm>

namespace hg {
namespace {

constexpr double kPressedScale = 0.94;
constexpr Color kPressedShade{215, 205, 195};

const Picture* OptionalPicture(std::string_view path)
{
    return path.empty() ? nullptr : Resources::FindPicture(path);
}

void DrawCentered(const Canvas& canvas, const Picture& picture, Vec2 center)
{
    canvas.Draw(picture, {{}, picture.size}, Rect::Around(center, picture.size));
}

} // namespace

Button::Button()
{
    SetTouchable(true);
    SetCascade(true);
}

Ptr<Button> Button::Create(std::string_view picture, std::string_view pressed, std::string_view disabled)
{
    auto button = std::make_shared<Button>();
    button->SetPictures(picture, pressed, disabled);
    return button;
}

void Button::SetPictures(std::string_view picture, std::string_view pressed, std::string_view disabled)
{
    // An empty normal name keeps the present picture, while an empty pressed or disabled name
    // clears that one.
    if (!picture.empty())
        SetPicture(picture);
    // A pressed picture equal to the normal one counts as none, so that DrawTree still darkens the
    // button.
    m_PressedPicture = pressed == picture ? nullptr : OptionalPicture(pressed);
    m_DisabledPicture = OptionalPicture(disabled);
}

std::string Button::Title() const
{
    return m_Title ? m_Title->Text() : std::string();
}

void Button::SetTitle(std::string_view title)
{
    // An empty title makes no label, but it does clear one that exists.
    if (m_Title || !title.empty())
        TitleLabel()->SetText(title);
}

Ptr<Label> Button::TitleLabel()
{
    if (!m_Title)
        m_Title = AddAt(Label::Create({}), Center());
    return m_Title;
}

void Button::Resized()
{
    if (m_Title)
        m_Title->SetPosition(Center());
}

void Button::DrawSelf(const Canvas& canvas)
{
    // Dimmed outranks pressed: a dimmed button without a disabled picture shows the normal one in
    // grey, even under the finger.
    const Picture* special = m_Dimmed ? m_DisabledPicture : IsPressed() ? m_PressedPicture : nullptr;
    if (const Picture* picture = special ? special : GetPicture())
        DrawPicture(canvas, *picture, GetSize(), IsGrey() || (m_Dimmed && !special));
}

void Button::DrawTree(const Canvas& own, const Canvas& inherited)
{
    if (!IsPressed())
        return Sprite::DrawTree(own, inherited);
    // Scaling about the centre keeps the button in place: at 100 points wide, its edges move from
    // 0 and 100 to 3 and 97.
    const Affine sunk = own.transform * Affine::Of(Center(), 0, {kPressedScale, kPressedScale}, Center());
    const Color shade = m_PressedPicture ? kWhite : kPressedShade;
    Sprite::DrawTree({own.renderer, sunk, own.color * shade}, {own.renderer, sunk, inherited.color * shade});
}

Ptr<ProgressBar> ProgressBar::Create(std::string_view picture, double percent)
{
    auto bar = std::make_shared<ProgressBar>();
    bar->SetPicture(picture);
    bar->SetPercent(percent);
    return bar;
}

void ProgressBar::SetPercent(double percent)
{
    // NaN fails the comparison and becomes 0, which also covers a slider of no width touched at
    // its left edge (0 / 0).
    m_Percent = percent > 0 ? std::min(percent, 100.0) : 0;
}

NodeSummary ProgressBar::Summary() const
{
    return {.picture = Sprite::Summary().picture, .percent = m_Percent};
}

void ProgressBar::DrawSelf(const Canvas& canvas)
{
    const Picture* picture = GetPicture();
    if (!picture || m_Percent == 0)
        return;
    // At 25 percent, a bar 200 wide fills 50 points. Unsliced, it shows the left quarter of the
    // picture; sliced, the whole picture is fitted into those 50 points.
    const double share = m_Percent / 100;
    const Size filled{GetSize().width * share, GetSize().height};
    if (IsSliced())
        DrawPicture(canvas, *picture, filled, IsGrey());
    else
        canvas.Draw(*picture, {0, 0, picture->size.width * share, picture->size.height}, {{}, filled}, Blend::Normal,
                    IsGrey());
}

Slider::Slider()
{
    SetTouchable(true);
}

Ptr<Slider> Slider::Create(std::string_view picture, double percent)
{
    auto slider = std::make_shared<Slider>();
    slider->SetPicture(picture);
    slider->SetPercent(percent);
    return slider;
}

void Slider::SetTrack(std::string_view picture)
{
    m_Track = OptionalPicture(picture);
}
void Slider::SetKnob(std::string_view picture)
{
    m_Knob = OptionalPicture(picture);
}

void Slider::DrawSelf(const Canvas& canvas)
{
    // Track, filled part and knob are painted in this order, so the knob lies on top. Its middle
    // marks the value, so half of it sticks out at 0 and at 100.
    if (m_Track)
        DrawPicture(canvas, *m_Track, GetSize(), IsGrey());
    ProgressBar::DrawSelf(canvas);
    if (m_Knob)
        DrawCentered(canvas, *m_Knob, {GetSize().width * Percent() / 100, Center().y});
}

Claim Slider::TouchBegan(const Touch& touch)
{
    // The base call has to come first, because it settles whether the slider counts as pressed.
    const Claim claim = Widget::TouchBegan(touch);
    if (IsPressed())
        FollowFinger(touch.position);
    return claim;
}

void Slider::TouchContinued(const Touch& touch)
{
    if (touch.phase == TouchPhase::Moved && TakesTouches())
        FollowFinger(touch.position);
    Widget::TouchContinued(touch);
}

void Slider::FollowFinger(Vec2 position)
{
    // The position arrives in screen space. At x = 150 of 200 this gives 75, and a finger beyond
    // either end is held at 0 or 100 by SetPercent.
    SetPercent(100 * FromScreen(position).x / GetSize().width);
    // The handler is called from a copy, so it may replace or drop m_OnChange while it runs. It is
    // called even when the value stays the same.
    if (const auto handler = m_OnChange)
        handler(Percent());
}

void Slider::DropCallbacks()
{
    Widget::DropCallbacks();
    m_OnChange = nullptr;
}

CheckBox::CheckBox()
{
    SetTouchable(true);
}

Ptr<CheckBox> CheckBox::Create(std::string_view picture, std::string_view mark)
{
    auto box = std::make_shared<CheckBox>();
    box->SetPicture(picture);
    box->m_Mark = OptionalPicture(mark);
    return box;
}

NodeSummary CheckBox::Summary() const
{
    // While selected, the mark's name replaces the sprite's whole summary.
    return m_Selected && m_Mark ? NodeSummary{.picture = m_Mark->name} : Sprite::Summary();
}

void CheckBox::DrawSelf(const Canvas& canvas)
{
    Sprite::DrawSelf(canvas);
    if (m_Selected && m_Mark)
        DrawCentered(canvas, *m_Mark, Center());
}

void CheckBox::Tapped()
{
    // Toggled before the call, so a handler that asks the box sees the new state.
    m_Selected = !m_Selected;
    if (const auto handler = m_OnChange)
        handler(m_Selected);
}

void CheckBox::DropCallbacks()
{
    Widget::DropCallbacks();
    m_OnChange = nullptr;
}

} // namespace hg
