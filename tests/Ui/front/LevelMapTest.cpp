// The level map: its locks and gates, the two modes, where its islands rest, and stamina.
#include "Globals.h"
#include "Tili.h"
#include "Ui/front/FrontTest.h"
#include "Ui/front/Progression.h"
#include "engine/Director.h"

#include <array>
#include <map>
#include <optional>
#include <set>

namespace hg {
namespace {

using LevelMap = FrontTest;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Goes through the islands from level 1 upward and returns the first one that has the hero's tag
// among its children. A return of 0 means that no island carries the hero. Since levels start at
// 1, a missing hero fails the comparisons with a level below.
int HeroIsland()
{
    for (int levelId = 1; levelId <= kLevelCount; ++levelId)
        if (Find(fmt::format("Level{}/{}", levelId, MainMapHeroTag)))
            return levelId;
    return 0;
}

TEST_F(LevelMap, ANewPlayerSeesSevenIslandsAndCanOpenOnlyTheFirst)
{
    StartAsRegular();
    EnterMap();
    EXPECT_TRUE(Find("Level7") && !Find("Level8"));
    EXPECT_EQ(HeroIsland(), 1);
    // The total is three stars for each of the 54 levels, 3 × 54 = 162.
    EXPECT_TRUE(Shows("0/162"));
    EXPECT_FALSE(IsShown("Button_Hard") || IsShown("Button_Tower"));

    TapLevel(2);
    EXPECT_TRUE(Shows("该关卡未开启"));
    const Vec2 first = Screen::CenterOf(*Find("Level1"));
    // The finger starts 30 above the island's centre and ends 30 below it. That is 60 in all,
    // further than the 50 up to which a press still opens an island.
    Drag(first + Vec2{0, 30}, first - Vec2{0, 30});
    EXPECT_FALSE(PreviewIsOpen());
    TapLevel(1);
    EXPECT_TRUE(PreviewIsOpen());

    // The Back key peels off one layer at a time: first the preview, with the map still there,
    // then the map itself.
    Press(Key::Back);
    EXPECT_TRUE(!PreviewIsOpen() && IsShown("PageView"));
    Press(Key::Back);
    EXPECT_TRUE(IsShown("Button_EnterGame"));
}

// The chain follows the finger, so the finger stays on the island that it pressed.
TEST_F(LevelMap, AnIslandOpensAfterAShortDragButNotAfterALongOne)
{
    StartAsRegular();
    EnterMap();
    const auto view = As<ScrollView>(Find("PageView"));
    // The limit itself still opens the island: 50 does, 51 does not. The pairs on both sides of it
    // catch an off-by-one change of the comparison.
    for (const auto& [way, opens] : {std::pair{30, true}, {49, true}, {50, true}, {51, false}, {60, false}}) {
        // The drag of the pass before has moved the chain, so each pass starts again from the
        // foot, with level 1 in its known place.
        view->ScrollTo(0);
        const Vec2 pressed = Screen::CenterOf(*Find("Level1"));
        Drag(pressed, pressed - Vec2{0, static_cast<double>(way)});
        // Proves that the chain moved along with the finger. Without this check the long drags
        // could pass simply because the finger had left the island.
        EXPECT_NEAR(Screen::CenterOf(*Find("Level1")).y, pressed.y - way, 5) << way;
        Wait(kEntrance);
        EXPECT_EQ(PreviewIsOpen(), opens) << way;
        if (PreviewIsOpen())
            Open("Button_Close");
    }
}

TEST_F(LevelMap, AGateCountsTheMissingStarsAndOpensForGoodOnceTheyAreEarned)
{
    // An empty object is enough for the preview of level 7, which opens at the end once the gate
    // is gone.
    WriteLevel(7, "{}");
    StartAsRegular();
    // Levels 1 to 3 bring 3 × 2 = 6 stars and levels 4 to 6 bring 3 × 1 = 3. That makes 9 of the
    // 10 that the gate at level 7 asks for: one is missing and the bar stands at 90 percent.
    Win(1, 3, 2);
    Win(4, 6, 1);
    EnterMap();
    // Level 6 is won, yet the hero waits there, because the next island belongs to a chapter that
    // is still closed.
    EXPECT_EQ(HeroIsland(), 6);
    TapLevel(7);
    EXPECT_TRUE(Shows("9/10") && Shows("还需要1颗星解锁新关卡"));
    EXPECT_EQ(Find("ProgressBar")->Summary().percent, 90);
    Open("Button_More");
    EXPECT_GT(Screen::CenterOf(*Find("Level1")).y, 0);

    // A better result replaces the old one, so level 6 goes from one star to two and the sum
    // reaches exactly 10. The way through the menu then brings up the map with the new sum.
    Win(6, 6, 2);
    Open("Button_Home");
    Open("Button_EnterGame");
    // Enough stars do not open the chapter by themselves. Level 8 stays locked until the gate at
    // level 7 has been tapped.
    TapLevel(8);
    EXPECT_TRUE(Shows("该关卡未开启"));
    // The first tap is spent on opening the gate, with its sound, and shows no preview. The
    // preview takes a second tap, further below.
    TapLevel(7);
    EXPECT_FALSE(PreviewIsOpen());
    EXPECT_THAT(Sounds().effects, Contains(HasSubstr("Unlock")));
    // The opening is written into the saved record under chapter 2 of the normal mode. The next
    // line makes sure that the same chapter stays closed in the hard mode.
    EXPECT_EQ(Do("record")["record"]["m_Chapters"][0]["2"]["m_OpenedByPay"], 1);
    EXPECT_EQ(record.GetOpenStateOfChapter(EDupType::Hard, 2), 0);
    Wait(3);
    EXPECT_EQ(HeroIsland(), 7);

    TapLevel(7);
    EXPECT_TRUE(PreviewIsOpen() && Shows("第7关"));
}

TEST_F(LevelMap, HardOpensAfterTenLevelsAndNeverRunsAheadOfNormal)
{
    StartAsRegular();
    Win(1, 9, 3);
    // Level 9 lies beyond the gate at level 7, so chapter 2 is marked as open to match the levels
    // won.
    record.SetOpenStateOfChapter(EDupType::Normal, 2, 1);
    EnterMap();
    Open("Button_Hard");
    EXPECT_TRUE(Shows("通关第10关后解锁"));
    // A refused tap on the tab must leave the chosen mode alone, not merely show the message.
    EXPECT_EQ(g_Progress.Hard, EDupType::Normal);

    Win(10, 10, 3);
    // The hard mode is put ahead on purpose: level 11 is won there, but in the normal mode only
    // level 10. Its 11 × 2 = 22 stars are counted apart from the normal mode's 10 × 3 = 30.
    Win(1, 11, 2, EDupType::Hard);
    record.SetOpenStateOfChapter(EDupType::Hard, 2, 1);
    Open("Button_Hard");
    EXPECT_TRUE(Shows("22/162"));
    // Level 12 is next in the hard mode and its chapter is open there, so the missing normal win
    // is what keeps it shut.
    TapLevel(12);
    EXPECT_TRUE(Shows("请先通关普通关卡！"));
    EXPECT_FALSE(PreviewIsOpen());
    Open("Button_Normal");
    EXPECT_TRUE(Shows("30/162"));
}

// The tab's picture that is drawn from this file.
NodePtr PartOf(const NodePtr& tab, std::string_view picture)
{
    // Looks at direct children only and compares the end of the picture's name, so a folder in
    // front of it does not matter. The first match wins, and a null result tells the caller that
    // no such part exists.
    for (const NodePtr& part : tab->Children())
        if (part->Summary().picture.ends_with(picture))
            return part;
    return nullptr;
}

// Writes a box as its corner and size in whole units, such as "(10, 20 30×40)", for the message of
// a failed check.
std::string Where(const Rect& box)
{
    return fmt::format("({:.0f}, {:.0f} {:.0f}×{:.0f})", box.x, box.y, box.width, box.height);
}

// The padlock on the Hard tab hangs from it and leaves both of its characters whole.
TEST_F(LevelMap, TheLockOnHardCoversNoneOfItsCaption)
{
    StartAsRegular();
    Win(1, 9, 3);
    record.SetOpenStateOfChapter(EDupType::Normal, 2, 1);
    EnterMap();
    const NodePtr tab = Find("Button_Hard");
    const NodePtr lock = PartOf(tab, "ic_lock.png");
    const NodePtr caption = PartOf(tab, "text_Hard.png");
    ASSERT_TRUE(lock && caption);
    EXPECT_FALSE(lock->ScreenBox().Overlaps(caption->ScreenBox()))
        << Where(lock->ScreenBox()) << " over " << Where(caption->ScreenBox());
    // Staying clear of the caption is not enough, as a lock far away would manage that too. Its
    // centre must lie on the tab.
    EXPECT_TRUE(tab->ScreenBox().Contains(lock->ScreenBox().Center()));

    Win(10, 10, 3);
    Open("Button_Hard");
    // With level 10 won the tab is open, and the same search that found the lock before must come
    // back with null.
    EXPECT_FALSE(PartOf(Find("Button_Hard"), "ic_lock.png"));
}

TEST_F(LevelMap, TheLastIslandIsInReachInBothModes)
{
    WriteLevel(kLevelCount, "{}");
    StartAsRegular();
    for (const EDupType mode : {EDupType::Normal, EDupType::Hard}) {
        // Winning all but the last level in both modes puts the hero on the last island. The
        // chapters are opened by hand, since a closed gate would hold him back.
        Win(1, kLevelCount - 1, 3, mode);
        for (const ChapterEntry& chapter : g_Chapters)
            record.SetOpenStateOfChapter(mode, chapter.Id, 1);
    }
    EnterMap();
    for (const char* mode : {"Button_Normal", "Button_Hard"}) {
        Open(mode);
        EXPECT_EQ(HeroIsland(), kLevelCount);
        Open("Level54");
        EXPECT_TRUE(PreviewIsOpen()) << mode;
        Open("Button_Close");
    }
    // Shows that the second round really ran in the hard mode and did not repeat the normal one.
    EXPECT_EQ(g_Progress.Hard, EDupType::Hard);
}

TEST_F(LevelMap, AResetLocksTheIslandsUnderneathAtOnce)
{
    StartAsRegular();
    Win(1, 12, 3);
    EnterMap();
    Open("Button_Hard");
    Open("Button_System");
    Open("Button_Setting");
    Open("Button_Reset");
    // The right button declines: the 12 × 3 = 36 stars are still there. The left one, further
    // below, carries out the reset.
    Open("DialogBox/Button_Right");
    EXPECT_EQ(record.GetCurStars(EDupType::Normal), 36);

    Open("Button_Reset");
    Open("DialogBox/Button_Left");
    EXPECT_TRUE(Shows("关卡重置成功！") && Shows("0/162"));
    // A new toast is added as the last child of its pool, and its words are the first child of the
    // toast.
    const TextStyle toast = As<Label>(Find("Toasts320")->Children().back()->Children().front())->Style();
    EXPECT_TRUE(toast.color == kWhite && toast.outline == 3 && toast.outlineColor == g_WordStroke);
    // The map under the pop-ups must already look like a new player's, with neither mode tab nor
    // tower button and with the chain cut back to seven islands.
    EXPECT_FALSE(IsShown("Button_Hard") || IsShown("Button_Tower") || Find("Level8"));
    // The reset takes back the progress on the levels but leaves the cakes that the player started
    // with.
    EXPECT_EQ(record.GetData(ESaveNumType::Food), 2000);
    TapLevel(3);
    EXPECT_FALSE(PreviewIsOpen());
}

// The dialog is no pop-up: the first key closes the settings beneath it, the second leaves, and the dialog with it.
TEST_F(LevelMap, TheBackKeyLeavesTheResetDialogBehindWithTheMap)
{
    StartAsRegular();
    Win(1, 3, 3);
    EnterMap();
    const auto askToReset = [this] {
        for (const char* button : {"Button_System", "Button_Setting", "Button_Reset"})
            Open(button);
        EXPECT_TRUE(Shows("确定要重置关卡?"));
    };
    askToReset();
    Press(Key::Back);
    // The settings were the pop-up, so none is left now, while the question still stands over the
    // map.
    EXPECT_FALSE(GsMgr_GetTipUI());
    EXPECT_TRUE(Shows("确定要重置关卡?") && IsShown("PageView"));
    Press(Key::Back);
    Wait(kEntrance);
    EXPECT_TRUE(IsShown("Button_EnterGame"));
    EXPECT_FALSE(SceneChild(ESceneTag::Dialog));
    EXPECT_EQ(record.GetCurStars(EDupType::Normal), 9);

    // Asking again from the menu shows that the dialog left behind does not block a new one, and
    // that confirming it there works too.
    askToReset();
    Open("DialogBox/Button_Left");
    EXPECT_TRUE(Shows("关卡重置成功！"));
    EXPECT_EQ(record.GetCurStars(EDupType::Normal), 0);
}

// Where the map brings an island to rest, every touch on its button reaches it, and on every other island between the
// beam above and the shelf below as well. The buttons over the map, those of festivals, activities and telephones and
// the two modes too, reach into no island in view.
class RestingIslands : public LevelMap {
protected:
    // These are the node names that WhatCovers collects, so a button that gets a new name in the
    // layout needs it here as well.
    static constexpr std::array kButtonsOverTheMap{"Button_Turntable", "Button_mall",     "Button_mall_2",
                                                   "Button_Festival",  "Button_Activity", "ServicePhone",
                                                   "Button_Normal",    "Button_Hard"};

