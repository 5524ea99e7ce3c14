/*
 * Keeps the committed text apart from an input method's composition, which is shown after it but
 * is not part of it. Typing and deleting decode the UTF-8 to characters, change those, encode them
 * again and end in Refresh, which sets what the label shows and where it sits. Tapped and Exited
 * leave m_Focused alone and ask the director's Input to move the focus.
 */
#include "engine/TextField.h"

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Services.h"

#include <algorithm>

namespace hg {
namespace {

constexpr double kPlaceholderOpacity = 110;
constexpr double kCaretWidth = 2;
constexpr double kMargin = 6;
constexpr int kBlinkTicks = 32;

} // namespace

TextField::TextField() : m_Label(Add(std::make_shared<Label>()))
{
    SetTouchable(true).SetClipping(true).SetCascade(true).SetAnchor({0.5, 0.5});
}

Ptr<TextField> TextField::Create(Size size, const TextStyle& style)
{
    auto field = std::make_shared<TextField>();
    TextStyle leftAligned = style;
    leftAligned.align = Align::Left;
    field->m_Label->SetStyle(leftAligned);
    field->SetSize(size);
    field->Refresh();
    return field;
}

void TextField::SetText(std::string_view text)
{
    m_Text = text;
    Refresh();
}

void TextField::SetPlaceholder(std::string_view text)
{
    m_Placeholder = text;
    Refresh();
}

Vec2 TextField::EndOfText() const
{
    return m_Label->ToParent().Apply(m_Label->EndOfText()) +
           Vec2{0, m_Label->Style().fontSize * GetServices().typeface->LineHeight() / 2};
}

void TextField::Refresh()
{
    const bool prompting = m_Text.empty() && !m_Focused;
    m_Label->SetText(prompting ? m_Placeholder : m_Text + m_Composition);
    m_Label->SetOpacity(prompting ? kPlaceholderOpacity : 255);

    const Size room = GetSize();
    const Size text = m_Label->GetSize();
    const bool fromTop = m_Label->Style().wrap || text.height > room.height;
    // A line that is too long slides left until its end is 6 short of the right edge: in a room of
    // 200, a text of 250 gets x = -56, while one of 100 stays at 0.
    const double x = std::min(0.0, room.width - kMargin - text.width);
    // Text taller than the room gets y = 0, so its last lines stay in view and the first are
    // clipped.
    const double y = fromTop ? std::max(0.0, room.height - text.height) : (room.height - text.height) / 2;
    m_Label->SetAnchor({0, 0}).SetPosition({x, y});
}

void TextField::SetFocused(bool focused)
{
    m_Focused = focused;
    m_Composition.clear();
    Refresh();
    Raise(focused ? Event::Began : Event::Ended);
    if (Keyboard* keyboard = GetServices().keyboard)
        focused ? keyboard->BeginTyping(ScreenBox()) : keyboard->EndTyping();
}

void TextField::Insert(std::string_view text)
{
    std::u32string added = Utf8::Decode(text);
    // Control characters go, line feeds and tabs among them, so typing cannot start a new line.
    std::erase_if(added, [](char32_t character) { return character < U' '; });
    const std::u32string whole = Utf8::Decode(m_Text) + added;
    m_Composition.clear();
    // The limit counts characters of the whole text and cuts at its end: with a limit of 5, "abcd"
    // and "xyz" give "abcdx".
    SetText(Utf8::Encode(whole.substr(0, m_MaxLength.value_or(whole.size()))));
    Raise(Event::Inserted);
}

void TextField::DeleteLast()
{
    // While it composes, the key is the input method's.
    std::u32string characters = Utf8::Decode(m_Text);
    if (characters.empty() || !m_Composition.empty())
        return;
    characters.pop_back();
    SetText(Utf8::Encode(characters));
    Raise(Event::Deleted);
}

void TextField::SetComposition(std::string_view text)
{
    m_Composition = text;
    Refresh();
}

void TextField::Raise(Event event)
{
    // Runs over a copy, since a handler may add another or have them all dropped while the loop is
    // running.
    for (const auto& handler : std::vector(m_Handlers))
        handler(event);
}

void TextField::Tapped()
{
    Director::Get().GetInput().Focus(As<TextField>(shared_from_this()));
}

void TextField::Exited()
{
    if (m_Focused)
        Director::Get().GetInput().Focus(nullptr);
}

void TextField::DrawSelf(const Canvas& canvas)
{
    // Shown for 32 ticks, then hidden for 32.
    if (!m_Focused || !m_ShowsCaret || Director::Get().TickCount() / kBlinkTicks % 2 == 1)
        return;
    const TextStyle& style = m_Label->Style();
    const Rect caret = Rect::Around(EndOfText() + Vec2{kCaretWidth, 0}, {kCaretWidth, style.fontSize});
    canvas.renderer.FillRect(canvas.transform, caret, style.color * canvas.color);
}

void TextField::DropCallbacks()
{
    Widget::DropCallbacks();
    m_Handlers.clear();
}

} // namespace hg
