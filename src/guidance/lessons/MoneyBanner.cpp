// The banner under the money counter, and the lesson that shows it to a player who hoards.
#include "guidance/TutorialFun.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "Record.h"
#include "Ui/battle/LevelSceneUI.h"
#include "Ui/battle/MoneyCounter.h"
#include "battle/Tower.h"
#include "core/Tower.h"
#include "engine/Random.h"
#include "guidance/MarkedText.h"
#include "guidance/TutorialConfig.h"
#include "guidance/lessons/BattleFacts.h"
#include "util/Geometry.h"
#include "util/Widgets.h"

#include <algorithm>

namespace hg {
namespace {

constexpr int kBannerTag = 1000;
constexpr int kLabelTag = 1;
constexpr double kBannerScale = 1.3;
// A factor on top of the banner's own scale: 0.85 * 1.3 = 1.105, so the banner swells from 1.3 to
// about 1.44 and back.
constexpr double kPulse = 0.85 * kBannerScale;
constexpr double kBelowCounter = 50; // from the top of the screen
constexpr double kBelowBossBar = 112;
constexpr Color kUrgentRed{255, 0, 0};
// Recorded for good once the banner has shown.
constexpr char kEverShown[] = "Coin";

enum class EAdvice { None, Upgrade, Build };
// Outlives the battle, so that the same advice is never given twice in a row.
EAdvice g_ShowInfo = EAdvice::None;

// Leaves the counter in a random tint; TutorialTooMuchMoney_Del turns it white again.
void FlashMoney()
{
    if (const auto hud = LevelSceneUI::Get())
        TintMoney(*hud->Get("Image_Up"), {Random::Int(0, 255), Random::Int(1, 255), Random::Int(1, 255)});
}

NodePtr AddBanner(Node& hud, bool plain)
{
    // The banner's upper left corner, as its anchor is {0, 1}. On a screen of 640 by 960 it is
    // (110, 910), or (110, 848) while the boss bar shows. It is chosen once, when the banner is
    // added.
    const Vec2 corner{g_vSize.width / 2 - 210,
                      g_vSize.height - (hud.Get("Hp")->IsVisible() ? kBelowBossBar : kBelowCounter)};
    const auto banner = hud.AddAt(KitSprite("guide_textbg2.png"), corner, kBannerTag, kBannerTag);
    banner->SetName("Banner").SetAnchor({0, 1}).SetScale(kBannerScale);
    banner->Run(
        Loop(ScaleTo(0.5, kBannerScale * kPulse), plain ? Delay(0) : Call(FlashMoney), ScaleTo(0.5, kBannerScale)));
    return banner;
}

void Advise(const TutorialEntry& lesson)
{
    const auto canGrow = [](const Tower* tower) { return !tower->IsAnimal() && tower->GetLevel() < kTowerTopLevel; };
    // With no towers at all, or with all ordinary ones at the top level, the advice is to build.
    const EAdvice advice = std::ranges::any_of(Battle().GetTowers(), canGrow) ? EAdvice::Upgrade : EAdvice::Build;
    // Stores the new advice and compares the old: from None to Build the text is set, from Build
    // to Build nothing happens.
    if (std::exchange(g_ShowInfo, advice) == advice)
        return;
    const std::string_view text = advice == EAdvice::Upgrade ? lesson.TxtUpgrade : lesson.TxtBuild;
    TutorialTooMuchMoney_Create({.Context = MarkedText(text, 20, kUrgentRed), .Wrap = lesson.Wrap});
}

} // namespace

bool TutorialTooMuchMoney_Condition()
{
    if (!LevelSceneUI::Get() || !InNormalMode() || CurrentWave() == 1)
        return false;
    const TutorialEntry& lesson = *FindTutorial("TooMuchMoney");
    if (Battle().GetMoney() < lesson.Money) {
        TutorialTooMuchMoney_Del();
        return false;
    }
    // Comes before the look at the record, so the banner keeps working in later battles, when the
    // lesson itself no longer starts.
    Advise(lesson);
    Record& record = Record::GetInstance();
    if (record.TutorialHasFinished(kEverShown, true))
        return false;
    GsMgr_CloseTipUI();
    // Recorded before the condition holds, so that the next call already returns false.
    record.TutorialOnFinish(kEverShown, true);
    return true;
}

void TutorialTooMuchMoney_Create(const CompLabelDesc& text, bool plain)
{
    const auto hud = LevelSceneUI::Get();
    if (!hud)
        return;
    // A banner that is already up keeps its pulse and gets only a new label, so `plain` matters
    // only when the banner is first added.
    const auto banner = hud->Child(kBannerTag) ? hud->Child(kBannerTag) : AddBanner(*hud, plain);
    banner->RemoveChild(kLabelTag);
    // The label's scale undoes the banner's, 1.3 * (1 / 1.3) = 1, so the text has its own size
    // between pulses.
    banner->AddAt(CompLabel::CreateWithTable(text), CenterPos(banner, 10), kBannerTag, kLabelTag)
        ->SetScale(1 / kBannerScale);
}

void TutorialTooMuchMoney_Del(const std::string& lesson)
{
    const auto hud = LevelSceneUI::Get();
    if (!hud || !hud->Child(kBannerTag))
        return;
    // Money equal to the threshold keeps the banner, the same bound as in the condition. When no
    // lesson is found, the banner goes whatever the money is.
    if (const TutorialEntry* entry = FindTutorial(lesson); entry && Battle().GetMoney() >= entry->Money)
        return;
    hud->RemoveChild(kBannerTag);
    TintMoney(*hud->Get("Image_Up"), kWhite);
}

} // namespace hg
