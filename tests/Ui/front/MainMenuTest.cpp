// The title and the main menu: the carousel, the system pop-ups, the way out, and what the channels change.
#include "Globals.h"
#include "HeroConfig.h"
#include "Ui/front/FrontTest.h"
#include "Ui/front/Progression.h"
#include "Ui/shop/ShopConfig.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"

#include <algorithm>

namespace hg {
namespace {

using testing::HasSubstr;
using testing::Not;

class MainMenu : public FrontTest {
protected:
    void StartOnChannel(const std::string& code, const std::string& serviceTel = "", bool hostExit = false)
    {
        // Both strings are lists parted by "^" whose fields count by position. The channel's code
        // is fourth in the device's list and first in the control list, where the telephone number
        // comes last. The options are read at the start, so they are set before it.
        options.phone = true;
        options.deviceInfo = fmt::format("id^sub^mac^{}^{}", code, hostExit);
        options.control = code + "^1^1^1^0^1^1^1^1^" + serviceTel;
        StartAsRegular();
    }

    // What the game asked of its host, as one text in which the tests look for the names of calls.
    std::string HostCalls() { return Do("host").Dump(); }
};

TEST_F(MainMenu, TheTitleWaitsASecondAndLeadsANewPlayerToTheMap)
{
    Start();
    // This tap comes within the first second and must change nothing: the logo is still there.
    Tap(Vec2{320, 480});
    EXPECT_TRUE(IsShown("logo") && !IsShown("Button_MoreGame"));
    EXPECT_THAT(Sounds().music.value_or(""), HasSubstr("pwg"));
    EnterMenu();
    EXPECT_THAT(Sounds().effects, testing::Contains(HasSubstr("anniu")));
    EXPECT_TRUE(IsShown("PageView"));
}

TEST_F(MainMenu, TheCarouselWrapsAndStartsOnlyWithAnOwnedHero)
{
    StartAsRegular();
    record.AddHero("Bear2");
    record.AddHero("Bear1");
    record.AddSkillLvl("Bear2", 6);
    EnterMenu();
    // One step left of the first hero is the fourth. The next steps lead to the third and then the
    // second.
    Open("Button_Left");
    EXPECT_TRUE(Shows("绝技：熊卷风") && IsShown("Button_HeroBuy"));
    EXPECT_EQ(TextOf("Button_HeroBuy"), "") << "a price in yuan is not shown";
    Open("Button_EnterGame");
    EXPECT_TRUE(GsMgr_GetTipUI() && !Find("PageView"));
    Press(Key::Back);

    Open("Button_Left");
    EXPECT_EQ(TextOf("Button_HeroBuy"), "1500");
    // Two presses without a pause count as one step. Had both counted, the index would be 1 and
    // not 2.
    Tap("Button_Left");
    Open("Button_Left");
    EXPECT_EQ(g_HeroIndex, 2) << "the arrows rest while a hero slides in";
    EXPECT_EQ(TextOf("Button_HeroLvUp"), "3");

    // A drag of 40 is taken for a swipe and opens nothing, while one of 20 still counts as a tap
    // on the hero.
    Drag({440, 520}, {400, 520});
    EXPECT_FALSE(GsMgr_GetTipUI());
    Drag({440, 520}, {420, 520});
    EXPECT_TRUE(GsMgr_GetTipUI());
    Press(Key::Back);
    Open("Button_EnterGame");
    EXPECT_EQ(record.GetUseTower(), "Bear2");
}

TEST_F(MainMenu, EveryButtonOfTheMenuAndTheMapOpensSomething)
{
    StartOnChannel("Mif", "400000");
    // A few wins bring out buttons that a new player does not see, such as the one for the tower.
    Win(1, 3, 1);
    g_ActivityOpen = true;
    // Takes its own copy of the list and adds the buttons that the menu and the map share. Each
    // has to open a pop-up that the Back key closes, or the next button would be covered.
    const auto tryAll = [&](std::vector<const char*> buttons) {
        buttons.insert(buttons.end(), {"Button_Cookies", "Button_Diamond", "Button_Shop", "Button_mall",
                                       "Button_mall_2", "Button_Task", "Button_Achieve", "Button_tree", "Button_Tower",
                                       "Button_Turntable", "Button_Festival", "Button_System", "ServicePhone"});
        for (const char* button : buttons) {
            Open(button);
            ASSERT_TRUE(GsMgr_GetTipUI()) << button;
            Press(Key::Back);
        }
    };
    EnterMenu();
    tryAll({"Button_HeroLvUp", "Button_Sign", "Button_Achievement"});
    Open("Button_EnterGame");
    tryAll({"Button_Hero", "Button_Power"});
}

TEST_F(MainMenu, TheStatisticsCountBothModes)
{
    StartAsRegular();
    // The normal mode gives 2 × 3 = 6 stars and the hard mode 2, so 8 in all. The totals cover
    // both modes as well: 2 × 162 = 324 stars and 2 × 54 = 108 levels.
    Win(1, 2, 3);
    Win(1, 1, 2, EDupType::Hard);
    record.AddFullLife(EDupType::Normal, 1, 2);
    record.AddFullLife(EDupType::Hard, 1, 1);
    Give(ESaveNumType::LevelBuff4, 6);
    EnterMenu();
    Open("Button_System");
    Open("Button_Statistics");
    for (const char* row :
         {"获得星星总数:8 / 324", "满血打通关卡:2 / 108", "障碍物全清关卡:0 / 108", "拥有伙伴:1 / 4", "剩余魔法道具:7"})
        EXPECT_THAT(TextOf("Image_Bg2"), HasSubstr(row));
}

TEST_F(MainMenu, TheSoundSwitchesActAtOnceAndAreSaved)
{
    StartAsRegular();
    EnterMenu();
    Open("Button_System");
    Open("Button_Setting");
    Tap("Button_Music");
    EXPECT_TRUE(!Sounds().music && IsShown("Image_Music/Close") && IsShown("Image_Sound/Open"));
    Tap("Button_Sound");
    // Music comes back while the sounds stay off, so the two saved switches end up different and a
    // mix-up between them would show.
    Tap("Button_Music");
    EXPECT_TRUE(Sounds().music);
    const Json saved = Do("record")["record"];
    EXPECT_EQ(saved["m_isEnableMusic"], 1);
    EXPECT_EQ(saved["m_isEnableSoundEffect"], 0);
}

// The box on the screen around every piece of each picture that a node draws.
class PictureBoxes : public PictureTracer {
public:
    // The drawing happens in the constructor, so the boxes are complete once the object exists.
    // The node is placed by its parent's transform and therefore needs a parent.
    explicit PictureBoxes(Node& node) { node.Draw({*this, node.Parent()->ToScreen(), kWhite}); }

