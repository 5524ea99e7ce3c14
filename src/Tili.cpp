/*
 * Turns the time since the stamina count last changed into regained points, and draws the count on
 * the level map. TiliGainFor is plain arithmetic, GetAddTili feeds it from the record and the
 * clock, and TiliUpdate credits the result before it redraws the badge.
 */
#include "Tili.h"

#include "Record.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "util/Dates.h"
#include "util/Widgets.h"

namespace hg {
namespace {

// Minutes until the next point, for one point short of the cap, two points short, and so on.
constexpr int g_TiliConfig[g_MaxTili]{3, 5, 7, 10, 15};

// The two tags let TiliUpdate find and remove what it drew last time.
constexpr int kCountTag = 1;
constexpr int kTimeTag = 2;
constexpr Vec2 kCountPlace{76, 22};
constexpr Vec2 kTimePlace{130, -25};
constexpr int kLargestShown = 99;

void ShowTime(Node& badge, const std::string& time, std::string_view word, double wordDistance)
{
    const auto line = badge.AddAt(Node::Create(), kTimePlace, 1, kTimeTag);
    // The panel grows with the distance of the word: 75 gives a width of 177, centred at -43.5.
    line->AddAt(KitPanel("chooselevel_bg2.png", {wordDistance + 102, 32}, 15), {-wordDistance / 2 - 6, 0});
    line->AddAt(KitSprite(word), {-wordDistance, 0});
    Util::ReplaceWithBMFont(kNumberFont, line, time, 0.65);
}

void ShowUnlimited(Node& badge, int64_t secondsLeft)
{
    badge.AddAt(KitSprite("text_infinite.png"), kCountPlace, 1, kCountTag)->SetScale(0.9);
    // A day that has begun counts in full, so less than one day left shows 1, not 0.
    ShowTime(badge, fmt::format(":{}", secondsLeft / kSecondsPerDay + 1), "text_leftday.png", 75);
}

void ShowCount(Node& badge, int64_t held, int64_t secondsToNext)
{
    const auto count = badge.AddAt(Node::Create(), kCountPlace, 1, kCountTag);
    Util::ReplaceWithBMFont(kNumberFont, count, held > kLargestShown ? "×99+" : fmt::format("×{}", held), 0.82);
    // With the store full there is no next point and no time line. 125 seconds show as "02:05".
    if (secondsToNext > 0)
        ShowTime(badge, fmt::format("{:02}:{:02}", secondsToNext / 60, secondsToNext % 60), "text_recovertime.png", 95);
}

} // namespace

// Pays for one point after another until the time runs out or the cap is reached. Two points short
// with 400 seconds: the first costs 300 and leaves 100, the next needs 180, so the result is 1
// point and 80 seconds to go. `held` must not be negative, as it picks the table entry.
TiliGain TiliGainFor(int64_t held, int64_t seconds)
{
    TiliGain gain;
    for (; held < g_MaxTili; ++held, ++gain.points) {
        const int wait = 60 * g_TiliConfig[g_MaxTili - held - 1];
        // A wait that equals the remaining time is already paid, and earns the point.
        if (wait > seconds)
            return {gain.points, wait - seconds};
        seconds -= wait;
    }
    return gain;
}

TiliGain GetAddTili()
{
    Record& record = Record::GetInstance();
    const int64_t held = record.GetTili();
    return TiliGainFor(held, Clock::Epoch() - record.GetTiliChangeTime());
}

void TiliUpdate(const NodePtr& map)
{
    Record& record = Record::GetInstance();
    const TiliGain gain = GetAddTili();
    if (gain.points > 0)
        record.AddTili(gain.points, EDataGetType::Free);
    // Points are credited even when there is no map to draw on.
    if (!map)
        return;

    const auto badge = map->Get("Image_power");
    badge->RemoveChild(kCountTag);
    badge->RemoveChild(kTimeTag);
    if (record.IsNoDelTili())
        ShowUnlimited(*badge, record.GetNoDelLeftTime());
    else
        ShowCount(*badge, record.GetTili(), gain.secondsToNext);
}

} // namespace hg
