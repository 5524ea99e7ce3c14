// The win screen: stars, times, the record's stamp and the way on.
#include "Campaign.h"
#include "GameSceneMgr.h"
#include "Globals.h"
#include "Record.h"
#include "Ui/festival/FestivalUI.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/result/WinRewards.h"
#include "Ui/shop/BuyUI.h"
#include "battle/ActorTools.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "util/HeroModel.h"
#include "util/Numbers.h"
#include "util/Recipes.h"
#include "util/Sound.h"
#include "util/Widgets.h"

namespace hg::ResultUI {
namespace {

constexpr double kBeat = 1.0 / 6;
constexpr double kImprintAlpha = 70; // of 255, where the imprint of a new record settles
constexpr double kFirstStarAt = 0.5;
constexpr double kShareScale = 0.8;
constexpr int kShareTag = 1;
constexpr int kLastGuidedLevel = 4;
constexpr int kHeroOfferLevel = 2;

Action Sound(const char* name)
{
    return Call([name] { Util_PlaySoundEffect(name); });
}

void Celebrate(Node& center)
{
    center.AddAt(KitSprite("light.png"), center.Center(), -1)->SetScale(4).Run(Spinning(90));
    center.AddAt(Particles::Create("res/particles/particle_win.json"), center.Center(), -1)->RemoveWhenFinished();
    center.Get("Node_Hero")->Add(Uitl_GetHeroModel("win"));
    Util_PlaySoundEffect("shengli.wav");
}

// In whole seconds; 0 for a level never won.
int BestTimeOf(PlayedLevel level)
{
    const auto result = Record::GetInstance().GetLevelData(level.mode, level.chapterId, level.levelId);
    // A negative stored time is lifted to 0 as well, so `best > 0` is the one test that callers
    // need.
    return result ? std::max(Util::ToInt(result->BestTime), 0) : 0;
}

// 125 seconds read as 2 and 5, without a leading zero. No time at all gives dashes in both places.
void ShowTime(Node& row, std::optional<int> seconds)
{
    row.AddAt(BitmapLabel::Create(kBigNumberFont, seconds ? std::to_string(*seconds / 60) : "--"), {190, 23});
    row.AddAt(BitmapLabel::Create(kBigNumberFont, seconds ? std::to_string(*seconds % 60) : "--"), {285, 23});
}

void StampStar(const NodePtr& star, double delay)
{
    const auto sparks = [star] {
        star->AddAt(Particles::Create("res/particles/particle_star.json"), star->Center(), -1)->RemoveWhenFinished();
    };
    // The star must be hidden beforehand, as LightStars does, since Show brings it up after the
    // delay. It appears at double size, shrinks into place, throws its sparks and swells once more
    // before it rests.
    star->SetScale(2).Run(Sequence(Delay(delay), Show(), Sound("dianjiwupin.wav"), ScaleTo(kBeat, 1.0), Call(sparks),
                                   ScaleTo(0.08, 1.15), ScaleTo(0.12, 1.0)));
}

// Gives the time at which the last star stands.
double LightStars(Node& row, int stars)
{
    for (int n = 1; n <= kMaxStars; ++n) {
        // The grey star is the empty place that stays visible where no lit star covers it.
        row.Get(fmt::format("star2{}", n))->SetGrey(true);
        const auto lit = row.Get(fmt::format("star1{}", n));
        lit->SetVisible(false);
        if (n <= stars)
            StampStar(lit, kFirstStarAt + (n - 1) / 3.0);
    }
    // Three stars start at 0.50, 0.83 and 1.17 seconds. The last one lands a beat later and has
    // settled by about 1.53, so the 1.67 given here leaves a short rest before the next step.
    return kFirstStarAt + stars / 3.0 + kBeat;
}

void StampRecord(const NodePtr& stamp, double delay)
{
    const auto flash = [stamp] {
        // The light is drawn one layer below the stamp and removes itself once it has spread.
        stamp->Parent()
            ->AddAt(KitSprite("ic_newrecord_lignt.png"), stamp->Position(), stamp->ZOrder() - 1)
            ->Run(Sequence(ScaleTo(kBeat, 2.0), FadeOut(0.05), RemoveSelf()));
    };
    // The imprint fades as ink that dries; it is drawn in deep ink, so that it still reads beside its time.
    const auto leaveImprint = [stamp] {
        const auto imprint = stamp->Parent()->AddAt(KitSprite("ic_newrecord2.png"), stamp->Position(), stamp->ZOrder());
        imprint->SetName("Imprint");
        OpacityChange(imprint, 100, kImprintAlpha, 1);
    };
    // The imprint is added before the stamp hides, so the place is not bare in between. Flash and
    // imprint both read the stamp's position when they run, after it has landed.
    stamp->SetScale(2).Run(Sequence(Delay(delay), Show(), ScaleTo(kBeat / 2, 1.0, Ease::SineIn), Sound("gaizhang.wav"),
                                    Call(flash), Delay(kBeat), Call(leaveImprint), Hide()));
}

int ShareBeaten(int levelId, double seconds)
{
    // A level file that cannot be read counts as an empty Json instead of stopping the win screen.
    return Util_GetRand(Resources::ReadJson(fmt::format("Level/Level{}.json", levelId)).value_or(Json()), seconds);
}

std::string Percent(int share)
{
    return std::to_string(share) + "%";
}

// Gives the time at which the label is at rest again.
double CountUp(const Ptr<BitmapLabel>& label, int from, int to, double delay)
{
    // The count takes a second if the share rises and no time if it does not.
    const double counting = to > from ? 1 : 0;
    const auto count = [=](Node&, double share) { label->SetText(Percent(from + Util::ToInt((to - from) * share))); };
    label->Run(Sequence(Delay(delay + 0.5), Sound("anniu.wav"), ScaleTo(0.5, 1.2), Tween(counting, count), Delay(kBeat),
                        ScaleTo(kBeat, kShareScale)));
    // This sum mirrors the sequence above and must change with it: 0.5 of waiting, 0.5 of growing,
    // the count, two beats, and 0.05 to spare. From 1.67 with a rising share it gives about 4.05.
    return delay + 1 + counting + 2 * kBeat + 0.05;
}

// Compares the time with the best so far, from `clock` on, and gives the time at which that is over.
double ShowTimes(Node& center, PlayedLevel level, double seconds, double clock)
{
    const int best = BestTimeOf(level);
    ShowTime(*center.Get("history"), best > 0 ? std::optional(best) : std::nullopt);
    ShowTime(*center.Get("now"), Util::ToInt(seconds));

    // On a first win there is no older share, so the label starts at 0% and counts up from there.
    const int oldShare = best > 0 ? ShareBeaten(level.levelId, best) : 0;
    const auto share = BitmapLabel::Create(kBigNumberFont, Percent(oldShare));
    center.Get("beyond")->AddAt(share, {274, 23}, 1, kShareTag)->SetScale(kShareScale);
    // An equal time is no record. With nothing to stamp or count, the clock goes back unchanged
    // and the rewards follow right after the stars. A first win has a best of 0 and so goes on to
    // the stamp.
    if (best > 0 && seconds >= best)
        return clock;
    StampRecord(center.Get("newrecord"), clock);
    return CountUp(share, oldShare, ShareBeaten(level.levelId, seconds), clock);
}

void ShowButtons(const NodePtr& center, PlayedLevel level)
{
    for (const char* name : {"upBtn", "home", "next"})
        ScaleAnim(center->Get(name), center->Get(name), 0);
    // Guided means levels 1 to 4 of chapter 1 in normal mode. There the hero tip stays hidden even
    // if a hero could be raised, and after a second a touch effect on "next" shows the way on.
    const bool guided = level.mode == EDupType::Normal && level.chapterId == 1 && level.levelId <= kLastGuidedLevel;
    const auto tip = center->Get("upBtn/tip");
    Anim_Bob(tip);
    tip->SetVisible(!guided && CanRaiseAHero());
    if (const auto next = center->Get("next"); guided)
        next->Run(After(1, [next] { next->AddAt(Effect::Create("tutorial_touch"), next->Center(), 10); }));
}

void GoOn(int levelId)
{
    Close();
    // The argument is true just after level 2, and then only if g_ShowBGift is set.
    GsMgr_RunScene(ChooseLevelUI::Create(levelId == kHeroOfferLevel && g_ShowBGift));
}

} // namespace

// Builds the screen and settles the win in one go, so it must run once for a won battle. What
// follows is timed by a running clock: LightStars gives the time at which ShowTimes may begin, and
// ShowTimes the time at which the reward pop-ups may open.
NodePtr WinInit(PlayedLevel level)
{
    auto panel = Layout::Load("ui/WinNew.json");
    const auto center = panel->Get("Center");
    PromoteUI(center);
    OnTap(center, "home", GoHome);
    OnTap(center, "next", [level] { GoOn(level.levelId); });
    Celebrate(*center);

    const double seconds = Battle().GetRunningTime();
    const int stars = StarsFor(seconds, StarLimitsOf(Battle().GetLevelData(), level.mode));
    const double shownAt = ShowTimes(*center, level, seconds, LightStars(*center->Get("star"), stars));

    // The win is settled while the screen is being built, not when the pop-ups are tapped, so a
    // player who leaves during the animation keeps the cakes. It comes after ShowTimes, which
    // needs the old best time.
    const auto rewards = SettleWin(level, stars, seconds);
    FestivalGambleUI::AddScore(center, level.chapterId, level.levelId);
    center->Get("win/food")->AddAt(CountLabel(TotalCakes(rewards), 0.8), {115, 33});
    // The win screen may be gone by the time the last reward is taken. The handle is tested for
    // that, and no buttons are shown then.
    const auto showButtons = [handle = Handle<>(center), level] {
        if (handle)
            ShowButtons(handle.Get(), level);
    };
    center->Run(After(shownAt, [=] { PresentRewards(rewards, level.levelId, showButtons); }));
    return panel;
}

} // namespace hg::ResultUI
