/*
 * Builds the level map as one tall scroll and handles the taps on it. BuildIslandChain stacks sky,
 * clouds and islands, adding islands upwards from level 1 until g_lockCount of them are locked.
 * Each level button carries a LevelProp, from which TapLevel chooses between opening the level,
 * asking for stars, unlocking the chapter and showing a message. Later steps find a button again
 * by its tags through g_ChooseLvlUIWidget, which must therefore be set before the chain is built.
 * g_ModeTag holds the level where the hero stands. Island positions do not include kFooting, but
 * scroll offsets do.
 */
#include "Ui/front/IslandChain.h"

#include "GameSceneMgr.h"
#include "LandCreate.h"
#include "Record.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/front/Progression.h"
#include "Ui/shop/BuyUI.h"
#include "Util.h"
#include "core/Effect.h"
#include "core/Model.h"
#include "engine/Engine.h"

namespace hg {
namespace {

// The view's content holds the chain, the chain its three layers, and the first layer an island for each level id.
constexpr int kChainTag = 1;
enum class ELayerTag { Islands = 1, Sky = 2, Clouds = 3 };
// The stars take FirstStar and the tags right after it, one for each star, so no other child of a
// button may use those.
enum class EMarkTag { Cleared = 1, AllObstacles = 2, FullLife = 3, Lock = 4, FirstStar = kIslandStarTag };
constexpr int kFrontZ = 1000;
constexpr double kHeadroom = 320;
constexpr double kFooting = 80;   // under the first island, which thus stands clear of the shelf
constexpr double kTapSlop = 50;   // a shorter drag still opens the island
constexpr double kCloudLag = 0.8; // the share of a scroll that the drifting clouds do not follow

// What a level button remembers of the moment when the chain was built.
struct LevelProp {
    int index = 0; // within the chapter, from 1
    int chapterId = 0;
    EChapterState openChap = EChapterState::Open;
    bool lockFlag = false;

