/*
 * Leads a level from its opening into the running battle. GsMgr_OnSceneIntro tells the story or
 * goes straight to GsMgr_OnSceneObjectIntro, which shows the card of a new tower or obstacle if
 * there is one. Closing the card, or having none, gives the start signal, and the end of that
 * effect calls GsMgr_OnIntroEnd, which ends the countdown, builds the HUD and unpauses the battle.
 * Meanwhile a watcher hides the opening under dialogs for as long as the countdown lasts.
 */
#include "battle/LevelIntro.h"

#include "Campaign.h"
#include "GameSceneMgr.h"
#include "Globals.h"
#include "Record.h"
#include "TreeConfig.h"
#include "Ui/battle/LevelSceneUI.h"
#include "Ui/front/Progression.h"
#include "battle/Cheat.h"
#include "battle/Eggs.h"
#include "battle/GameScene.h"
#include "battle/Model.h"
#include "battle/Pause.h"
#include "battle/TimeBack.h"
#include "core/Core.h"
#include "engine/Director.h"
#include "util/Sound.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr double kBuffPitch = 65;
constexpr double kBuffScale = 0.6;
constexpr ESceneTag kOpeningLayers[] = {ESceneTag::StoryUi, ESceneTag::IntroUi, ESceneTag::GoUi};

// The story, the card and the start signal lie above dialogs. A dialog that comes up by itself during the opening,
// such as a save notice, must be read and answered first, so the opening steps aside, takes no touches and stands
// still until it is gone; the story, the card and the start signal then go on where they were.
void StepAsideForDialogs(GameScene& scene)
{
    const Handle<> watcher = scene.Add(Node::Create());
    watcher->Run(Every(kTickSeconds, [&scene, watcher] {
        const bool covered = SceneChild(ESceneTag::Dialog) != nullptr;
        // A layer is touched when its visibility is the wrong way round, so HoldStill runs once
        // per change, and a layer that turns up under an open dialog is hidden at the next tick.
        for (const ESceneTag tag : kOpeningLayers)
            if (const auto layer = SceneChild(tag); layer && layer->IsVisible() == covered) {
                layer->SetVisible(!covered);
                HoldStill(*layer, covered);
            }
        if (!scene.IsCountDown())
            watcher->Remove();
    }));
}

bool TellsStory(const GameScene& scene)
{
    return scene.GetLevelData().GetArrayCount("Story") > 0 && !g_Restart && scene.GetDupType() == EDupType::Normal &&
           Record::GetInstance().GetLevelStar(EDupType::Normal, scene.GetChapterId(), scene.GetLevel()) == 0;
}

void GiveStartSignal(GameScene& scene)
{
    // Lowered here because TellsStory has read it by now; any earlier and a restart could tell the
    // story again.
    g_Restart = false;
    RemoveSceneChild(ESceneTag::IntroUi);
    if (!SceneChild(ESceneTag::Mask))
        SetSceneChild(ESceneTag::Mask, Util_GetMaskLayer());
    Util_PlaySoundEffect("ReadyGo.wav");
    const auto signal = Effect::Create("GO", {.onEnd = [&scene] { GsMgr_OnIntroEnd(scene); }});
    GsMgr_ShowNodeInCenter(nullptr, signal, ESceneTag::GoUi, ESceneTag::GoUi);
}

bool SuggestsTreeUpgrade(const GameScene& scene)
{
    const bool earlyLevel = scene.GetDupType() == EDupType::Normal && scene.GetLevel() <= g_ShowLvUpTipLevel;
    // With 5 protect values a tree at level 4 gets the tip and one at level 5 does not.
    return !earlyLevel && Record::GetInstance().getTree().lvl < std::ssize(TreeConfig.protectValue);
}

