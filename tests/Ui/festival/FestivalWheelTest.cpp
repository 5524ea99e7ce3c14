/*
 * Spins the festival wheel with odds chosen by the test and checks where it stops, what it grants
 * and what it costs, and also covers the ticker, refusals and leaving in mid-turn. StartAtWheel
 * comes first, because on its way through the hub it sets an answer of its own; RigWheel then
 * replaces that with the wanted prize. Tests that quit load the record again to see what was
 * really saved.
 */
#include "Ui/festival/FestivalFixture.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

#include <set>

namespace hg {
namespace {

using enum ESaveNumType;

class FestivalWheel : public FestivalFixture {
protected:
    void StartAtWheel(int64_t points)
    {
        StartOnMainMenu();
        Give(HolidayScore, points);
        Visit("Btn_Gambling");
        // Forgets the requests made on the way, so that later counts hold just the spins.
        server.TakeRequests();
    }

    Counts SpinFor(int level)
    {
        RigWheel(level);
        // Measures over the whole turn, so the prize is included as well as the tap.
        return GainsOfTap("Button_Get", kTurn);
    }

    static std::string Points() { return TextOf("Festival_Gambling/Cookies"); }
};

TEST_F(FestivalWheel, StopsOnEachPrizeAndGrantsItUntilThePointsRunOut)
{
    struct Prize {
        const char* atPointer;
        Counts gains;
        const char* text;
    };
    // The first three prizes are phone credit. They add nothing to the save and lead to a dialog
    // that asks for a number.
    const Prize byLevel[]{
        {"popup1_RMB.png100元", {}, "获得100元手机话费！"},
        {"popup1_RMB.png50元", {}, "获得50元手机话费！"},
        {"popup1_RMB.png20元", {}, "获得20元手机话费！"},
        {"shop_gift1.png×1", {{Honey, 20}, {Relive, 14}, {Food, 10000}}, "礼包领取成功！×20×14×10000"},
        {"icon_diamond.png×200", {{Diamond, 200}}, "钻石+200"},
        {"popup1_preborn.png×5", {{Relive, 5}}, "复活心+5"},
        {"popup1_pfengmi.png×5", {{Honey, 5}}, "蜂蜜+5"},
        {"icon_food.png×200", {{Food, 200}}, "蛋糕+200"},
    };
    // Eight spins at 500 cost 4000 and leave 499, one point short of a ninth.
    StartAtWheel(4499);
    for (int level = 1; const Prize& prize : byLevel) {
        EXPECT_EQ(SpinFor(level), prize.gains) << level;
        EXPECT_EQ(AtPointer(), prize.atPointer);
        EXPECT_EQ(TextOf("Reward"), prize.text);
        // The level moves on here, after its last use in the round: 3999 after the first spin, 499
        // after the eighth.
        EXPECT_EQ(Points(), std::to_string(4499 - 500 * level++));
        DismissReward();
        // Left open, the dialog would cover the button for the next spin.
        if (prize.gains.empty())
            Tap("DialogBox/Button_Close");
    }
    Tap("Button_Get");
    EXPECT_TRUE(Shows("积分不足！请闯关来获取积分！"));
    // The ninth tap is turned down by the game itself and sends nothing.
    EXPECT_EQ(server.TakeRequests().size(), 8);
}

TEST_F(FestivalWheel, TheTickerOpensOnTheStartOfAWinnersLineAndThenScrolls)
{
    StartAtWheel(0);
    const Rect banner = Screen::Get("baner")->ScreenBox();
    const double start = Screen::Get("Ticker")->ScreenBox().x;
    EXPECT_GT(start, banner.x);
    // The line has to open inside the banner's left quarter, so that its beginning can be read
    // before it moves.
    EXPECT_LT(start, banner.x + banner.width / 4);
    EXPECT_EQ(TextOf("Ticker").rfind("恭喜玩家", 0), 0);
    Wait(2);
    EXPECT_LT(Screen::Get("Ticker")->ScreenBox().x, start - 100);
}

// Takes down where each character begins on the screen.
class Pens : public PictureTracer {
public:
    void DrawPicture(const Picture&, const Rect&, const Affine&, const Rect&, const Paint&) override {}
    void DrawGlyph(const Glyph&, const Affine& transform, Vec2 pen, Color) override
    {
        // Turned into screen coordinates to be comparable with the window's edges. The set sorts
        // the starts and merges equal ones.
        starts.insert(transform.Apply(pen).x);
    }