    void DrawPicture(const Picture& picture, const Rect&, const Affine& transform, const Rect& box,
                     const Paint& paint) override
    {
        // A fully transparent piece is not seen and must not widen the box.
        if (paint.color.a == 0)
            return;
        const Rect piece = transform.Apply(box);
        // The first piece of a picture sets its box and later ones stretch it. Pieces are joined
        // by name, so a plate made of several parts ends up as one box around them.
        const auto [place, isNew] = boxes.try_emplace(picture.name, piece);
        const Rect& was = place->second;
        const double left = std::min(was.x, piece.x);
        const double bottom = std::min(was.y, piece.y);
        place->second = {left, bottom, std::max(was.Right(), piece.Right()) - left,
                         std::max(was.Top(), piece.Top()) - bottom};
    }

    std::map<std::string, Rect> boxes;
};

// What a node draws, in the order that it is drawn: each piece of a picture by its name, and each character as "glyph".
class DrawOrder : public PictureTracer {
public:
    explicit DrawOrder(Node& node) { node.Draw({*this, node.Parent()->ToScreen(), kWhite}); }

    void DrawPicture(const Picture& picture, const Rect&, const Affine&, const Rect&, const Paint&) override
    {
        drawn.push_back(picture.name);
    }
    void DrawGlyph(const Glyph&, const Affine&, Vec2, Color) override { drawn.push_back("glyph"); }

    // Whether any piece of the picture is drawn after the first character.
    bool IsOverTheWords(const std::string& picture) const
    {
        // The search starts at the first character. If there is none it starts at the end and
        // finds nothing, which is why the test below first makes sure that words were drawn.
        return std::find(std::ranges::find(drawn, "glyph"), drawn.end(), picture) != drawn.end();
    }