    void StartWithEverySideButton()
    {
        // The switches are set after the start and before the tests enter the map, so that the map
        // comes up with its festival, activity and telephone buttons.
        StartAsRegular();
        g_ActivityOpen = true;
        g_ShowActiveUI = true;
        g_ServiceTel = "4008123123";
    }

    // Empty when the island is gone, as after a tap that switched the mode.
    static Rect ButtonBox(int levelId)
    {
        const NodePtr button = Find(fmt::format("Level{}", levelId));
        return button ? button->ScreenBox() : Rect{};
    }

    // The button with the stars above it.
    static Rect IslandBox(int levelId)
    {
        // Starts from the button and stretches the box around each star that is found. A button
        // from x 100 to 200 with a star from 90 to 110 gives x 90 and width 200 − 90 = 110. Stars
        // that are not there change nothing.
        Rect box = ButtonBox(levelId);
        for (int star = 0; star < kMaxStars; ++star)
            if (const auto sprite = Find(fmt::format("Level{}/{}", levelId, kIslandStarTag + star))) {
                const Rect more = sprite->ScreenBox();
                const double x = std::min(box.x, more.x);
                const double y = std::min(box.y, more.y);
                box = {x, y, std::max(box.Right(), more.Right()) - x, std::max(box.Top(), more.Top()) - y};
            }
        return box;
    }