    // Index 1 is the first entry of Levels; at() throws for an index outside the chapter.
    int LevelId() const { return FindChapter(chapterId)->Levels.at(index - 1).Id; }
};

int StarsOf(int levelId)
{
    return Record::GetInstance().GetLevelStar(g_Progress.Hard, ChapterOfLevel(levelId), levelId);
}

// Counts in the mode of g_Progress. Asked with 1 it finds the first level not yet won, with
// kMaxStars the first that can still earn a star. It is empty when no level falls short.
std::optional<int> FirstLevelBelow(int stars)
{
    for (int levelId = 1; levelId <= kLevelCount; ++levelId)
        if (StarsOf(levelId) < stars)
            return levelId;
    return std::nullopt;
}

// Null while the map is not shown, and beyond the chain's end.
NodePtr LevelButton(int levelId)
{
    NodePtr node = g_ChooseLvlUIWidget ? g_ChooseLvlUIWidget->Get<ScrollView>("PageView")->Content() : nullptr;
    // Each tag leads one step down: for level 7 these are the chain, the islands layer, the island
    // tagged 7 and its button. The first missing child turns the rest of the walk into null.
    for (const int tag : {kChainTag, static_cast<int>(ELayerTag::Islands), levelId, kLevelButtonTag})
        node = node ? node->Child(tag) : nullptr;
    return node;
}

// The height of the chain alone, without its footing.
double ChainHeight(const ScrollView& view)
{
    // This still includes the kHeadroom above the last island, as BuildIslandChain sizes the
    // content with it.
    return view.Content()->GetSize().height - kFooting;
}

// Scrolls the chain by that share of the way from its footing to its top, moved as little as keeps the island at that
// height of the chain clear of the counters and the gifts above it, and of the shelf below.
double RestingOffset(const ScrollView& view, double height, double share)
{
    constexpr double kHighestOnScreen = 540;
    constexpr double kLowestOnScreen = 280;
    const double asked = kFooting + share * std::max(0.0, view.MaxOffset() - kFooting);
    const double y = kFooting + height;
    // For height 600, y is 680 and the offset must lie from 140 to 400. With a MaxOffset of 2080
    // and a share of 0.25, 580 is asked and 400 results, which leaves the island 280 above the
    // view's foot. Near the start the range turns negative: height 100 gives -360 to -100, and the
    // outer max makes that 0.
    return std::max(std::clamp(asked, y - kHighestOnScreen, y - kLowestOnScreen), 0.0);
}

// --- The hero ---

// At the first level without stars, or before the gate of a chapter that is still shut.
std::optional<int> HeroIsland()
{
    for (const ChapterEntry& chapter : g_Chapters) {
        // The hero waits on the last island of the chapter before. The loop reaches this point
        // only when the earlier levels have stars, or it would have returned one of them. Chapter
        // 1 is left out because no island comes before it.
        if (chapter.Id > 1 && ChooseLevelUI_GetChapterOpenState(chapter) != EChapterState::Open)
            return chapter.Levels.front().Id - 1;
        for (const LevelEntry& level : chapter.Levels)
            if (StarsOf(level.Id) == 0)
                return level.Id;
    }
    return std::nullopt;
}

// Removing the old figure first means that a repeated call leaves one hero, redrawn. g_ModeTag
// changes only when the island exists.
void PlaceHero(int levelId)
{
    const auto button = LevelButton(levelId);
    if (!button)
        return;
    g_ModeTag = levelId;
    button->RemoveChild(MainMapHeroTag);
    button->AddAt(Uitl_GetHeroModel("I", {}, 0.5), CenterPos(button, 0, 25), kFrontZ, MainMapHeroTag);
}

void WalkHeroTo(int levelId)
{
    const auto from = LevelButton(g_ModeTag);
    const auto hero = from ? from->Child(MainMapHeroTag) : nullptr;
    if (!hero || levelId == g_ModeTag)
        return;
    // The hero is a child of the button, inside a scaled island, while positions belong to the
    // unscaled layer. At a scale of 0.5, a way of 100 would need a jump of 200.
    const Vec2 way = (IslandPosition(levelId) - IslandPosition(g_ModeTag)) / kIslandScale;
    // The walking figure stays a child of the old button. On landing, PlaceHero puts a new one on
    // the target and moves g_ModeTag there, then the old one removes itself.
    hero->Run(Sequence(JumpBy(1, way, 50, 3), Call([levelId] { PlaceHero(levelId); }), RemoveSelf()));
}

// --- An island's look ---

void ShowStars(Node& button, int stars)
{
    constexpr Vec2 kPlaces[kMaxStars]{{-50, 100}, {0, 120}, {50, 100}};
    for (int i = 0; i < kMaxStars; ++i) {
        const int tag = static_cast<int>(EMarkTag::FirstStar) + i;
        const auto star = button.AddAt(KitSprite("Star_Big.png"), button.Center() + kPlaces[i], kFrontZ, tag);
        // The tilts are -25, 0 and 25 degrees, so the outer stars lean away from the middle one.
        star->SetScale(0.4).SetRotation(25 * (i - 1));
        // With two stars, indexes 0 and 1 keep their colour and index 2 turns grey; with none, the
        // whole row is grey.
        Util_GraySprite(star, i >= stars);
    }
}

void ShowMarks(Node& button, int chapterId, int levelId)
{
    const Record& record = Record::GetInstance();
    const EDupType mode = g_Progress.Hard;
    const auto mark = [&](const char* picture, double y, EMarkTag tag) {
        // The tag doubles as the drawing order, so the Cleared mark lies beneath the other two.
        button.AddAt(KitSprite(picture), CenterPos(button, 0, y), tag, tag);
    };
    // Both pictures use the same place and tag, so the one for all the food replaces the plain
    // one.
    if (record.IsEatAllFruit(mode, chapterId, levelId))
        mark("levelallfood.png", 20, EMarkTag::Cleared);
    else if (StarsOf(levelId) > 0)
        mark("levelcompleted.png", 20, EMarkTag::Cleared);
    if (record.IsClearBuild(mode, chapterId, levelId))
        mark("levelbarclear.png", 40, EMarkTag::AllObstacles);
    if (record.IsFullLife(mode, chapterId, levelId))
        mark("levelfullhp.png", -7, EMarkTag::FullLife);
}

// This only adds children. A button that is already dressed must be emptied first, or its marks
// would double.
void DressIsland(Node& button, const LevelProp& prop)
{
    const int levelId = prop.LevelId();
    const auto number =
        button.AddAt(BitmapLabel::Create(kBigNumberFont, FindLevel(levelId)->Name), CenterPos(button, 0, -25), 100);
    Util_GraySprite(number, prop.lockFlag);
    ShowMarks(button, prop.chapterId, levelId);
    // A locked island shows no stars, and only the first of a chapter gets a padlock. Its anchor
    // is at the foot, which is the point it rocks on in UnlockChapter.
    if (!prop.lockFlag)
        ShowStars(button, StarsOf(levelId));
    else if (prop.index == 1)
        button.AddAt(KitSprite("levellock.png"), CenterPos(button, 0, -5), EMarkTag::Lock, EMarkTag::Lock)
            ->SetAnchor({0.5, 0});
}

// --- Chapter gates ---

void ScrollToMissingStars(ScrollView& view)
{
    // With full stars everywhere, the view goes back to level 1. Nothing scrolls if the level has
    // no island yet.
    const int levelId = FirstLevelBelow(kMaxStars).value_or(1);
    if (!LevelButton(levelId))
        return;
    const double height = IslandPosition(levelId).y;
    // For level 5 at height 900 in a chain of 3000, the share is (900 + 100 + 100) / 3320, about
    // 0.33. RestingOffset then corrects it to keep the island in sight.
    const double share = (height + 100 + 20 * levelId) / (ChainHeight(view) + kHeadroom);
    view.ScrollTo(RestingOffset(view, height, share), 0.1);
}

// Tells how many stars the chapter still asks for.
void ChooseLevelUI_OpenChapter(int chapterId, const Ptr<ScrollView>& view)
{
    const auto panel = Layout::Load("ui/Level_Unlock.json");
    OnTap(panel, "Button_Close", GsMgr_CloseTipUI);
    Util_FixButtonFont(OnTap(panel, "Button_More", [view] {
        GsMgr_CloseTipUI();
        ScrollToMissingStars(*view);
    }));

    const int earned = Record::GetInstance().GetCurStars(g_Progress.Hard);
    // A chapter without a star price counts as needing 1, which also keeps the division below
    // valid.
    const int needed = FindChapter(chapterId)->NeedStarsToOpen.value_or(1);
    // 12 of 30 stars fill 40 percent. 2 of 30 would be under 7, so the floor of 10 applies.
    panel->Get<ProgressBar>("ProgressBar")->SetPercent(std::max(10.0, 100.0 * earned / needed));
    SetText(panel, "Label_Stars", fmt::format("{}/{}", earned, needed));
    SetText(panel, "Label_Missing", fmt::format("还需要{}颗星解锁新关卡", needed - earned));
    GsMgr_CreateTipUI(panel);
}

void UnlockChapter(const Ptr<ButtonExten>& button)
{
    LevelProp& prop = *button->GetProp<LevelProp>();
    Record::GetInstance().SetOpenStateOfChapter(g_Progress.Hard, prop.chapterId, 1);
    // This changes the button's own LevelProp, so a tap during the animation already opens the
    // level. It must come before `reveal`, which copies the prop and would otherwise dress the
    // island as locked.
    prop.lockFlag = false;
    Util_PlaySoundEffect("Unlock.wav");

    const auto reveal = [button, prop] {
        button->RemoveChildren();
        DressIsland(*button, prop);
        WalkHeroTo(FirstLevelBelow(1).value_or(g_ModeTag));
    };
    // The padlock exists because TapLevel comes here only for a locked first level, and
    // DressIsland gives those one. It rocks for 0.8 seconds and flies off for another 0.8; only
    // then does `reveal` redraw the island and send the hero on.
    button->Child(EMarkTag::Lock)
        ->Run(Sequence(Repeat(4, Sequence(RotateTo(0.1, 20), RotateTo(0.1, -20))),
                       Parallel(BezierBy(0.8, {-50, 150}, {-150, 150}, {-200, -200}), FadeOut(0.8)), Call(reveal)));
}

// --- Taps ---

void OpenLevel(int levelId)
{
    if (Record::GetInstance().GetTili() <= 0)
        return BuyUI::BuyItem(EBuyItem::Tili);
    // The level must be selected first, since the preview reads it from g_Progress.
    g_Progress.SelectLevel(levelId);
    ChooseLevelUI::CreateLevelTip();
}

void TapLevel(const Ptr<ButtonExten>& button, const Ptr<ScrollView>& view)
{
    const LevelProp prop = *button->GetProp<LevelProp>();
    // A first level that its normal twin holds back is no gate: neither stars nor a tap can open
    // it, so it falls through to the explaining message.
    const bool isGate = prop.index == 1 && !IsHeldBackByNormalTwin(prop.chapterId, prop.index);
    if (!prop.lockFlag)
        OpenLevel(prop.LevelId());
    else if (isGate && prop.openChap == EChapterState::StarsMissing)
        ChooseLevelUI_OpenChapter(prop.chapterId, view);
    else if (isGate && prop.openChap == EChapterState::ReadyToOpen)
        UnlockChapter(button);
    else
        GsMgr_ShowTipWithText(LockedLevelText(prop.chapterId, prop.index));
}

// --- The chain ---

LevelProp PropOf(int levelId)
{
    const int chapterId = ChapterOfLevel(levelId);
    // If a chapter had 15 levels, level 15 would give 14 + 1 = 15 and level 16 would give 0 + 1 =
    // 1.
    const int index = (levelId - 1) % kLevelsPerChapter + 1;
    return {.index = index,
            .chapterId = chapterId,
            .openChap = ChooseLevelUI_GetChapterOpenState(*FindChapter(chapterId)),
            .lockFlag = IsLevelLockedOnMap(chapterId, index)};
}

// Answers the last level that got an island.
int AddIslands(Node& layer, const Ptr<ScrollView>& view)
{
    int levelId = 0;
    for (int locked = 0; levelId < kLevelCount && locked < g_lockCount;) {
        ++levelId;
        // The drawing order falls as the level rises (1000 for level 1, 999 for level 2), so lower
        // islands overlap higher ones. The level id as tag is what LevelButton searches for.
        const auto island = layer.Add(Create_IslandNode(levelId), kFrontZ + 1 - levelId, levelId);
        if (levelId > 1)
            layer.Add(Create_TrailNode(levelId));
        // Tested before this island's own lock is counted. With g_lockCount at 5, three locked
        // islands lie below; if this one is locked too, it is the last but one.
        if (locked == g_lockCount - 2)
            island->AddAt(Create_EndClouds(), {-100, 200});

        const LevelProp prop = PropOf(levelId);
        const auto button = island->Child<ButtonExten>(kLevelButtonTag);
        button->SetProp(prop);
        OnTap(button, [button, view] { TapLevel(button, view); });
        DressIsland(*button, prop);
        locked += prop.lockFlag ? 1 : 0;
    }
    return levelId;
}

// As far up the scroll as the height is up the chain.
double OffsetToShow(const ScrollView& view, double height)
{
    return RestingOffset(view, height, (height + 100) / ChainHeight(view));
}

void MarkFrontier(ScrollView& view)
{
    // No island has the tag 0, so a finished mode gets no effect. The effect can be one island
    // ahead of the hero, who waits before a shut gate.
    if (const auto next = LevelButton(FirstLevelBelow(1).value_or(0)))
        next->Parent()->AddAt(Effect::Create("OpenLv"), next->Position(), 1);

    const std::optional<int> island = HeroIsland();
    if (island)
        PlaceHero(*island);
    view.ScrollTo(island && *island > 1 ? OffsetToShow(view, IslandPosition(*island).y) : 0);
}

void PosUpdate(const ScrollView& view)
{
    const auto chain = view.Content()->Child(kChainTag);
    // After a scroll of 100 the layer has been moved back by 80, so the clouds pass by only 20 on
    // the screen.
    chain->Child(ELayerTag::Clouds)->SetPosition({0, kCloudLag * view.Offset()});
    // The sky is tinted for the height at the middle of the view, measured along the chain: offset
    // 500 and a centre at 360 give 780.
    TintSky(*chain->Child(ELayerTag::Sky), view.Offset() + view.Center().y - kFooting);
}

} // namespace

void BuildIslandChain(const Ptr<ScrollView>& view)
{
    view->Content()->RemoveChild(kChainTag);
    const auto chain = view->Content()->AddAt(Node::Create(), {0, kFooting}, 1, kChainTag);
    chain->AddAt(Create_BgNode(), {0, -100}, 1, ELayerTag::Sky);
    chain->Add(Create_CloudNode(), 200, ELayerTag::Clouds);
    const int lastLevel = AddIslands(*chain->Add(Node::Create(), 100, ELayerTag::Islands), view);

    // A last island at height 3000 gives 80 + 3000 + 320 = 3400. The size must be set before
    // MarkFrontier, whose scroll offset is computed from it.
    view->SetInnerSize({view->GetSize().width, kFooting + IslandPosition(lastLevel).y + kHeadroom});
    view->SetTapSlop(kTapSlop);
    MarkFrontier(*view);
    // Called by hand because the handler is attached only afterwards, so the scroll in
    // MarkFrontier has not moved the clouds or tinted the sky.
    PosUpdate(*view);
    view->OnScroll([view] { PosUpdate(*view); });
}

void ChooseLevelUI_UpdateHeroModel()
{
    // Redraws the hero only on an island where he already stands; where none was placed, none
    // appears.
    if (const auto button = LevelButton(g_ModeTag); button && button->Child(MainMapHeroTag))
        PlaceHero(g_ModeTag);
}

} // namespace hg
