/*
 * Scrolls by moving the content node against the offset; drags, the wheel, glides and coasting all
 * end in `MoveContent`, which keeps the limits and calls the handler. While a finger drags,
 * `Update` measures its speed; afterwards `Coast` spends that speed and pulls the content back
 * from beyond its ends.
 */
#include "engine/ScrollView.h"

#include "engine/Director.h"

#include <algorithm>
#include <utility>

namespace hg {
namespace {

constexpr double kDragThreshold = 10;
constexpr double kStretchResistance = 0.4;
// Rates of decay, per second.
constexpr double kFriction = 4;
constexpr double kSpringBack = 14;
constexpr double kRestingSpeed = 8;
constexpr double kSpeedPerNotch = 420;
// Marks the glide's action, so that a touch, the wheel or another `ScrollTo` can stop it.
constexpr int kGlideTag = 0x5c011;

} // namespace

ScrollView::ScrollView() : m_Content(Add(Node::Create()))
{
    m_Content->SetName("Content").SetCascade(true);
    SetTouchable(true).SetClipping(true);
    SetUpdating(true);
}

Ptr<ScrollView> ScrollView::Create(Size size, Direction direction)
{
    auto view = std::make_shared<ScrollView>();
    view->m_Direction = direction;
    view->SetSize(size);
    view->SetInnerSize(size);
    return view;
}

void ScrollView::SetInnerSize(Size size)
{
    m_Content->SetSize({std::max(size.width, GetSize().width), std::max(size.height, GetSize().height)});
    // With y upwards offset 0 is the bottom, so the top is the largest offset.
    ScrollTo(m_Direction == Direction::Vertical ? MaxOffset() : 0);
}

double ScrollView::Offset() const
{
    return -Along(m_Content->Position());
}

double ScrollView::MaxOffset() const
{
    // With each centre at half its size, twice their distance is what the content has over the
    // view: 2 * (500 - 200) = 600 for 1000 in 400.
    return std::max(0.0, 2 * Along(m_Content->Center() - Center()));
}

double ScrollView::Overshoot() const
{
    return Offset() - std::clamp(Offset(), 0.0, MaxOffset());
}

void ScrollView::ScrollTo(double offset, double seconds)
{
    // Left-over speed or an older glide would pull against the new goal.
    m_Speed = 0;
    StopAction(kGlideTag);
    const double from = Offset();
    const double to = std::clamp(offset, 0.0, MaxOffset());
    if (seconds <= 0)
        return MoveContent(to);
    Run(Tween(
            seconds, [=, this](Node&, double share) { MoveContent(Lerp(from, to, share)); }, Ease::CubicOut),
        kGlideTag);
}

void ScrollView::MoveContent(double offset)
{
    if (!m_Bounce)
        offset = std::clamp(offset, 0.0, MaxOffset());
    if (offset == Offset())
        return;
    m_Content->SetPosition(m_Direction == Direction::Vertical ? Vec2{0, -offset} : Vec2{-offset, 0});
    // A copy is called, so the handler may replace or clear `m_OnScroll` while it runs.
    if (const auto handler = m_OnScroll)
        handler();
}

Claim ScrollView::TouchBegan(const Touch& touch)
{
    const Claim claim = Widget::TouchBegan(touch);
    if (IsPressed()) {
        m_Speed = 0;
        StopAction(kGlideTag);
    }
    return claim;
}

void ScrollView::TouchContinued(const Touch& touch)
{
    if (touch.phase == TouchPhase::Moved)
        Drag(touch);
    // Neither a drag nor a tap on a child is a tap on the view.
    const bool lifted = touch.phase == TouchPhase::Ended;
    if (touch.phase != TouchPhase::Moved)
        m_Dragging = false;
    Widget::TouchContinued({lifted ? TouchPhase::Cancelled : touch.phase, touch.position, touch.previous, touch.start});
}

void ScrollView::Drag(const Touch& touch)
{
    Vec2 from = touch.previous;
    if (!m_Dragging) {
        if (Distance(touch.position, touch.start) < kDragThreshold)
            return;
        m_Dragging = true;
        // The first step makes up for the way to the threshold, so the content does not lag behind
        // the finger.
        from = touch.start;
    }
    if (Distance(touch.position, touch.start) > m_TapSlop)
        Director::Get().GetInput().KeepTouchFor(*this);
    const double way = Along(FromScreen(from) - FromScreen(touch.position));
    m_DraggedThisTick += way;
    // Beyond an end the content follows at 0.4 of the finger's way: 10 points move it by 4.
    MoveContent(Offset() + way * (Overshoot() != 0 ? kStretchResistance : 1));
}

bool ScrollView::WheelTurned(double notches)
{
    if (!TakesTouches())
        return false;
    StopAction(kGlideTag);
    // Only speed is added, so quick notches add up and `Update` does the moving.
    m_Speed += (m_Direction == Direction::Vertical ? notches : -notches) * kSpeedPerNotch;
    return true;
}

void ScrollView::Update(double seconds)
{
    constexpr double kSmoothing = 0.4;
    // Sums all moves since the last tick. A finger held still adds 0, so the speed sinks from 500
    // to 300 to 180 and letting go does not fling the content.
    const double dragged = std::exchange(m_DraggedThisTick, 0);
    if (m_Dragging)
        m_Speed = Lerp(m_Speed, dragged / seconds, kSmoothing);
    else if (m_Speed != 0 || Overshoot() != 0)
        Coast(seconds);
}

void ScrollView::Coast(double seconds)
{
    const double overshoot = Overshoot();
    m_Speed *= std::exp(-(overshoot != 0 ? 2 * kSpringBack : kFriction) * seconds);
    if (std::abs(m_Speed) < kRestingSpeed)
        m_Speed = 0;
    // The spring takes a share of the overshoot, about 21 of 100 points in a sixtieth of a second.
    // Under half a point it takes the rest, or it would never quite arrive.
    const double pull = std::abs(overshoot) < 0.5 ? overshoot : overshoot * (1 - std::exp(-kSpringBack * seconds));
    const double before = Offset();
    MoveContent(before + m_Speed * seconds - pull);
    // Without bounce the clamp stops the content at its end, and the speed must not live on there.
    if (Offset() == before)
        m_Speed = 0;
}

void ScrollView::DropCallbacks()
{
    Widget::DropCallbacks();
    m_OnScroll = nullptr;
}

} // namespace hg
