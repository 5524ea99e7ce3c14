// A box that the player types into, also through an input method.
#pragma once

#include "engine/Text.h"

namespace hg {

// A tap gives it the focus; Enter, the back key or a touch elsewhere takes it away. It has no background of its own.
// With a style that wraps, the text runs down from the top left; otherwise it is one line whose end stays in view.
class TextField : public Widget {
public:
    enum class Event { Began, Inserted, Deleted, Returned, Ended };

    static Ptr<TextField> Create(Size size, const TextStyle& style = {});
    TextField();

    const std::string& Text() const { return m_Text; }
    // Raises no event.
    void SetText(std::string_view text);
    void SetPlaceholder(std::string_view text);
    // In characters.
    void SetMaxLength(std::size_t length) { m_MaxLength = length; }
    // For a screen that draws a cursor of its own at `EndOfText`.
    void HideCaret() { m_ShowsCaret = false; }
    // The middle of the place where a further character would begin, in the field's space.
    Vec2 EndOfText() const;
    bool HasFocus() const { return m_Focused; }
    // Adds to the earlier handlers.
    void OnEdit(std::function<void(Event)> handler) { m_Handlers.push_back(std::move(handler)); }

protected:
    void Tapped() override;
    void Exited() override;
    void DrawSelf(const Canvas& canvas) override;
    void DropCallbacks() override;

private:
    friend class Input;
    void SetFocused(bool focused);
    void Insert(std::string_view text);
    void DeleteLast();
    void SetComposition(std::string_view text);
    void Raise(Event event);
    void Refresh();

    Ptr<Label> m_Label;
    std::string m_Text;
    std::string m_Composition;
    std::string m_Placeholder;
    std::optional<std::size_t> m_MaxLength;
    std::vector<std::function<void(Event)>> m_Handlers;
    bool m_Focused = false;
    bool m_ShowsCaret = true;
};

} // namespace hg