    std::set<double> starts;
};

TEST_F(FestivalWheel, TheTickerRestsWithNoCharacterCutByTheEdgesOfItsWindow)
{
    StartAtWheel(0);
    const NodePtr ticker = Screen::Get("Ticker");
    // The ticker is clipped by its parent, whose stencil gives the visible window.
    const auto window = As<StencilNode>(ticker->Parent());
    ASSERT_TRUE(window);
    const Rect clip = window->ToScreen().Apply(window->Stencil()->Box());
    Pens pens;
    // Draws the ticker alone into the tracer, using its parent's transform as the tree would.
    ticker->Draw({pens, window->ToScreen(), kWhite});
    std::vector<double> bounds(pens.starts.begin(), pens.starts.end());
    // The end of the line closes the last character, so each one lies between two neighbouring
    // bounds.
    bounds.push_back(ticker->ScreenBox().Right());
    // A line that fitted inside the window could not be cut at the right edge, and the test would
    // prove nothing.
    ASSERT_GT(bounds.back(), clip.Right()) << "the line is longer than its window";
    constexpr double kTouch = 1e-6;
    // Character i reaches from bound i - 1 to bound i. An edge strictly inside that span cuts it;
    // touching within kTouch is allowed.
    for (std::size_t i = 1; i < bounds.size(); ++i)
        for (const double edge : {clip.x, clip.Right()})
            EXPECT_FALSE(bounds[i - 1] + kTouch < edge && edge < bounds[i] - kTouch)
                << "character " << i << " of " << TextOf("Ticker") << " is cut at " << edge;
}

TEST_F(FestivalWheel, ARefusalOrOddsOfNothingTakeNothingAndFreeTheButtons)
{
    StartAtWheel(500);
    server.Answer({R"({"UserEnabled": 0})"});
    Tap("Button_Get");
    EXPECT_TRUE(Shows("活动尚未开启"));
    // The spin is allowed but no prize has a chance, so it must end without a charge instead of
    // picking one.
    server.Answer({R"({"UserEnabled": -1, "Probability": [0, 0, 0, 0, 0, 0, 0, 0]})"});
    EXPECT_EQ(GainsOfTap("Button_Get", kTurn), Counts{});
    // The second request shows that the refusal had freed the button again.
    EXPECT_EQ(server.TakeRequests().size(), 2);
    EXPECT_EQ(Points(), "500");
    Tap("Button_Close");
    EXPECT_FALSE(GsMgr_GetTipUI());
}

TEST_F(FestivalWheel, AsksAgainUntilItHasAPhoneNumber)
{
    StartAtWheel(500);
    SpinFor(1);
    DismissReward();
    server.TakeRequests();
    Tap("Button_Center");
    // With the field empty nothing is sent and the dialog stays. Afterwards three digits are
    // enough, as the length is not checked.
    EXPECT_TRUE(server.TakeRequests().empty());
    Tap("DialogBox/Input");
    Type("139");
    Tap("Button_Center");
    EXPECT_NE(server.TakeRequests().at(0).find(R"("AwardID":1,"PhoneNum":"139")"), std::string::npos);
    EXPECT_FALSE(Find("DialogBox") || GsMgr_GetTipUI());
}

TEST_F(FestivalWheel, IgnoresTheBackKeyWhileItTurnsAndAnExitKeepsThePrize)
{
    StartAtWheel(500);
    // Emptied first, so that the prize of 200 can be read as the total.
    Give(Diamond, 0);
    RigWheel(5);
    Tap("Button_Get");
    Press(Key::Back);
    // The points are taken when the turn begins, not when it ends.
    EXPECT_EQ(Points(), "0");
    Quit();
    Record::GetInstance().Load();
    // The wheel never came to rest, yet prize and charge are both in the save.
    EXPECT_EQ(Record::GetInstance().GetData(Diamond), 200);
    EXPECT_EQ(Record::GetInstance().GetData(HolidayScore), 0);
}

TEST_F(FestivalWheel, AnExitPaysBackASpinWhosePhoneCreditCannotBeClaimed)
{
    StartAtWheel(500);
    RigWheel(1);
    Tap("Button_Get");
    EXPECT_EQ(Points(), "0");
    Quit();
    Record::GetInstance().Load();
    // Phone credit still needs a number from the player, which cannot be given after leaving, so
    // the 500 points come back instead.
    EXPECT_EQ(Record::GetInstance().GetData(HolidayScore), 500);
}

} // namespace
} // namespace hg