    static std::vector<int> IslandsInView()
    {
        const Rect view = Find("PageView")->ScreenBox();
        std::vector<int> islands;
        // The chain may end before the last level, so an island has to exist first. Overlapping
        // the view is enough, which lets in islands that are cut off at its edge.
        for (int levelId = 1; levelId <= kLevelCount; ++levelId)
            if (Find(fmt::format("Level{}", levelId)) && IslandBox(levelId).Overlaps(view))
                islands.push_back(levelId);
        return islands;
    }

    // The touchable widgets over the map that reach into an island's button, or into it and its stars.
    struct Covers {
        std::set<std::string> button;
        std::set<std::string> island;
    };

    // Each touchable widget shown over the map.
    static void VisitOverTheMap(const std::function<void(const Node&)>& visitor)
    {
        const NodePtr map = Find("PageView");
        const std::function<void(const NodePtr&)> visit = [&](const NodePtr& node) {
            // Leaving here skips the whole branch: neither the map's own islands nor the children
            // of a hidden node are visited.
            if (node == map || !node->IsShown())
                return;
            if (const auto widget = As<Widget>(node); widget && widget->TakesTouches())
                visitor(*node);
            // The children are visited even if the node itself takes no touches, because a plain
            // container can hold buttons.
            for (const NodePtr& child : node->Children())
                visit(child);
        };
        visit(RunningScene());
    }

