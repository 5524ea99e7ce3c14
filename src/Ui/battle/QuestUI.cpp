/*
 * Builds the pop-up with the battle's conditions and holds the battle paused while it is open.
 * Create loads the layout and gives its centre to ListConditions, which walks Quest's entries,
 * fills the layout's own note with the first and adds a note below for each further one. FillNote
 * then places the stamp, icon and description, and leaves the row with time and progress to
 * AddDetails, whose answer decides how high the description sits.
 */
#include "Ui/battle/QuestUI.h"

#include "GameSceneMgr.h"
#include "battle/ActorTools.h"
#include "battle/BattleClock.h"
#include "battle/Pause.h"
#include "battle/Quest.h"
#include "engine/Layout.h"
#include "util/Geometry.h"
#include "util/Numbers.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr Vec2 kLeftMiddle{0, 0.5};
constexpr double kDescriptionWidth = 320;
constexpr double kIconSide = 68;
constexpr double kRowY = 70;
constexpr double kNotePitch = 180;

Ptr<Label> PlainText(const std::string& text)
{
    return CompLabel::CreateStrokeFont(text, 24, kBlack);
}

// Answers where the next item of the row begins.
double AppendToRow(Node& note, const NodePtr& item, double x)
{
    note.AddAt(item, {x, kRowY}, 100)->SetAnchor(kLeftMiddle);
    return item->Box().Right();
}

// The time limit and the progress; false when the condition has neither.
bool AddDetails(Node& note, const QuestEntry& entry, const std::optional<std::string>& icon)
{
    // The time text begins at 230 with its clock picture 35 to the left. Without a time limit x
    // stays 230, so the progress takes that place instead of leaving a gap.
    double x = 230;
    if (entry.Time > 0) {
        AppendToRow(note, Sprite::Create("ui/UiKit/icon_time.png"), x - 35);
        x = AppendToRow(note, PlainText(SencondToMinute(Util::ToInt(entry.Time))), x) + 10;
    }
    const auto progress = Quest::GetProgressText(entry);
    if (progress && icon)
        x = AppendToRow(note, QuestUI::CreateIcon(*icon, kIconSide * 0.55), x) + 4;
    if (progress)
        AppendToRow(note, PlainText(*progress), x);
    return entry.Time > 0 || progress;
}

void FillNote(Node& note, const QuestEntry& entry)
{
    if (entry.State != EQuestState::Running) {
        const auto place = note.Get("Image_quest");
        place->AddAt(QuestUI::CreateStamp(entry), place->Center());
    }
    const auto icon = Quest::GetIconName(entry);
    if (icon)
        note.AddAt(QuestUI::CreateIcon(*icon, kIconSide), CenterPos(note, -120), 100);

    const bool hasDetails = AddDetails(note, entry, icon);
    const auto description = note.AddAt(PlainText(Quest::GetDesc(entry)), {190, hasDetails ? 105 : 85}, 100);
    // Long texts shrink and short ones keep their size: a width of 400 gives 320 / 400 = 0.8, a
    // width of 200 gives 1.
    description->SetAnchor(kLeftMiddle).SetScale(std::min(1.0, kDescriptionWidth / description->GetSize().width));
}

// The layout has one note; for each further condition the frame grows downwards by another.
NodePtr AddNoteBelow(Node& center, const Node& last)
{
    const auto frame = center.Get("Frame");
    frame->SetSize({frame->GetSize().width, frame->GetSize().height + kNotePitch});
    // The centre rises by half of what the frame gains, so three conditions make the frame 360
    // taller and lift the centre by 180.
    center.SetPosition(center.Position() + Vec2{0, kNotePitch / 2});
    return center.AddAt(Layout::Load("ui/TaskNote.json"), last.Position() - Vec2{0, kNotePitch});
}

void ListConditions(Node& center)
{
    const auto& entries = Quest::GetInstance().m_Data;
    auto note = center.Get("Image_Note2");
    note->SetVisible(!entries.empty());
    for (const QuestEntry& entry : entries) {
        // The address tells the first entry apart, so the loop must go by reference; a copy would
        // never match front().
        if (&entry != &entries.front())
            note = AddNoteBelow(center, *note);
        FillNote(*note, entry);
    }
}

} // namespace

NodePtr QuestUI::Create()
{
    auto popup = Layout::Load("ui/Task.json");
    const auto center = popup->Get("Center");
    // The capture reads the pause state here, before the call below sets it. Read later it would
    // be true each time, and closing would leave a running battle paused.
    OnTap(center, "Button_close", [wasPaused = Battle().IsPause()] {
        GsMgr_CloseTipUItoPos({"Image_Down", "Panel_Task"}, [wasPaused] { GameScene_SetPause(wasPaused); });
    });
    GameScene_SetPause(true);

    const auto background = center->Get("Image_Bg");
    background->AddAt(KitSprite("text_wincondition.png"), CenterPos(background, 0, 115), 1);
    ListConditions(*center);
    return popup;
}

NodePtr QuestUI::CreateIcon(const std::string& picture, double side)
{
    auto icon = Sprite::Create(picture);
    // A picture of 136 by 68 gets 68 / 136 = 0.5 for a side of 68; a smaller picture is enlarged.
    icon->SetScale(side / std::max(icon->GetSize().width, icon->GetSize().height));
    return icon;
}

NodePtr QuestUI::CreateStamp(const QuestEntry& entry)
{
    return KitSprite(entry.HasFailed() ? "taskls_unful2.png" : "taskls_ful2.png");
}

} // namespace hg
