// The pop-ups between the win screen's animation and its buttons.
#include "GameSceneMgr.h"
#include "Globals.h"
#include "Ui/result/WinRewards.h"
#include "Ui/shop/BuyUI.h"
#include "engine/Director.h"
#include "util/Recipes.h"
#include "util/Sound.h"
#include "util/Widgets.h"

namespace hg::ResultUI {
namespace {

constexpr double kBeat = 1.0 / 6;
constexpr double kDropPause = 0.1;
constexpr double kMaskSeconds = 0.45;
constexpr int kWelcomeGiftRow = 4;

// Gives the seconds until it stands.
double RaiseMask()
{
    // A mask that still stands from the reward before is kept. So the first cakes wait 0.1 + 0.45
    // seconds before they drop, and the next ones 0.1.
    if (SceneChild(ESceneTag::SedMask))
        return 0;
    const auto mask = Util_GetMaskLayer();
    mask->SetAnchor({0.5, 0.5}).SetPosition(g_vSize.Center()).SetScale(0.2);
    // The three steps add up to kMaskSeconds (0.16 + 0.16 + 0.13 = 0.45), which is the wait given
    // to the caller. Change them together.
    mask->Run(Sequence(ScaleTo(0.16, 1.1), ScaleTo(0.16, 0.9), ScaleTo(0.13, 1.0)));
    // It darkens only as it nears its size, so that its edges hardly show.
    mask->Run(FadeTo(kMaskSeconds, mask->Opacity(), Ease::SineIn));
    // The fade above has already read the mask's own opacity as its target. Clearing the mask
    // before that would make it fade from 0 to 0.
    mask->SetOpacity(0);
    SetSceneChild(ESceneTag::SedMask, mask);
    return kMaskSeconds;
}

// With no mask, as when there were no cakes to show, `then` runs at once. Otherwise it waits until
// the mask has shrunk and both layers are removed.
void LowerMask(const std::function<void()>& then)
{
    const auto finish = [then] {
        RemoveSceneChild(ESceneTag::TipUI);
        RemoveSceneChild(ESceneTag::SedMask);
        then();
    };
    if (const auto mask = SceneChild(ESceneTag::SedMask))
        mask->Run(Sequence(Parallel(ScaleTo(kBeat, 0.1), FadeOut(kBeat / 2)), Call(finish)));
    else
        finish();
}

NodePtr RewardGroup(CakeReward reward, std::function<void()> onTaken)
{
    auto group = Node::Create();
    Anim_Gift(group->Add(Node::Create()), 1.9);
    group->AddAt(KitSprite("ui_ribbon_green.png"), {0, 150});
    group->AddAt(KitSprite(reward.path), {0, 150});
    group->Add(KitSprite("result_platter.png"));
    const auto cake = group->AddAt(KitSprite("icon_food.png"), {0, 18});
    cake->SetScale(1.7);
    Anim_Creep(cake);
    Anim_StarFlash2(group, 200, 160, -100, -60);
    group->AddAt(CountLabel(reward.count, 1.2), {0, -95});
    const auto take = [group, onTaken] {
        // The group goes first, because onTaken may bring the next reward to the same place.
        group->Remove();
        onTaken();
    };
    group->AddAt(MakeButton({.name = "Button_GetReward", .word = "text_getreward.png", .onTap = take}), {0, -200})
        ->SetScale(1.2);
    return group;
}

void ShowCakes(CakeReward reward, std::function<void()> onTaken)
{
    const double pause = kDropPause + RaiseMask();
    const auto layer = Node::Create(g_DesignSize);
    layer->SetName("WinReward").Add(TouchBlocker());
    // The group waits 250 above the upper edge until the mask stands, then drops to the centre.
    const auto group = layer->AddAt(RewardGroup(reward, std::move(onTaken)), {g_vSize.width / 2, g_vSize.height + 250});
    group->Run(
        Sequence(Delay(pause), MoveTo(kBeat, g_vSize.Center()), Call([] { Util_PlaySoundEffect("lingjiang.wav"); })));
    SetSceneChild(ESceneTag::TipUI, layer);
}

// The && belongs to the last branch: level 1 looks at g_ShowAGift alone, levels 2 and 3 at
// g_ShowBGift, and from level 4 on the answer is false.
bool OffersGift(int levelId)
{
    return levelId == 1 ? g_ShowAGift : levelId <= 3 && g_ShowBGift;
}

// Shows the first reward and calls itself with the rest when that is taken: three rewards, then
// two, one and none. The empty list leads to the gift or to the finish. The handler copies the
// list, since the caller's may be gone by the time of the tap.
void PresentInTurn(const std::vector<CakeReward>& rewards, int levelId, const PayReturnTable& finish)
{
    if (!rewards.empty()) {
        ShowCakes(rewards.front(), [=] { PresentInTurn({rewards.begin() + 1, rewards.end()}, levelId, finish); });
    } else if (OffersGift(levelId)) {
        GsMgr_CloseTipUI();
        // `finish` is not run here but handed to the offer, so that the mask stays until the offer
        // is over.
        OpenGiftUI(ShopGiftConfig(kWelcomeGiftRow), finish, true);
    } else {
        finish.Run();
    }
}

} // namespace

void PresentRewards(std::vector<CakeReward> rewards, int levelId, std::function<void()> then)
{
    // A feat or a star reward may be worth 0 cakes; it gets no pop-up.
    std::erase_if(rewards, [](CakeReward reward) { return reward.count <= 0; });
    const PayReturnTable finish([then = std::move(then)] { LowerMask(then); });
    // This covers an offer that is closed without a purchase, so that the caller's `then` still
    // comes.
    GsMgr_WhenNoTipUI([finish] { finish.Run(); });
    PresentInTurn(rewards, levelId, finish);
}

} // namespace hg::ResultUI