    // The band of the view between the beam with its buttons above and the shelf with its buttons below.
    static Rect OpenMap()
    {
        const Rect view = Find("PageView")->ScreenBox();
        const Rect beam = Find("Image_18_1")->ScreenBox();
        const Rect shelf = Find("Bg_Down")->ScreenBox();
        // The band starts between shelf and beam and shrinks by whatever sticks out of them. With
        // the shelf's top at 100 and a button on it reaching 130, the bottom becomes 130. A button
        // that hangs from the beam lowers the top in the same way.
        double bottom = shelf.Top();
        double top = beam.y;
        VisitOverTheMap([&](const Node& node) {
            const Rect box = node.ScreenBox();
            if (box.Overlaps(shelf))
                bottom = std::max(bottom, box.Top());
            if (box.Overlaps(beam))
                top = std::min(top, box.y);
        });
        return {view.x, bottom, view.width, top - bottom};
    }

    // What covers each island at some moment of the gifts' wobble.
    std::map<int, Covers> WhatCovers(const std::vector<int>& islands)
    {
        constexpr double kWobbleSeconds = 1.5;
        constexpr double kStep = 0.1;
        std::map<int, std::pair<Rect, Rect>> boxes;
        // The map is at rest, so the islands are measured once. The widgets over it may move and
        // are measured anew at each step.
        for (const int levelId : islands)
            boxes[levelId] = {ButtonBox(levelId), IslandBox(levelId)};
        std::map<int, Covers> covers;
        const auto visit = [&](const Node& node) {
            for (const auto& [levelId, box] : boxes) {
                if (node.ScreenBox().Overlaps(box.first))
                    covers[levelId].button.insert(node.Name());
                if (node.ScreenBox().Overlaps(box.second))
                    covers[levelId].island.insert(node.Name());
            }
        };
        // Makes an entry for each island, even one that nothing covers. Without it a clear island
        // would be missing from the result, and ExpectRestingScreenClear would take it for out of
        // view and not tap it.
        for (const int levelId : islands)
            covers[levelId];
        // Looks at the scene about fifteen times, a tenth of a second apart, and adds up what it
        // finds. A widget that touches an island in a single one of these moments counts as
        // covering it.
        for (double time = 0; time < kWobbleSeconds; time += kStep) {
            VisitOverTheMap(visit);
            Wait(kStep);
        }
        return covers;
    }

