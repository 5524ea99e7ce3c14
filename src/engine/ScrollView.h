// A window onto larger content, moved by dragging or by the wheel.
#pragma once

#include "engine/Widget.h"

namespace hg {

// What scrolls is added to `Content()`. A drag cancels the tap of the widget under the finger.
class ScrollView : public Widget {
public:
    enum class Direction { Vertical, Horizontal };

    static Ptr<ScrollView> Create(Size size, Direction direction = Direction::Vertical);
    ScrollView();

    // Its one child, named "Content".
    const NodePtr& Content() const { return m_Content; }
    // Never smaller than the view. Shows the content's top, or its left end.
    void SetInnerSize(Size size);
    void SetBounce(bool bounce) { m_Bounce = bounce; }
    // A drag spares the tap under the finger until the finger is farther than this from where it began. Unless it is
    // set, the tap ends as soon as the content moves.
    void SetTapSlop(double distance) { m_TapSlop = distance; }

    // How far the view is from the content's bottom, or from its left end: 0 to `MaxOffset()`.
    double Offset() const;
    double MaxOffset() const;
    // Goes there at once, or glides there.
    void ScrollTo(double offset, double seconds = 0);
    // Called whenever the content has moved.
    void OnScroll(std::function<void()> handler) { m_OnScroll = std::move(handler); }

protected:
    Claim TouchBegan(const Touch& touch) override;
    void TouchContinued(const Touch& touch) override;
    bool FollowsDescendantTouches() const override { return true; }
    bool WheelTurned(double notches) override;
    void Update(double seconds) override;
    void DropCallbacks() override;

private:
    double Along(Vec2 way) const { return m_Direction == Direction::Vertical ? way.y : way.x; }
    double Overshoot() const;
    void Drag(const Touch& touch);
    void Coast(double seconds);
    void MoveContent(double offset);

    NodePtr m_Content;
    Direction m_Direction = Direction::Vertical;
    std::function<void()> m_OnScroll;
    double m_Speed = 0;
    double m_DraggedThisTick = 0;
    double m_TapSlop = 0;
    bool m_Bounce = false;
    bool m_Dragging = false;
};

} // namespace hg
