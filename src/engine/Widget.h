// A node that can be tapped, and the ways to wire one.
#pragma once

#include "engine/Node.h"

namespace hg {

// A touchable, enabled widget takes the touches that begin in its box. Letting go inside ends the touch; letting go
// outside cancels it.
class Widget : public Node {
public:
    bool IsTouchable() const { return m_Touchable; }
    Widget& SetTouchable(bool touchable);
    // A disabled widget takes no touches, and neither do the widgets inside it.
    bool IsEnabled() const { return m_Enabled; }
    Widget& SetEnabled(bool enabled);
    bool TakesTouches() const;

    // Hears every phase. Replaces the earlier handler and makes the widget touchable.
    void OnTouch(std::function<void(const Touch&)> handler);

    // One function that hears of every tap on any widget, before the widget's own handler.
    static void ObserveTaps(std::function<void(Widget&)> observer);

protected:
    Claim TouchBegan(const Touch& touch) override;
    void TouchContinued(const Touch& touch) override;
    bool StandsInTheWay(Vec2 screen) const override;
    void DropCallbacks() override;

    virtual void Tapped() {}
    // The finger that it took is on it.
    bool IsPressed() const { return m_Pressed; }

private:
    void Notify(const Touch& touch);

    std::function<void(const Touch&)> m_Handler;
    bool m_Touchable = false;
    bool m_Enabled = true;
    bool m_Pressed = false;
    bool m_HoldsTouch = false;
};

// Calls the handler when a touch ends on the widget. A node that is missing or is no widget is logged as an error.
void OnTap(const NodePtr& widget, std::function<void()> handler);
// The same for the widget that `Node::Find` finds below `root`, which it hands back.
Ptr<Widget> OnTap(const NodePtr& root, std::string_view path, std::function<void()> handler);

// A box of children, with a colour if it is given one. Its opacity is that colour's alpha.
class Panel : public Widget {
public:
    static Ptr<Panel> Create(Size size);
    // A colour layer.
    static Ptr<Panel> Create(Color fill, Size size = kScreenSize);
    void SetFill(Color fill);

protected:
    void DrawSelf(const Canvas& canvas) override;

private:
    std::optional<Color> m_Fill;
};

} // namespace hg
