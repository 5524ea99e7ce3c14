// The level preview's stars, best time and win conditions.
#include "Campaign.h"
#include "Record.h"
#include "Ui/front/LevelPreview.h"
#include "Util.h"
#include "battle/Quest.h"
#include "core/Config.h"
#include "engine/Engine.h"

#include <algorithm>

namespace hg {
namespace {

void ShowStar(Node& holder, bool earned, int seconds)
{
    // Each star has its own backing picture below it, and both are grey until it is earned. A time
    // of 0 or less gets no label.
    Util_GraySprite(holder.AddAt(KitSprite("starTip2.png"), {0, -48}), !earned);
    const auto star = holder.Add(KitSprite("Star_Big.png"));
    star->SetScale(0.8);
    Util_GraySprite(star, !earned);
    if (seconds > 0)
        holder.AddAt(BitmapLabel::Create(kNumberFont, fmt::format("{}秒", seconds)), {0, 56})->SetScale(0.7);
}

void ShowBestTime(const NodePtr& rank, const ConfigNode& times, double bestTime)
{
    const int seconds = Util::ToInt(bestTime);
    // 125 seconds are shown as 2 and 5, without a leading zero.
    SetText(rank, "historyhighscore/Minutes", std::to_string(seconds / 60));
    SetText(rank, "historyhighscore/Seconds", std::to_string(seconds % 60));
    const int share = PlayersBeaten(times.GetFloat("Star2"), times.GetFloat("Star3"), bestTime);
    SetText(rank, "beyondplayer/Share", fmt::format("{}%", share));
}

void ShowNoBestTime(const Node& preview)
{
    // Moves a node from where it stands now, so ShowNoBestTime may run only once for a loaded
    // layout; a second call would lift the goals again.
    const auto raise = [&](std::string_view name, double points) {
        const auto node = preview.Get(name);
        node->SetPosition(node->Position() + Vec2{0, points});
    };
    preview.Get("historyhighscore")->SetVisible(false);
    preview.Get("beyondplayer")->SetVisible(false);
    preview.Get("Label_NoRecord")->SetVisible(true);
    raise("Label_Quest", 25);
    raise("win_condition", 50);
}

// On a dark sign, where white letters can be read. A long line is shrunk to fit its column.
NodePtr GoalSign(std::string_view text, const std::optional<std::string>& icon = {})
{
    constexpr double kWidest = 344;
    constexpr double kMargin = 14;
    constexpr double kIconSize = 40;
    const double iconWidth = icon ? kIconSize : 0;
    const auto words = OutlinedText(text, 22);
    const double width = iconWidth + words->GetSize().width + 2 * kMargin;

    auto sign = KitPanel("chooselevel_bg2.png", {width, 38}, 15);
    // The text moves right by half the icon's width, so that icon and text together fill the sign.
    // With an icon, the text starts 54 points from the left edge and the icon is centred on 27.
    sign->AddAt(words, CenterPos(sign, iconWidth / 2, 0));
    if (icon) {
        const auto picture = sign->AddAt(KitSprite(*icon), {(kMargin + kIconSize) / 2, sign->Center().y});
        // Fits the longer side to 40 and keeps the proportions: an 80 by 60 picture is scaled by
        // 0.5 to 40 by 30.
        picture->SetScale(kIconSize / std::max(picture->GetSize().width, picture->GetSize().height));
    }
    // A sign 400 points wide is scaled to 0.86, while a short one stays at 1 and is not enlarged.
    sign->SetScale(std::min(1.0, kWidest / width));
    return sign;
}

void ShowIntro(Node& holder, const ConfigNode& level)
{
    const int type = level.GetInt("Type");
    // The type is checked before it is turned into an ELevelType; a level with a type outside this
    // range simply gets no intro.
    if (type >= static_cast<int>(ELevelType::Normal) && type <= static_cast<int>(ELevelType::Fort))
        holder.Add(GoalSign(FindChapterInfo(g_Progress.Chapter->Id)->IntroFor(ELevelType{type})));
}

NodePtr ConditionRow(const ConfigNode& condition)
{
    const QuestEntry entry = QuestEntry::Read(condition);
    return GoalSign(Quest::GetDescByString(condition), Quest_GetIconName(entry.Type, entry.Args));
}

void ShowConditions(Node& holder, const std::vector<ConfigNode>& list)
{
    constexpr double kPitch = 46;
    // Centres the rows on the holder: three of them stand at 46, 0 and -46. The cast to double
    // comes before the subtraction because the unsigned size of an empty list would wrap round.
    double y = (static_cast<double>(list.size()) - 1) * kPitch / 2;
    for (const ConfigNode& condition : list) {
        holder.AddAt(ConditionRow(condition), {0, y});
        y -= kPitch;
    }
}

} // namespace

// Maps a result to a bar on which 50 stands for two stars and 100 for three. Within a band the
// value is clamped, so that the bar agrees with the stars already earned, even if the time alone
// would say otherwise.
std::optional<double> StarProgress(int stars, double bestTime, double star2, double star3)
{
    // Without two times in order there is no way from one star to three to show.
    if (bestTime <= 0 || star2 <= star3 || star3 <= 0 || stars < 1)
        return std::nullopt;
    if (stars == 1) {
        // With times of 100 and 60, a best of 110 gives 50 - 1.6 * 10 = 34. A best of 130 would
        // give 2 and is raised to 20, and a best under 100 is held at 49.
        const double percent = 50 - (star2 + star3) / 100 * (bestTime - star2);
        return percent >= 50 ? 49 : std::max(20.0, percent);
    }
    if (stars == 2) {
        // With the same times, a best of 90 is a quarter of the way and gives 62.5. A best of 50
        // lies beyond the last mark and gives 99, and one of 110 gives 51.
        const double beyond = (star2 - bestTime) / (star2 - star3) * 50;
        return 50 + (beyond > 50 ? 49 : beyond < 0 ? 1 : beyond);
    }
    return 100;
}

void ShowLevelRecord(const Node& preview, const ConfigNode& level)
{
    const int mode = static_cast<int>(g_Progress.Hard);
    // A level without a record goes on with a default result, so the code below needs no separate
    // branch for it.
    const LevelResult result = Record::GetInstance()
                                   .GetLevelData(g_Progress.Hard, g_Progress.Chapter->Id, g_Progress.Level->Id, true)
                                   .value_or(LevelResult{});
    // The modes count from 1 and the children from 0. The same mode number picks the QuestN list
    // further down.
    const ConfigNode times = level.GetChildByName("StarTime").GetChildByIndex(mode - 1);
    const auto rank = preview.Get("Label_Rank");
    for (int star = 1; star <= kMaxStars; ++star) {
        // One name serves twice, as the star's node in the layout and as the key of its time in
        // the level's config.
        const std::string name = fmt::format("Star{}", star);
        ShowStar(*rank->Get(name), star <= result.Star, times.GetInt(name));
    }

    const auto progress = StarProgress(result.Star, result.BestTime, times.GetFloat("Star2"), times.GetFloat("Star3"));
    const auto bar = rank->Get<ProgressBar>("ProgressBar");
    bar->SetPercent(progress.value_or(0));
    // The percent of 0 set above is only a filler: without a progress value the bar is hidden
    // altogether.
    bar->SetVisible(progress.has_value());

    if (result.BestTime > 0)
        ShowBestTime(rank, times, result.BestTime);
    else
        ShowNoBestTime(preview);

    if (g_Progress.Hard == EDupType::Normal)
        ShowIntro(*preview.Get("Label_Quest"), level);
    else
        ShowConditions(*preview.Get("Label_Quest"), level.GetChildren(fmt::format("Quest{}", mode)));
}

} // namespace hg