void GsMgr_OnSceneStart(GameScene& scene)
{
    LevelSceneUI::Create();
    if (IsDebug())
        AddCheatButton(scene);
    GameScene_ShowTower();
    GameScene_ShowBg();
    // A boss level hides its home.
    if (SuggestsTreeUpgrade(scene) && scene.GetHome()->GetModel()->IsVisible())
        Model_OnLvUpTip(*scene.GetHome());
    TimeBack::GetInstance().StartRecord();
}

// Null when no level buff was chosen.
NodePtr ChosenBuffIcons()
{
    const auto row = Node::Create();
    double count = 0;
    // buffType starts at 1 while the choices are indexed from 0.
    for (const auto& buff : LevelBuffConfig)
        if (g_selectLevelBuf.at(buff.buffType - 1))
            row->AddAt(KitSprite(buff.icon), {kBuffPitch * count++, 0})->SetScale(kBuffScale);
    const double sumOfPlaces = kBuffPitch * count * (count - 1) / 2;
    // The shift to the left grows with the number of icons. Three stand at 0, 65 and 130, which
    // sum to 195; divided by 4 that is 48.75, so x is -63.75.
    row->SetPosition({-sumOfPlaces / (count + 1) - 15, -20});
    return count > 0 ? row : nullptr;
}

// The banner fades, and its icons stay near the bottom of the screen.
void LevelBuffAnim(GameScene& scene)
{
    constexpr double kShownSeconds = 0.9;
    const auto icons = ChosenBuffIcons();
    if (!icons)
        return;
    const auto banner = scene.AddAt(Node::Create(), g_vSize.Center() + Vec2{0, -70}, ESceneTag::Mask);
    banner->SetName("LevelBuffs").SetScale(0.1).Run(Sequence(ScaleTo(0.2, 1.2), ScaleTo(0.2, 1.0)));
    const auto frame = banner->Add(Sprite::CreateSliced(KitPath("chocolate_show.png"), {11, 11, 1, 1}, {260, 100}));
    const auto title = banner->AddAt(KitSprite("text_getpotion.png"), {0, 30});
    for (const auto& part : {frame, title})
        part->Run(Sequence(Delay(kShownSeconds), FadeOut(0.2), RemoveSelf()));
    // Measured from the banner, which stands 70 below the centre, so the icons come to rest 90
    // above the bottom edge at any screen height.
    const Vec2 shelf{-20, -g_vSize.height / 2 + 160};
    banner->Add(icons)->Run(Sequence(Delay(kShownSeconds), Parallel(ScaleTo(0.5, 0.5), MoveTo(0.5, shelf))));
}

} // namespace

void GsMgr_OnSceneIntro(GameScene& scene)
{
    Record::GetInstance().TutorialClear(false);
    StepAsideForDialogs(scene);
    if (TellsStory(scene))
        GsMgr_OnSceneStoryIntro(scene);
    else
        GsMgr_OnSceneObjectIntro(scene);
}

void GsMgr_OnSceneObjectIntro(GameScene& scene)
{
    SetEggConfig();
    const auto type = scene.GetLevelData().GetString("IntroObj");
    const bool introduces = !type.empty() && scene.GetDupType() == EDupType::Normal;
    const auto card = introduces ? GsMgr_GetTowerIntrNode(type, [&scene] { GiveStartSignal(scene); }) : nullptr;
    // Null covers three cases: no name, another mode, or a name with no config. The callback will
    // not run then, so the signal is given here.
    if (!card) {
        GiveStartSignal(scene);
        return;
    }
    SetSceneChild(ESceneTag::IntroUi, card);
    Util_PlaySoundEffect("kaiqi.wav");
}

void GsMgr_OnIntroEnd(GameScene& scene)
{
    // This has to come before LevelBuffAnim, which puts its banner under the same tag and would
    // lose it.
    RemoveSceneChild(ESceneTag::Mask);
    scene.SetCountDown(false);
    GsMgr_OnSceneStart(scene);
    Util_PlayMusic("fight.wav");
    g_GameStarted = true;
    GameScene_SetPause(false);
    ELevelTypeBossStartAnim();
    LevelBuffAnim(scene);
}

} // namespace hg
