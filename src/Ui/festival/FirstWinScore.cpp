// The festival points for a level's first win, and their line on the win screen.
#include "Campaign.h"
#include "Globals.h"
#include "Record.h"
#include "Ui/festival/FestivalConfig.h"
#include "Ui/festival/FestivalUI.h"
#include "engine/Log.h"
#include "util/Geometry.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr double kFontSize = 20;
constexpr double kOutline = 2;
constexpr double kGap = 10;
constexpr double kBelowCenter = -50;

NodePtr Words(std::string_view text, Color color, Color outline)
{
    return CompLabel::CreateStrokeFont(text, kFontSize, color, true, kOutline, outline);
}

// Both variants share the middle part, the caption, icon and amount. A win paid just now gets a
// tag in front of it, an earlier one a tag behind it.
NodePtr ScoreLine(bool paidNow)
{
    std::vector<ComplexLabelItem> items{
        {.Txt = CreateLabel("首次通关奖励：", kFontSize)},
        {.Spr = KitPath("iconls_score.png"), .Scale = 0.7},
        {.Txt = Words(fmt::format("×{}", kFirstWinScore), kWhite, g_WordStroke), .Dist = kGap},
    };
    if (paidNow)
        items.insert(items.begin(), {.Txt = Words("(活动)", kWhite, {209, 44, 27}), .Dist = kGap});
    else
        items.push_back({.Txt = Words("(已领取)", {189, 237, 102}, {27, 66, 5})});
    return CompLabel::CreateComplexLabel(items);
}

} // namespace

void FestivalGambleUI::AddScore(const NodePtr& panel, int chapterId, int levelId)
{
    if (!g_ActivityOpen)
        return;
    Record& record = Record::GetInstance();
    // IsFirstWin answers whether the first win is already on record, hence the negation.
    const bool first = !record.IsFirstWin(g_Progress.Hard, chapterId, levelId);
    // Paying and recording belong together: the entry made here is what stops a second payment.
    // Its key includes Hard, so the same level pays once in each of the two modes.
    if (first) {
        record.AddData(ESaveNumType::HolidayScore, kFirstWinScore, EDataGetType::Free);
        record.AddFirstWin(g_Progress.Hard, chapterId, levelId);
    }
    const auto win = panel->Get("win");
    const Vec2 place = CenterPos(win, 0, kBelowCenter);
    // The strip goes in before the text at the same place, so that the text is drawn over it. Both
    // appear on later wins too, when nothing is paid.
    win->AddAt(KitPanel("chooselevel_bg2.png", {400, 34}, 15), place);
    win->AddAt(ScoreLine(first), place)->SetName("FestivalScore");
}

} // namespace hg
