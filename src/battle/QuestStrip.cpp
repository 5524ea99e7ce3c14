// The HUD's strip of win conditions: a chip for each, with its counter, countdown and stamp.
#include "battle/Quest.h"

#include "GameSceneMgr.h"
#include "Ui/battle/QuestUI.h"
#include "battle/ActorTools.h"
#include "battle/BattleClock.h"
#include "engine/Resources.h"
#include "util/DebugLog.h"
#include "util/Numbers.h"
#include "util/Widgets.h"

namespace hg {
namespace {

using enum EQuest;

enum class EChipTag { Icon = -1, Label = 1, Countdown = 3, Stamp = 5 };

constexpr int kButtonTag = 100;
// The tag is the position times this plus the kind, so the second entry with kind 7 gets 20007.
// Kinds must stay below this number or tags of neighbouring chips could meet.
constexpr int kTagsPerChip = 10000;
constexpr Size kChipSize{220, 54};
// The chip's width of 220 and a gap of 10.
constexpr double kChipPitch = 230;
constexpr double kIconSide = 50;
constexpr Vec2 kLeftMiddle{0, 0.5};

struct Caption {
    std::string text;
    Color color = kWhite;
};

const char* FixedTextOf(EQuest type)
{
    switch (type) {
    case NoBuildTower:
        return "禁止建造";
    case NoDestroyBuilding:
        return "不能消灭";
    case NoUseMoneyInTime:
        return "不能使用";
    case FullHP:
        return "满血通关";
    case ClearAllBuilding:
        return "全部清除";
    default:
        return nullptr;
    }
}

// A verdict comes only from the entry's state. A goal that is out of time has no new caption, and keeps its counter.
std::optional<Caption> CaptionOf(const QuestEntry& entry)
{
    if (entry.State == EQuestState::Met)
        return Caption{GetQuestDesStr({}, 0), {0, 255, 0}};
    // Fixed texts come before the check for a violation, so a broken ban on a tower keeps its
    // wording and only the stamp shows the verdict.
    if (const char* fixed = FixedTextOf(entry.Type))
        return Caption{fixed};
    if (entry.State == EQuestState::Violated)
        return Caption{"条件失败", {255, 0, 0}};

    const int left = entry.Args.count - entry.Count().value_or(0);
    // A prohibition past its time can be exceeded without a verdict. With a count of 2 and 3
    // towers standing, left is -1 and shown as 0.
    if (entry.IsProhibition())
        return Caption{fmt::format("余{}个", std::max(left, 0))};
    if (entry.State == EQuestState::Running && entry.IsWithinLimit() && left > 0)
        return Caption{GetQuestDesStr("差", left)};
    // With no caption UpdateNode leaves the label as it was.
    return std::nullopt;
}

// A goal's clock stops at the moment it is met. The kinds in runsOn go on counting, and so does an
// entry that has failed.
bool KeepsItsCountdown(const QuestEntry& entry)
{
    const bool runsOn =
        entry.IsProhibition() || entry.Type == GetMoneyLeast || entry.Type == NoUseMoneyInTime || entry.Type == FullHP;
    return entry.State == EQuestState::Met && !runsOn;
}

double SecondsLeft(const QuestEntry& entry)
{
    // With a Time of 30 and 12 seconds since the last spending 18 are left, and spending puts it
    // back to 30. Other kinds measure the battle's running time. Past the limit it stays at 0.
    return std::max(0.0, entry.Time - (entry.Type == NoUseMoneyInTime ? entry.CountTime : Battle().GetRunningTime()));
}

void FillChip(Node& chip, const QuestEntry& entry, const std::string& picture)
{
    chip.AddAt(QuestUI::CreateIcon(picture, kIconSide), {-5, 27}, 0, EChipTag::Icon)->SetAnchor(kLeftMiddle);
    chip.AddAt(OutlinedText("", 22), {110, 27}, 0, EChipTag::Label);
    // Entries without a limit get no countdown, and UpdateTimeNode passes over chips that have
    // none.
    if (entry.Time > 0) {
        const auto countdown = BitmapLabel::Create(kNumberFont, SencondToMinute(Util::ToInt(entry.Time)));
        chip.AddAt(countdown, {0, 10}, 101, EChipTag::Countdown)->SetAnchor(kLeftMiddle).SetScale(0.5);
    }
}

} // namespace

std::string GetQuestDesStr(const std::string& prefix, int missing)
{
    return missing > 0 ? fmt::format("{}{}个", prefix, missing) : "条件达成";
}

NodePtr Quest::CreateNode()
{
    auto strip = Node::Create();
    // Must be set before the chips are made, since CreateInfoNode adds them to m_Node.
    m_Node = strip;
    const auto open = [this] {
        if (!m_Data.empty() && !HasResult(Battle()))
            GsMgr_CreateTipUI(QuestUI::Create(), {.entrance = TipUIConfig::questUI});
    };
    const auto button = MakeButton({.name = "Button_Quest", .picture = "bar_bg3.png", .onTap = open});
    strip->Add(button, 50, kButtonTag)->SetAnchor(kLeftMiddle);

    double x = 0;
    // Walks backwards, so the last condition stands leftmost. NoUseSkill gets no chip, and the
    // methods that look one up accept finding none.
    for (auto entry = m_Data.rbegin(); entry != m_Data.rend(); ++entry) {
        if (entry->Type != NoUseSkill && GetIconName(*entry))
            x = CreateInfoNode(x, *entry);
    }
    // The labels are created empty and get their first captions here, once the chips exist.
    UpdateNode();
    strip->SetAnchor(kLeftMiddle).SetSize({x, 70}).SetName("QuestStrip");
    return strip;
}

// Answers where the next chip begins.
double Quest::CreateInfoNode(double x, const QuestEntry& entry)
{
    const auto chip = m_Node->AddAt(Node::Create(kChipSize), {x + 30, 3}, 100, GetQuestNodeTag(entry));
    chip->SetAnchor(kLeftMiddle);
    chip->AddAt(Sprite::CreateSliced(KitPath("bar_bg.png"), {21, 0, 1, 43}, {180, 43}), {85, 27});
    const std::string icon = GetIconName(entry).value_or("");
    if (!Resources::Exists(icon)) {
        Log::Error("Sprite=nil icon={} questType={}", icon, static_cast<int>(entry.Type));
        // Without a picture the position is not moved on, so the next chip starts at the same x.
        return x;
    }
    FillChip(*chip, entry, icon);
    return x + kChipPitch;
}

void Quest::UpdateNode()
{
    // Once the battle has a result the captions stay as they last were.
    if (!m_Node || HasResult(Battle()))
        return;
    for (const QuestEntry& entry : m_Data) {
        const auto chip = ChipOf(entry);
        const auto label = chip ? chip->Child<Label>(EChipTag::Label) : nullptr;
        if (const auto caption = label ? CaptionOf(entry) : std::nullopt) {
            label->SetText(caption->text);
            label->SetTextColor(caption->color);
        }
    }
}

void Quest::UpdateTimeNode()
{
    for (const QuestEntry& entry : m_Data) {
        const auto chip = ChipOf(entry);
        const auto countdown = chip ? chip->Child<BitmapLabel>(EChipTag::Countdown) : nullptr;
        // The clock has no such check for a result, as OnUseMoney may still reset it then.
        if (countdown && !KeepsItsCountdown(entry))
            countdown->SetText(SencondToMinute(Util::ToInt(SecondsLeft(entry))));
    }
}

// By position, so that the copies which a rewind puts back find the same chips.
int Quest::GetQuestNodeTag(const QuestEntry& entry) const
{
    // The entry must be an element of m_Data itself: its position comes from its address, which a
    // copy held elsewhere would not give.
    return static_cast<int>(&entry - m_Data.data() + 1) * kTagsPerChip + static_cast<int>(entry.Type);
}

NodePtr Quest::ChipOf(const QuestEntry& entry) const
{
    return m_Node ? m_Node->Child(GetQuestNodeTag(entry)) : nullptr;
}

void Quest::Stamp(const QuestEntry& entry)
{
    const auto chip = ChipOf(entry);
    // A chip carries one stamp, and a second call keeps the first.
    if (chip && !chip->Child(EChipTag::Stamp))
        chip->AddAt(QuestUI::CreateStamp(entry), {0, 27}, 100, EChipTag::Stamp)->SetAnchor(kLeftMiddle);
}

void Quest::RemoveStamp(const QuestEntry& entry)
{
    if (const auto chip = ChipOf(entry))
        chip->RemoveChild(EChipTag::Stamp);
}

} // namespace hg