    // The island answers: with the preview, the chapter's gate, or a toast that it is locked.
    bool TapReachesIsland(Vec2 point)
    {
        const auto lastToast = [] {
            const NodePtr toasts = Find("Toasts320");
            return toasts && toasts->ChildCount() > 0 ? toasts->Children().back() : nullptr;
        };
        // The toast is remembered before the tap, because an older one may still be on the screen.
        // Only a different last toast afterwards counts as an answer.
        const NodePtr toastBefore = lastToast();
        Tap(point);
        Wait(kEntrance);
        if (PreviewIsOpen() || IsShown("Button_More")) {
            // The preview and the gate are closed by a button of the same name, which frees the
            // map for the next touch.
            Open("Button_Close");
            return true;
        }
        // A pop-up that is neither preview nor gate belongs to some other button, so the touch
        // went astray even if a toast appeared.
        return !GsMgr_GetTipUI() && lastToast() != toastBefore;
    }

    void ExpectTappableAllOver(int levelId, const std::string& when)
    {
        const Rect box = ButtonBox(levelId);
        constexpr double kInset = 1;
        // Touches the four corners, each moved inward by 1 so that the point lies inside the
        // button and not on its edge.
        for (const Vec2 corner :
             {Vec2{box.x + kInset, box.y + kInset}, Vec2{box.Right() - kInset, box.y + kInset},
              Vec2{box.x + kInset, box.Top() - kInset}, Vec2{box.Right() - kInset, box.Top() - kInset}})
            EXPECT_TRUE(TapReachesIsland(corner))
                << when << ": level " << levelId << " touched at " << corner.x << ", " << corner.y;
    }

    // The map rests with that island in the clear, when one is given.
    void ExpectRestingScreenClear(std::optional<int> resting, const std::string& when)
    {
        const Rect open = OpenMap();
        // Covers and band are taken before the first tap, while the map is still as it came to
        // rest.
        const auto covers = WhatCovers(IslandsInView());
        if (resting) {
            ASSERT_TRUE(covers.contains(*resting)) << when;
            // The island that the map chose must have its button free of any touchable widget. For
            // the others in view only the listed side buttons are ruled out, but there the stars
            // count too.
            EXPECT_THAT(covers.at(*resting).button, IsEmpty()) << when;
        }
        for (const auto& [levelId, over] : covers) {
            for (const char* button : kButtonsOverTheMap)
                EXPECT_FALSE(over.island.contains(button)) << when << ": " << button << " over level " << levelId;
            const Rect box = ButtonBox(levelId);
            // Two opposite corners inside the band mean that the whole button is inside. Islands
            // partly under the beam or the shelf are not tapped. The box is read again for each
            // island because earlier taps may have changed the map.
            if (open.Contains({box.x, box.y}) && open.Contains({box.Right(), box.Top()}))
                ExpectTappableAllOver(levelId, when);
        }
    }

