/*
 * Routes the back key to a node's action under the rules for lessons, pop-ups and holders, and
 * attaches typing behaviour to text fields. Each registered node brings its own action, but all
 * share the one holder, which silences them together. A text field gets either line breaking or a
 * drawn cursor, and in both cases a second handler for the lift.
 */
#include "util/Keyboard.h"

#include "GameSceneMgr.h"
#include "engine/Log.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr int kCursorTag = 1;

Handle<> s_BackKeyHolder;

void PressBack(const std::function<void()>& action, bool strict)
{
    if (SceneEvents().IsLessonRunning() || s_BackKeyHolder)
        return;
    if (strict) {
        if (!IsCoveredByPopup() && !GsMgr_GetResultTipUI())
            action();
    } else if (GsMgr_GetTipUI()) {
        RemoveSceneChild(ESceneTag::AddItem);
        GsMgr_CloseTipUI();
    } else {
        action();
    }
}

void ShowCursor(TextField& field)
{
    // A cursor left from an earlier focus goes first, so that one node at most carries the tag.
    field.RemoveChild(kCursorTag);
    field.AddAt(KitSprite("tips_mouse.png"), field.EndOfText(), 1, kCursorTag)->Run(Forever(Blink(1.5, 1)));
}

void Lift(const NodePtr& node, double points)
{
    if (node)
        node->SetPosition(node->Position() + Vec2{0, points});
}

void AddCursor(const Ptr<TextField>& field)
{
    field->HideCaret();
    field->OnEdit([field](TextField::Event event) {
        if (event == TextField::Event::Began)
            ShowCursor(*field);
        else if (event == TextField::Event::Ended)
            field->RemoveChild(kCursorTag);
        else if (const auto cursor = field->Child(kCursorTag))
            cursor->SetPosition(field->EndOfText());
    });
}

void BreakLines(const Ptr<TextField>& field, int wrap)
{
    // The mark starts at -1 so that the added newline counts towards the wrap. With wrap 10 the
    // first break comes at 9 bytes and moves the mark to 9, the next at 19 bytes. The counter is
    // shared because the handler must change it between calls.
    field->OnEdit([field, wrap, mark = std::make_shared<int>(-1)](TextField::Event event) {
        const bool changed = event == TextField::Event::Inserted || event == TextField::Event::Deleted;
        if (changed && std::ssize(field->Text()) - *mark >= wrap) {
            *mark += wrap;
            field->SetText(field->Text() + '\n');
        }
    });
}

} // namespace

void Util_RegBackAction(const NodePtr& node, std::function<void()> action, bool strict)
{
    node->OnKey([action = std::move(action), strict](Key key) {
        Log::Info("KKKey Pressed At {}", static_cast<int>(key));
        if (key == Key::Back)
            PressBack(action, strict);
    });
}

void HoldBackKey(const NodePtr& node)
{
    s_BackKeyHolder = node;
}

void textFieldMouse(const Ptr<TextField>& field, int wrap, const NodePtr& lifted, double lift)
{
    if (wrap > 0)
        BreakLines(field, wrap);
    else
        AddCursor(field);
    // The shift is relative: the end of editing takes back what the start added, and leaves other
    // moves of the node in place.
    field->OnEdit([lifted, lift](TextField::Event event) {
        if (event == TextField::Event::Began)
            Lift(lifted, lift);
        else if (event == TextField::Event::Ended)
            Lift(lifted, -lift);
    });
}

} // namespace hg