    std::vector<std::string> drawn;
};

// Shared edges count as enclosed.
bool Encloses(const Rect& outer, const Rect& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && outer.Right() >= inner.Right() && outer.Top() >= inner.Top();
}

TEST_F(MainMenu, TheResetToastStandsAtTheCentreOnThePlateOfTheOtherToasts)
{
    StartAsRegular();
    EnterMenu();
    // The last button confirms the reset, which puts up the first of the two toasts. The second,
    // put up right after it, serves as the pattern.
    for (const char* button : {"Button_System", "Button_Setting", "Button_Reset", "DialogBox/Button_Left"})
        Open(button);
    GsMgr_ShowTipWithText("蛋糕不足", Vec2{160, 200});
    Wait(kEntrance);
    const auto wordsAt = [](const char* pool) { return Find(pool)->Children().back()->Children().front(); };
    const NodePtr reset = wordsAt("Toasts320");
    const NodePtr other = wordsAt("Toasts160");
    ASSERT_EQ(TextOf("Toasts320"), "关卡重置成功！");
    EXPECT_LT(Distance(reset->ScreenBox().Center(), g_vSize.Center()), 1);

    const PictureBoxes backing(*reset->Parent());
    const PictureBoxes usual(*other->Parent());
    // The ordinary toast draws a single picture, so that one must be the plate. Its name is taken
    // from here and not written into the test.
    ASSERT_EQ(usual.boxes.size(), 1u);
    const auto& [plate, otherBox] = *usual.boxes.begin();
    EXPECT_TRUE(Encloses(otherBox, other->ScreenBox()));
    ASSERT_TRUE(backing.boxes.contains(plate)) << "the reset toast lies on no plate";
    EXPECT_TRUE(Encloses(backing.boxes.at(plate), reset->ScreenBox()));
    for (const NodePtr& words : {reset, other}) {
        const DrawOrder order(*words->Parent());
        ASSERT_THAT(order.drawn, testing::Contains("glyph")) << words->Summary().text;
        EXPECT_FALSE(order.IsOverTheWords(plate)) << "the plate hides the words " << words->Summary().text;
    }
}

TEST_F(MainMenu, TheServiceFormTakesChineseAndWantsBothFields)
{
    StartOnChannel("Mif", "400000");
    EnterMenu();
    Open("ServicePhone");
    // With both fields empty the form asks for the number first. The question about the text comes
    // once a number is there.
    Tap("Button_Send");
    EXPECT_TRUE(Shows("请输入电话号码!"));
    Tap("TextField_2");
    // Thirteen digits go in and the field keeps the first eleven.
    Type("1234567890123");
    Press(Key::Enter);
    EXPECT_EQ(TextOf("TextField_2"), "12345678901");
    Tap("Button_Send");
    EXPECT_TRUE(Shows("请输入咨询内容!"));

    Tap("TextField_1");
    Type("我的小熊不见了");
    Press(Key::Enter);
    EXPECT_EQ(TextOf("TextField_1"), "我的小熊不见了");
    Tap("Button_Chat");
    EXPECT_THAT(HostCalls(), HasSubstr("OnServiceChat"));
    Tap("Button_Send");
    EXPECT_FALSE(GsMgr_GetTipUI());
}

TEST_F(MainMenu, TheWayOutLeadsPastTheGiftToTheQuestion)
{
    StartAsRegular();
    EnterMenu();
    Press(Key::Back);
    Wait(kEntrance);
    EXPECT_TRUE(Shows("内含蜂蜜×3、复活心×2、蛋糕×1000") && Shows("仅信息费6元"));
    Open("Button_Buy");
    // The player starts with 2000 cakes and the gift adds 1000.
    EXPECT_EQ(record.GetData(ESaveNumType::Food), 3000);
    Wait(1);
    Tap(Vec2{320, 20});
    // Behind the gift waits the question whether to leave. Its Back button returns to the menu and
    // the game runs on.
    Open("Button_Back");
    EXPECT_FALSE(GsMgr_GetTipUI() || Director::Get().IsQuitting());

    // With the gift switched off, the Back key leads directly to the question.
    g_ShowAGift = false;
    Press(Key::Back);
    Wait(kEntrance);
    Tap("Button_Quit");
    EXPECT_TRUE(Director::Get().IsQuitting());
}

TEST_F(MainMenu, TheAboutBoxNamesTheGameAndItsMakersWithoutAChannel)
{
    StartAsRegular();
    EnterMenu();
    Open("Button_System");
    Open("Button_About");
    EXPECT_THAT(TextOf("Service"), HasSubstr("游戏名：蜜林守卫开发商：蜂蜜罐游戏工坊"));
}

// The defaults describe a plain channel, so an entry in the table below names just what differs
// from it.
struct Channel {
    const char* code;
    bool edition = false;
    double luckyPacket = 0.01;
    bool hostSound = false;
    bool moreGames = false;
    bool bargain = false;
};

// Found by GoogleTest through the parameter's namespace. It makes a failed case show its channel's
// code instead of raw bytes.
void PrintTo(const Channel& channel, std::ostream* out)
{
    *out << channel.code;
}

class ChannelTitle : public MainMenu, public testing::WithParamInterface<Channel> {};

TEST_P(ChannelTitle, SetsUpWhatItsChannelAsksFor)
{
    const Channel& channel = GetParam();
    StartOnChannel(channel.code);
    Wait(3);
    EXPECT_EQ(!TextOf("logo").empty(), channel.edition);
    EXPECT_EQ(g_xingyunHBMoney, channel.luckyPacket);
    EXPECT_EQ(HostCalls().find("isMusicEnabled") != std::string::npos, channel.hostSound);
    EXPECT_EQ(IsShown("Button_MoreGame"), channel.moreGames);
    // The bargain is recognised by its place: it is the last gift of the shop where the channel
    // has it.
    EXPECT_EQ(ShopGiftConfig().back().name == "超值红包", channel.bargain);
    // The fourth hero costs the same on each channel of this table, unlike on Zelpa below.
    EXPECT_EQ(HeroAt(4)->buyRMB, 20);
}

// One channel for each way in which the title can differ. Codes are case-sensitive, so "urno" is none.
constexpr Channel kChannels[]{
    {.code = "Korvi", .luckyPacket = 0.1, .hostSound = true},
    {.code = "Mif"},
    {.code = "Plovi", .edition = true, .hostSound = true, .moreGames = true, .bargain = true},
    {.code = "Trebka", .luckyPacket = 0.1},
    {.code = "Galdo", .luckyPacket = 0.1, .moreGames = true},
    {.code = "Dovri", .edition = true, .luckyPacket = 0.1},
    {.code = "Nelvi", .edition = true},
    {.code = "urno"},
};
INSTANTIATE_TEST_SUITE_P(Each, ChannelTitle, testing::ValuesIn(kChannels));

TEST_F(MainMenu, UrnoHasAnEditionMoreGamesABargainAndItsOwnExit)
{
    // The last argument tells the game that the host handles the exit.
    StartOnChannel("Urno", "40000", true);
    Wait(3);
    EXPECT_EQ(TextOf("logo"), "HD");
    EXPECT_EQ(ShopGiftConfig().back().name, "超值红包");
    Tap("Button_MoreGame");
    // The button for more games must reach the host without setting off the exit. The request to
    // leave follows later, when the pop-up brought up by the Back key is closed, and no question
    // of the game's own comes after it.
    EXPECT_THAT(HostCalls(),
                testing::AllOf(HasSubstr("isMusicEnabled"), HasSubstr("OnMoreGame"), Not(HasSubstr("ExitGame"))));
    Press(Key::Back);
    Wait(kEntrance);
    Open("Button_Close");
    EXPECT_THAT(HostCalls(), HasSubstr("ExitGame"));
    EXPECT_FALSE(GsMgr_GetTipUI());
    EnterMenu();
    EXPECT_FALSE(IsShown("ServicePhone")) << "five digits are no telephone number";
}

TEST_F(MainMenu, ZelpaLowersPricesHidesTheGiftsAndAdvertisesAHero)
{
    StartOnChannel("Zelpa");
    EnterMenu();
    // Hero and gift are lowered together to 15, where the channels in the table above ask 20 for
    // the hero.
    EXPECT_EQ(HeroAt(4)->buyRMB, 15);
    EXPECT_EQ(ShopGiftConfig(4).moneyValue, 15);
    EXPECT_EQ(g_xingyunHBMoney, 0.1);
    // The carousel opens on the advertised fourth hero instead of the first.
    EXPECT_EQ(g_HeroIndex, 4);
    EXPECT_FALSE(IsShown("Button_mall") || IsShown("Button_mall_2") || record.IsClickOutPass());
}

TEST_F(MainMenu, GaldoWordsItsAboutBoxDifferently)
{
    // The telephone number from the channel's control list must turn up again in the box.
    StartOnChannel("Galdo", "400000");
    EnterMenu();
    EXPECT_TRUE(record.IsClickOutPass());
    Open("Button_System");
    Open("Button_About");
    EXPECT_THAT(TextOf("Service"), testing::AllOf(HasSubstr("应用类型：益智游戏"), HasSubstr("客服电话：400000")));
}

} // namespace
} // namespace hg