    void EnterMapAgain()
    {
        // Leaves for the menu and returns, so that the map chooses its resting place anew from the
        // current record.
        Open("Button_Home");
        Open("Button_EnterGame");
    }
};

TEST_F(RestingIslands, WhereTheHeroStandsInBothModes)
{
    StartWithEverySideButton();
    EnterMap();
    for (const EDupType mode : {EDupType::Normal, EDupType::Hard}) {
        for (const ChapterEntry& chapter : g_Chapters)
            record.SetOpenStateOfChapter(mode, chapter.Id, 1);
        if (mode == EDupType::Hard)
            Open("Button_Hard");
        for (int levelId = 1; levelId <= kLevelCount; ++levelId) {
            // Each pass wins the level before, which moves the hero up by one. Level 1 needs no
            // win.
            if (levelId > 1)
                Win(levelId - 1, levelId - 1, 3, mode);
            g_Progress.Hard = mode; // whatever a stray touch on a mode button chose
            EnterMapAgain();
            ASSERT_EQ(HeroIsland(), levelId);
            ExpectRestingScreenClear(levelId, fmt::format("level {} in mode {}", levelId, static_cast<int>(mode)));
        }
        // The loop stops short of winning the last level. It is won here because the hard mode
        // refuses a level that is not yet won in the normal one.
        Win(kLevelCount, kLevelCount, 3, mode);
    }
}

TEST_F(RestingIslands, WhereTheToolRevealsOneFromAbove)
{
    StartWithEverySideButton();
    Win(1, 11, 3);
    record.SetOpenStateOfChapter(EDupType::Normal, 2, 1);
    EnterMap();
    // Starts at the foot of the chain, so that level 12 has to be brought into view by the command
    // and not by the hero's place.
    As<ScrollView>(Find("PageView"))->ScrollTo(0);
    Do("reveal Level12");
    ExpectRestingScreenClear(12, "revealed");
}

// From the foot of the chain to its top, a drag at a time.
TEST_F(RestingIslands, WhereverADragLeavesIt)
{
    StartWithEverySideButton();
    Win(1, 45, 3);
    for (const ChapterEntry& chapter : g_Chapters)
        record.SetOpenStateOfChapter(EDupType::Normal, chapter.Id, 1);
    EnterMap();
    const auto view = As<ScrollView>(Find("PageView"));
    view->ScrollTo(0);
    constexpr Vec2 kFrom{320, 600};
    constexpr Vec2 kStride{0, 260};
    // Starting from −1 lets the first pass run at offset 0. Each drag pulls the chain 260 down,
    // and the loop ends when a drag no longer raises the offset, which must then be the greatest
    // one.
    for (double before = -1; view->Offset() > before;) {
        before = view->Offset();
        ExpectRestingScreenClear(std::nullopt, fmt::format("scrolled {:.0f} up", before));
        Drag(kFrom, kFrom - kStride);
        Wait(1);
    }
    EXPECT_DOUBLE_EQ(view->Offset(), view->MaxOffset());
}

// A touch meant for one button of the strip left of the map never lands on its neighbour, whichever mode is chosen.
TEST_F(RestingIslands, TheStripsButtonsStandApartInBothModes)
{
    constexpr std::array kStrip{"Button_Festival", "Button_Activity", "ServicePhone", "Button_Normal", "Button_Hard"};
    StartWithEverySideButton();
    Win(1, 10, 3);
    record.SetOpenStateOfChapter(EDupType::Normal, 2, 1);
    EnterMap();
    for (const char* mode : {"Button_Normal", "Button_Hard"}) {
        Open(mode);
        for (std::size_t one = 0; one < kStrip.size(); ++one) {
            ASSERT_TRUE(IsShown(kStrip[one])) << kStrip[one];
            // Starting after the first button compares each pair once, ten pairs for the five
            // buttons.
            for (std::size_t other = one + 1; other < kStrip.size(); ++other)
                EXPECT_FALSE(Find(kStrip[one])->ScreenBox().Overlaps(Find(kStrip[other])->ScreenBox()))
                    << kStrip[one] << " and " << kStrip[other] << " after " << mode;
        }
    }
    EXPECT_EQ(g_Progress.Hard, EDupType::Hard);
}

// Each gate that lacks stars sends the player on to every level that could still give them.
TEST_F(RestingIslands, WhereMoreStarsLeadsFromEveryGate)
{
    StartWithEverySideButton();
    EnterMap();
    // The lowest level that still lacks stars. Those below it hold three each, so it is where the
    // gate's button should lead.
    int target = 1;
    for (const ChapterEntry& chapter : g_Chapters) {
        if (!chapter.NeedStarsToOpen)
            continue;
        const int gate = chapter.Levels.front().Id;
        // The chapter before this gate has to be open for the gate to be next in line. Chapter 1
        // needs no opening.
        if (chapter.Id > 2)
            record.SetOpenStateOfChapter(EDupType::Normal, chapter.Id - 1, 1);
        Win(target, gate - 1, 1);
        // Each round checks where the button leads and then raises that level from one star to
        // three. At the gate before level 7, six levels give 6 stars. Levels 1 and 2 lift that to
        // 8 and 10, so two rounds suffice and the target moves on to level 3.
        for (; record.GetCurStars(EDupType::Normal) < *chapter.NeedStarsToOpen; ++target) {
            EnterMapAgain();
            TapLevel(gate);
            Open("Button_More");
            ExpectRestingScreenClear(target, fmt::format("level {} from the gate {}", target, gate));
            Win(target, target, 3);
        }
    }
    EXPECT_EQ(target, 19) << "levels 1 to 18 are the ones that can lack stars while a gate waits for them";
}

TEST(Stamina, ComesBackSlowerTheLessIsHeld)
{
    // Each case gives the points held, the seconds passed, and the expected points gained with the
    // seconds left to the next. The first point takes 900 seconds, so 960 leave 60 towards the
    // second, with 540 to go. A full store gains nothing and waits for nothing, and a clock set
    // back by 300 lengthens the wait to 1200.
    const std::tuple<int, int, TiliGain> cases[] = {{0, 899, {0, 1}},    {0, 16 * 60, {1, 540}}, {0, 40 * 60, {5, 0}},
                                                    {2, 1800, {3, 0}},   {4, 0, {0, 180}},       {7, 9999, {0, 0}},
                                                    {0, -300, {0, 1200}}};
    for (const auto& [held, seconds, gain] : cases)
        EXPECT_EQ(TiliGainFor(held, seconds), gain) << held << " held, after " << seconds;
}

TEST_F(LevelMap, StaminaGuardsTheLevelsAndComesBackOnlyHere)
{
    StartAsRegular();
    Win(1, 1, 1);
    record.DelTili(g_MaxTili);
    EnterMap();
    TapLevel(2);
    EXPECT_TRUE(Shows("补充5点"));
    // The refused tap must not select level 2 either; the current level is still 1.
    EXPECT_EQ(g_Progress.Level->Id, 1);
    Press(Key::Back);

    Open("Button_Home");
    // Sixteen minutes are more than the 900 seconds that the first point takes. The menu still
    // adds nothing, and the point arrives when the map opens.
    SetClock(kNoon + int64_t{16} * 60);
    Wait(2);
    EXPECT_EQ(record.GetTili(), 0);
    Open("Button_EnterGame");
    Wait(0.5);
    EXPECT_THAT(TextOf("Image_power"), testing::MatchesRegex("×109:5[89]"));

    record.AddNoDelTili();
    Wait(1);
    EXPECT_EQ(TextOf("Image_power"), ":30");
}

TEST_F(LevelMap, ABattleThatTheLastRunLeftOpenCostsItsPointAtTheTitle)
{
    // The earlier run saves its record with the mark of an unfinished battle. The next start takes
    // one point for it and clears the mark, before the player has opened the map.
    EarlierRun([&] {
        Start();
        record.SetRecordDelTiliFlag(true);
        Tick();
    });
    Start();
    EXPECT_EQ(record.GetTili(), g_MaxTili - 1);
    EXPECT_FALSE(record.GetDelTiliFlag());
}

} // namespace
} // namespace hg
