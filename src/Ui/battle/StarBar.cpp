// The HUD's clock, and the bar that shows which stars can still be won.
#include "Ui/battle/LevelSceneUI.h"
#include "battle/BattleClock.h"
#include "core/Effect.h"
#include "core/GameScene.h"
#include "core/GsMgr.h"
#include "engine/Controls.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr Vec2 kClockPlace{30, 10};
constexpr double kClockScale = 0.6;

constexpr int kKeptStarTag = 4;
constexpr int kSecondStarTag = 3;
constexpr int kThirdStarTag = 2;
constexpr int kStarZ = 100;
constexpr double kStarY = 5;
constexpr double kStarScale = 0.85;
constexpr int kLostStarTag = 100;
constexpr int kLostStarZ = 1000;
constexpr Vec2 kLostStarBreaksAt{170, 500};

Ptr<Sprite> Star()
{
    auto star = KitSprite("Star_Small.png");
    star->SetScale(kStarScale);
    return star;
}

// The falling star is a sprite of its own, apart from the standing one that ShowStars removes. It
// moves for one second, sets off the effect where it arrives, and then removes itself.
void LoseStar(const NodePtr& holder, Vec2 place)
{
    const auto shatter = [holder] { holder->AddAt(Effect::Create("tx_starbreak"), kLostStarBreaksAt, kLostStarZ); };
    holder->AddAt(Star(), place, kLostStarZ, kLostStarTag)
        ->Run(Sequence(MoveTo(1, kLostStarBreaksAt, Ease::SineOut), Call(shatter), RemoveSelf()));
}

void ShowStars(const NodePtr& holder, double barWidth, int seconds, StarLimits limits)
{
    // Must be read before the first show below, which adds this very star. That star has no limit
    // and is never removed here, so its absence marks the first call for this holder.
    const bool first = !holder->Child(kKeptStarTag);
    const auto show = [&](int tag, double share, std::optional<int> lastSecond) {
        const Vec2 place{barWidth * share, kStarY};
        const bool wasShown = holder->Child(tag) != nullptr;
        // With a limit of 60 the star stands at 59 and breaks at 60. The removal below keeps a
        // second call within the same second from breaking it again, and if second 60 is skipped
        // the star goes without the fall.
        if (seconds == lastSecond && wasShown)
            LoseStar(holder, place);
        if (lastSecond && seconds >= lastSecond) {
            // Should the time drop below the limit again, a later call puts the star back at full
            // size, without the opening growth.
            holder->RemoveChild(tag);
        } else if (!wasShown) {
            const auto star = holder->AddAt(Star(), place, kStarZ, tag);
            if (first)
                star->SetScale(0).Run(ScaleTo(0.5, kStarScale, Ease::BackOut));
        }
    };
    show(kKeptStarTag, 0, std::nullopt);
    show(kSecondStarTag, kSecondStarShare, limits.Star2);
    show(kThirdStarTag, kThirdStarShare, limits.Star3);
}

} // namespace

void LevelSceneUI::ShowTime()
{
    const auto hud = Get();
    if (!hud)
        return;
    const auto& scene = *GsMgr::GetGameScene();
    // Fractions are cut off, so 59.9 still counts as second 59.
    const int seconds = static_cast<int>(scene.GetRunningTime());
    Util::ReplaceWithBMFont(kNumberFont, hud->Get("Panel_Time"), SencondToMinute(seconds), kClockScale)
        ->SetPosition(kClockPlace);

    const auto limits = StarLimitsOf(scene.GetLevelData(), scene.GetDupType());
    const auto bar = hud->Get<ProgressBar>("starTime");
    ShowStars(hud->Get("star_1"), bar->GetSize().width, seconds, limits);
    bar->SetPercent(StarBarPercent(seconds, limits, bar->Percent()));
}

} // namespace hg
