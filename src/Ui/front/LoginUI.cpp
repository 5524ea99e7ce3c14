/*
 * Builds the title screen and prepares what the game needs before play. LoginUI::Create loads the
 * save record, applies the channel's settings to the shared hero and gift tables, and only then
 * builds the layout. The tap on the screen leads through Enter to the main menu, or to the level
 * map for a new player. On the first start, PlayIntro sends the pictures from outside to the
 * places the layout gives them.
 */
#include "Ui/front/LoginUI.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "HeroConfig.h"
#include "LangBridge.h"
#include "Record.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/front/LoginUIConfig.h"
#include "Ui/front/Progression.h"
#include "Ui/shop/ShopConfig.h"
#include "Util.h"
#include "engine/Layout.h"

namespace hg {
namespace {

constexpr int kTitleTag = 10003;

// Places are measured from the middle of the screen.
struct Entrance {
    // A picture starts at `from`, waits `delay`, flies for `seconds`, then swings by `sway` and
    // back for good. cake_4 waits 0.3 and arrives after 0.8 seconds.
    const char* widget;
    Vec2 from;
    double delay;
    double seconds;
    Vec2 sway;
    double swaySeconds;
};
constexpr Entrance kEntrances[]{
    {"cake_1", {-400, -600}, 0.1, 0.5, {-5, 5}, 1}, {"cake_2", {400, -400}, 0, 0.5, {-5, -5}, 1},
    {"cake_3", {420, -600}, 0.2, 0.5, {-5, 0}, 1},  {"cake_4", {-400, -600}, 0.3, 0.5, {0, 5}, 1},
    {"bird", {400, 406}, 1, 1, {0, 10}, 0.5},
};

void FlyIn(Node& widget, Vec2 from, double delay, double seconds, Ease ease, Action idle)
{
    // Read before the widget is moved, since the layout's place is where the flight must end.
    const Vec2 place = widget.Position();
    // The idle action comes last because it is an endless loop; nothing after it would run.
    widget.SetPosition(from).Run(Sequence(Delay(delay), MoveTo(seconds, place, ease), std::move(idle)));
}

void PlayIntro(const Node& center)
{
    FlyIn(*center.Get("logo"), {0, 1000}, 1, 2, Ease::ElasticOut,
          Loop(Delay(0.5), RotateBy(0.2, 10, Ease::SineOut), RotateBy(3, -10, Ease::ElasticOut)));
    for (const Entrance& entrance : kEntrances)
        FlyIn(*center.Get(entrance.widget), entrance.from, entrance.delay, entrance.seconds, Ease::SineOut,
              Loop(MoveBy(entrance.swaySeconds, entrance.sway), MoveBy(entrance.swaySeconds, -entrance.sway)));
    const auto button = center.Get("Button_Login");
    ScaleAnim(button, button, 1);
}

void SetUpChannel(const LoginConfig& channel)
{
    if (channel.hostDecidesSound)
        LangBridge_SetSoundOpt();
    if (channel.luxuryPrice) {
        // The last entry of the hero table and kSupremePack get the same price, so a change in the
        // order of heroes would reprice another one.
        HeroConfig.back().buyRMB = channel.luxuryPrice;
        ShopGiftConfig(kSupremePack).moneyValue = *channel.luxuryPrice;
    }
    if (channel.bargainPacket)
        ShopGiftConfig().push_back(Gift01Config());
}

void ShowChannelExtras(Node& center, const LoginConfig& channel)
{
    if (channel.moreGames) {
        const auto button =
            MakeButton({.name = "Button_MoreGame", .picture = "btn_moregame.png", .onTap = LangBridge_MoreGame});
        // Children of `center` are placed from the middle of the screen, so half the screen's size
        // is its top right corner. The anchor {1, 1} keeps the button inside: on 1280 by 720 its
        // corner lies at {640, 360}.
        center.AddAt(button, g_vSize.Center(), 1000)->SetAnchor({1, 1});
    }
    // GetLoginConfig fills g_LoginName, so it has to run before this.
    if (!g_LoginName.empty()) {
        const auto logo = center.Get("logo");
        logo->AddAt(CompLabel::CreateStrokeFont(g_LoginName, 65, {254, 244, 94}, true, 4, {150, 82, 1}),
                    {logo->Center().x, 0}, 1002);
    }
}

// Until the welcome lesson is finished, the player skips the menu and lands on the level map,
// where Greet starts that lesson.
void Enter()
{
    Record& record = Record::GetInstance();
    record.setClickOutPass(true);
    if (record.TutorialHasFinished(kWelcomeLesson, true))
        GsMgr_RunScene(ChooseLevelUI::Create());
    else
        ChooseLevelUI::CreateLevel();
}

void LoadRecord()
{
    Record& record = Record::GetInstance();
    record.Init();
    record.Load();
    // The last run ended in the middle of a battle.
    if (record.GetDelTiliFlag())
        record.DelTili(1);
}

} // namespace

NodePtr LoginUI::Create(bool first)
{
    LoadRecord();
    const LoginConfig& channel = GetLoginConfig();
    SetUpChannel(channel);

    auto root = Layout::Load("scene/loginScene.json");
    // Null tells the caller that the layout has no such widget. The record and the channel's
    // settings have been applied by then.
    const auto center = Util::GetSceneWidget(root, kTitleTag, "Center");
    if (!center)
        return nullptr;
    Util_SetAllPercentPos(center);

    const auto button = OnTap(center, "Button_Login", [] {
        Util_PlaySoundEffect("anniu.wav"); // it is a bare panel, which does not click by itself
        Enter();
    });
    Anim_Flash(button->AddAt(Sprite::Create("res/ui/ImgBg/txt_taptoenter.png"), CenterPos(button, 0, -350), 100), 1.1,
               1, 30);
    ShowChannelExtras(*center, channel);
    if (first)
        PlayIntro(*center);
    Util_RegBackAction(root, BeforeOpenQuitAlert);
    Util_PlayMusic(g_BgMusic);
    return root;
}

} // namespace hg
