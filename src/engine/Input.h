// Takes the player's finger and keys to the nodes of the running scene.
#pragma once

#include "engine/Node.h"

namespace hg {

class TextField;

class Input {
public:
    // There is one finger. Positions are on the screen.
    void TouchDown(Vec2 position);
    void TouchMove(Vec2 position);
    void TouchUp(Vec2 position);
    // Ends the touch in progress without a tap.
    void CancelTouch();
    // Positive notches turn the wheel away from the player.
    void Wheel(Vec2 position, double notches);

    void KeyReleased(Key key);
    // Finished text from the keyboard or the input method, for the field that has the focus.
    void TypeText(std::string_view text);
    // What the input method is still composing.
    void Compose(std::string_view text);

    // Cancels the touch for everyone who follows it but this node.
    void KeepTouchFor(const Node& keeper);
    // Null takes the focus away.
    void Focus(const Ptr<TextField>& field);
    Ptr<TextField> Focused() const;

    // Every shown node that a touch at that point could reach, the topmost first.
    static std::vector<NodePtr> NodesUnder(Vec2 position);
    // The topmost of them that might take the touch; null when none would.
    static NodePtr NodeInTheWay(Vec2 position);

private:
    // Offers each node under the point, the topmost first, until one is accepted.
    static NodePtr Search(const NodePtr& node, Vec2 position, const std::function<bool(const NodePtr&)>& accepts);
    std::vector<NodePtr> ObstaclesOverPressed() const;
    bool WasCoveredSincePress() const;
    void InviteAncestors(const Node& taker);
    void Continue(TouchPhase phase, Vec2 position);

    std::optional<Touch> m_Touch;
    std::vector<Handle<>> m_Followers;
    // The widget that took the touch, and the listeners over it that let the touch through.
    Handle<> m_Pressed;
    std::vector<Handle<>> m_Obstacles;
    std::weak_ptr<TextField> m_Focused;
};

} // namespace hg
