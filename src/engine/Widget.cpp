/*
 * Turns raw touches into presses and taps. TouchBegan decides whether the widget takes the finger,
 * TouchContinued follows it until it lifts or is cancelled, and Notify passes the phases to the
 * one handler. A release that is no tap reaches the handler as Cancelled, so OnTap needs to look
 * for Ended alone.
 */
#include "engine/Widget.h"

#include "engine/Log.h"
#include "engine/Renderer.h"

namespace hg {
namespace {

std::function<void(Widget&)> s_TapObserver;

} // namespace

Widget& Widget::SetTouchable(bool touchable)
{
    m_Touchable = touchable;
    return *this;
}
Widget& Widget::SetEnabled(bool enabled)
{
    m_Enabled = enabled;
    return *this;
}

bool Widget::TakesTouches() const
{
    if (!m_Touchable || !m_Enabled)
        return false;
    // One disabled widget anywhere above is enough to refuse; plain nodes in between are passed
    // over.
    for (NodePtr node = Parent(); node; node = node->Parent())
        if (const auto widget = As<Widget>(node); widget && !widget->m_Enabled)
            return false;
    return true;
}

void Widget::OnTouch(std::function<void(const Touch&)> handler)
{
    m_Handler = std::move(handler);
    m_Touchable = true;
}

void Widget::ObserveTaps(std::function<void(Widget&)> observer)
{
    s_TapObserver = std::move(observer);
}

Claim Widget::TouchBegan(const Touch& touch)
{
    // m_HoldsTouch lasts until the touch ends, while m_Pressed drops and returns as the finger
    // slides off the widget and back.
    m_Pressed = m_HoldsTouch = TakesTouches() && Contains(touch.position);
    if (!m_HoldsTouch)
        return Node::TouchBegan(touch);
    Notify(touch);
    return Claim::Take;
}

void Widget::TouchContinued(const Touch& touch)
{
    if (!m_HoldsTouch)
        return Node::TouchContinued(touch);
    // A finger that has not moved is still on the widget, even if that has bobbed away beneath it.
    if (touch.position != touch.previous)
        m_Pressed = Contains(touch.position);
    if (touch.phase == TouchPhase::Moved)
        return Notify(touch);

    // Asked again at the release, because the widget may have been disabled or hidden while the
    // finger was down.
    const bool tapped = touch.phase == TouchPhase::Ended && m_Pressed && TakesTouches() && IsShown();
    // Cleared before the callbacks run, so they find the widget released.
    m_Pressed = m_HoldsTouch = false;
    if (tapped) {
        if (s_TapObserver)
            s_TapObserver(*this);
        Tapped();
    }
    Notify({tapped ? TouchPhase::Ended : TouchPhase::Cancelled, touch.position, touch.previous, touch.start});
}

bool Widget::StandsInTheWay(Vec2 screen) const
{
    return (TakesTouches() && Contains(screen)) || Node::StandsInTheWay(screen);
}

void Widget::Notify(const Touch& touch)
{
    // The copy keeps the function alive if it replaces or drops m_Handler while it runs.
    if (const auto handler = m_Handler)
        handler(touch);
}

void Widget::DropCallbacks()
{
    m_Handler = nullptr;
}

void OnTap(const NodePtr& widget, std::function<void()> handler)
{
    const auto target = As<Widget>(widget);
    if (!target)
        return Log::Error("\"{}\" is no widget, and cannot be tapped", widget ? widget->Name() : "null");
    target->OnTouch([handler = std::move(handler)](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended && handler)
            handler();
    });
}

Ptr<Widget> OnTap(const NodePtr& root, std::string_view path, std::function<void()> handler)
{
    auto widget = root->Get<Widget>(path);
    // A spare that stands in for a missing widget is never removed, so it must not hold the screen.
    if (widget->Parent())
        OnTap(widget, std::move(handler));
    return widget;
}

Ptr<Panel> Panel::Create(Size size)
{
    auto panel = std::make_shared<Panel>();
    panel->SetSize(size);
    return panel;
}

Ptr<Panel> Panel::Create(Color fill, Size size)
{
    auto panel = Create(size);
    panel->SetFill(fill);
    return panel;
}

void Panel::SetFill(Color fill)
{
    // The alpha moves into the node's opacity and the stored colour is opaque; kept in both, it
    // would be applied twice when drawn.
    m_Fill = fill.WithAlpha(255);
    SetOpacity(fill.a);
}

void Panel::DrawSelf(const Canvas& canvas)
{
    if (m_Fill && canvas.color.a > 0)
        canvas.renderer.FillRect(canvas.transform, {{}, GetSize()}, *m_Fill * canvas.color);
}

} // namespace hg
