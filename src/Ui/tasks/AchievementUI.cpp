/*
 * Shows achievements in four tabs and lets the player claim their rewards. OpenAchievement wires
 * the tab buttons and shows the first tab; ShowAchievement builds a tab's list and counter on
 * first use and later only toggles visibility. Progress, completion and claims are read from
 * Record, while the rows come from the Achievement table and are passed around as pointers into
 * it. A claim updates the record, pays out and recounts the badges on the tab buttons.
 */
#include "Ui/tasks/AchievementUI.h"

#include "GameSceneMgr.h"
#include "Record.h"
#include "Ui/tasks/TaskWidgets.h"
#include "Ui/widgets/GridLayOut.h"
#include "engine/Engine.h"
#include "guidance/AchievementConfig.h"
#include "util/Widgets.h"

#include <fmt/core.h>

#include <algorithm>

namespace hg {
namespace {

constexpr int kListTag = 100;
// Highlight and badge are both children of a tab button, so their tags must differ. The same
// numbers serve as z-order, which puts the badge above the highlight.
constexpr int kHighlightTag = 1;
constexpr int kBadgeTag = 2;
constexpr double kRowsInView = 6.5;
constexpr Size kRowSize{569, 96};
constexpr double kIconSide = 66;
constexpr double kTextLeft = 102;
constexpr double kScrollSeconds = 0.5;

// `number` is also the tag of the tab's counter under "bar", so it has to be unique. The three
// names refer to the layout's button and list and to the title picture.
struct Tab {
    int number;
    EAchievementCategory category;
    const char* button;
    const char* list;
    const char* title;
};

constexpr Tab kTabs[] = {
    {1, EAchievementCategory::level, "levelBtn", "ScrollView1", "text_gate.png"},
    {2, EAchievementCategory::food, "foodBtn", "ScrollView2", "text_food.png"},
    {3, EAchievementCategory::battle, "battleBtn", "ScrollView3", "text_battle.png"},
    {4, EAchievementCategory::collect, "collectBtn", "ScrollView4", "text_collect.png"},
};

using RowList = std::vector<const AchievementRow*>;

// The pointers lead into the table that Rows() gives, and claim handlers keep such references, so
// that table must outlive the screen.
RowList RowsOf(EAchievementCategory category)
{
    RowList rows;
    for (const AchievementRow& row : Achievement::Rows())
        if (row.Category() == category)
            rows.push_back(&row);
    return rows;
}

bool IsComplete(const AchievementRow* row)
{
    return Record::GetInstance().GetAchievementComplete(row->key);
}

// Complete but not yet taken. Badges and the opening scroll position both rest on this test.
bool IsClaimable(const AchievementRow* row)
{
    return IsComplete(row) && !Record::GetInstance().GetAchievementGet(row->key);
}

int64_t GetAchievementRewardCount(EAchievementCategory category)
{
    return std::ranges::count_if(RowsOf(category), IsClaimable);
}

void UpdateAchievementRewardCount(const Node& center)
{
    for (const Tab& tab : kTabs) {
        const auto button = center.Get(tab.button);
        // The old badge goes first, so repeated calls do not pile badges up, and a count of zero
        // leaves the button bare.
        button->RemoveChild(kBadgeTag);
        if (const int64_t count = GetAchievementRewardCount(tab.category); count > 0)
            button->AddAt(Util_GetNumLab(count, 1.3, 20), {114, 56}, kBadgeTag, kBadgeTag)->SetName("Badge");
    }
}

void ClaimAchievement(const Node& center, const AchievementRow& row)
{
    const TaskReward reward{row.rewardMoneyType, row.rewardNum};
    // The claim is recorded before the reward is paid, and before the recount, which would
    // otherwise still include this row.
    Record::GetInstance().SetAchievementGet(row.key, true, true);
    PayTaskReward(reward, EDataGetType::Achievement, reward.Icon());
    UpdateAchievementRewardCount(center);
}

NodePtr FramedIcon(const std::string& picture)
{
    const auto frame = KitSprite("achieve_frame.png");
    const auto icon = frame->AddAt(Sprite::Create(picture), frame->Center());
    // Fits the longer side to 66 and keeps the proportions: a picture of 132 by 100 is scaled by
    // 0.5 to 66 by 50.
    icon->SetScale(kIconSide / std::max(icon->GetSize().width, icon->GetSize().height));
    return frame;
}

NodePtr CreateRow(const NodePtr& center, const AchievementRow& row)
{
    Record& record = Record::GetInstance();
    const auto plate = KitPanel("achievement_bg.png", kRowSize, 18);
    plate->SetName(row.key);
    plate->AddAt(FramedIcon(row.icon), {52, 50});

    const auto description = DescriptionLabel(row.des, row.param1, 130);
    // The label is placed by its centre, so half its width is added to bring its left edge to
    // kTextLeft. The progress label below reaches the same edge through its anchor.
    plate->AddAt(description, {kTextLeft + description->GetSize().width / 2, 62});
    plate->AddAt(ProgressLabel(record.GetAchievementNum(row.key), row.Target()), {kTextLeft, 23})->SetAnchor({0, 0.5});

    plate->AddAt(KitSprite("text_award.png"), {366, 72});
    plate->AddAt(KitPanel("chooselevel_bg2.png", {116, 30}, 15), {366, 38});
    plate->AddAt(RewardLabel({row.rewardMoneyType, row.rewardNum}), {364, 38});
    // Captures the row by reference, which refers to the table's element and not to this call's
    // parameter slot.
    const auto claim = [center, &row] { ClaimAchievement(*center, row); };
    plate->AddAt(ClaimSpot(IsComplete(&row), record.GetAchievementGet(row.key), claim), {499, 49});
    return plate;
}

void ScrollToFirstReward(ScrollView& view, const RowList& rows)
{
    const auto first = std::ranges::find_if(rows, IsClaimable);
    if (first == rows.end())
        return;
    // Offsets count from the bottom, with MaxOffset at the top. Take 20 rows of 100 in a 650-high
    // view with a MaxOffset of 1350. With 10 rows above, the share gives 675 and heightBelow 900,
    // so 675 is used. With 18 above they are 135 and 100, and the smaller one keeps the row from
    // being cut off at the lower edge. Doubles avoid integer division.
    const double count = rows.size();
    const double rowsAbove = first - rows.begin();
    const double heightBelow = (count - rowsAbove - 1) * view.GetSize().height / kRowsInView;
    // Its share of the way down, but far enough for the last rows to show whole.
    view.ScrollTo(std::min(view.MaxOffset() * (1 - rowsAbove / count), heightBelow), kScrollSeconds);
}

// Adds to the view without clearing it, so it may run once per list; ShowAchievement sees to that.
void FillList(const NodePtr& center, ScrollView& view, const RowList& rows)
{
    const Size cell{view.GetSize().width, view.GetSize().height / kRowsInView};
    const auto list = GridLayOut::CreateGridLayOut({1, static_cast<int>(rows.size())}, cell);
    for (const AchievementRow* row : rows)
        list->AppendChild(CreateRow(center, *row));
    view.SetInnerSize(list->GetSize());
    view.Content()->Add(list, 0, kListTag);
    // Comes last because the scroll range depends on the inner size set above.
    ScrollToFirstReward(view, rows);
}

NodePtr CreateCounter(const RowList& rows)
{
    // Counts completed rows whether claimed or not, so a claim leaves this number right and the
    // counter need not be rebuilt.
    const auto count = fmt::format("{} / {}", std::ranges::count_if(rows, IsComplete), rows.size());
    return CompLabel::CreateComplexLabel({{.Spr = KitPath("text_nowfinished.png"), .Dist = 8},
                                          {.Txt = BitmapLabel::Create(kNumberFont, count), .Scale = 0.7}});
}

// A list is built when it first shows, and keeps its place while the screen is open.
void ShowAchievement(const NodePtr& center, const Tab& shown)
{
    const auto bar = center->Get("bar");
    // The counter doubles as the sign that this tab's list has been built, which is why it is
    // added together with the list and tagged with the tab's number.
    if (!bar->Child(shown.number)) {
        const RowList rows = RowsOf(shown.category);
        FillList(center, *center->Get<ScrollView>(shown.list), rows);
        bar->AddAt(CreateCounter(rows), bar->Center(), 0, shown.number);
    }
    for (const Tab& tab : kTabs) {
        const bool isShown = tab.number == shown.number;
        center->Get(tab.list)->SetVisible(isShown);
        // The chosen button is raised above its neighbours. Its highlight must already exist, so
        // OpenAchievement adds all highlights before the first call.
        center->Get(tab.button)->SetZOrder(isShown ? 1 : 0).Child(kHighlightTag)->SetVisible(isShown);
        // Tabs not opened so far have no counter yet.
        if (const auto counter = bar->Child(tab.number))
            counter->SetVisible(isShown);
    }
}

void OpenAchievement(const NodePtr& center)
{
    for (const Tab& tab : kTabs) {
        // Holding a reference to the tab is fine because kTabs lives as long as the program.
        const auto button = OnTap(center, tab.button, [center, &tab] { ShowAchievement(center, tab); });
        button->AddAt(KitSprite(tab.title), button->Center() + Vec2{0, -3})->SetScale(0.8);
        const auto highlight = button->AddAt(KitSprite("tab_on.png"), button->Center(), kHighlightTag, kHighlightTag);
        highlight->AddAt(KitSprite(tab.title), highlight->Center());
    }
    ShowAchievement(center, kTabs[0]);
    UpdateAchievementRewardCount(*center);
}

} // namespace

void OpenAchievementUI()
{
    const auto screen = Layout::Load("ui/Achievement_bag.json");
    OnTap(screen, "Button_Close", GsMgr_CloseTipUI);
    OpenAchievement(screen->Get("Center"));
    GsMgr_CreateTipUI(screen, {.name = "AchievementUI", .entrance = TipUIConfig::AchievementUI});
}

} // namespace hg
