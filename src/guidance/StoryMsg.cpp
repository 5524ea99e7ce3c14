#include "guidance/StoryMsg.h"

#include "guidance/MarkedText.h"

namespace hg {
namespace {

constexpr double kStoryFontSize = 28;

struct StoryMsg {
    std::string_view key;
    std::string_view line;
};

// In the order of the campaign. The board has room for fourteen characters in a row. The level data names the speakers:
// 大吼 is loud and sure, 阿闪 quick and cheeky, and Quillard vain, and lonelier than he lets on.
constexpr StoryMsg StoryMsgs[] = {
    // The meadow: the raid begins.
    {"Lv1Gb1", "阿闪快醒醒！刺博士Quillard|带着虫子来抢[蜂蜜]啦！"},
    {"Lv1Hb1", "什么？那是我们过冬的口粮！|大吼哥，怎么办？"},
    {"Lv1Gb2", "别慌！在路边架起[火柴炮]，|一只也别想碰到大树！"},
    {"LengDongX1", "偷蜜鼠跑得太快了，|火柴都追不上它们！"},
    {"LengDongX2", "雪团寄来了[冷冻水晶]。|先冻住，再狠狠地揍！"},
    {"Lv3X1", "快看，果子长翅膀飞来了！|是我饿花眼了吗？"},
    {"Lv3X2", "没花！[点下来]，再[拖给炮塔]，|吃饱了才有力气打！"},
    {"Lv4X1", "哼哼，你们的足球靴，|被本博士锁进[笼子]啦！"},
    {"Lv4X2", "那是我最喜欢的鞋！|[点一下笼子]，给我砸开它！"},
    {"Lv5X1", "宝箱到手！这回兵分两路，|看你们顾得了哪一头！"},
    {"Lv5X2", "守住[路口]，夺回[宝箱]，|游侠青岚Dravost就来帮忙！"},
    {"PingGuoZhaDanX1", "蚂蚁排着队来了，|一只一只打，要打到天黑呀！"},
    {"PingGuoZhaDanX2", "那就请它们吃[苹果炸弹]！|轰！一炸一大片！"},

    // The orchard: Quillard strikes back.
    {"LengGuangX1", "果园归我了！我的[铁甲虫]|刀枪不入，火柴更不入！"},
    {"LengGuangX2", "壳再硬也挡不住光！|[冷光灯]，照穿它们一整排！"},
    {"Lv8X1", "扑棱蛾飘在半空，|水晶根本冻不住它们！"},
    {"Lv8X2", "撑开[旋风伞]甩出去，|一路上的全给它扫下来！"},
    {"Lv9X1", "好香啊……大吼哥，|打仗呢，你怎么煮上了？"},
    {"Lv9X2", "这叫[麻辣火锅]！摆在拐弯处，|谁路过就烫谁！"},
    {"RandomX1", "捡到博士的[神秘箱]，|里面叮叮当当的，是什么？"},
    {"RandomX2", "放下去才知道是哪座炮塔。|说不定能捡个大便宜！"},
    {"FortX1", "见识一下我的[发条堡垒]！|它不倒，虫子就没完没了！"},
    {"FortX2", "那就拆了它！[点击堡垒]，|所有炮塔一起开火！"},
    {"Lv12X1", "气死我了！本博士亲自上阵，|撒网、套盾，样样精通！"},
    {"Lv12X2", "点破护盾，打烂大网，|[倒计时]结束前赶走他！"},

    // The stream: what he wants the honey for.
    {"Lv13X1", "一路追到小溪边，|口袋里的熊币快见底了……"},
    {"Lv13X2", "早点摆个[存钱蜜罐]，|熊币自己就会生出来！"},
    {"Lv14X1", "博士，你又不爱吃甜的，|抢那么多蜂蜜干什么？"},
    {"Lv14X2", "我的[终极武器]就缺蜂蜜当油！|……糟糕，说漏嘴了。"},
    {"Lv14X3", "都听见了吧？|他今天亲自来搬，拦住他！"},
    {"Lv15X1", "我的手下一群接着一群，|你们的炮忙得过来吗？"},
    {"Lv15X2", "[烟花架]一放一大片，|就当提前欢送你啦！"},
    {"Lv16X1", "大蜗牛的皮也太厚了，|打了半天，它还在散步！"},
    {"Lv16X2", "上[喷射器]！火苗不停地烧，|看它还散不散步！"},
    {"Lv17X1", "那不是爷爷住过的[熊洞]吗？|还在往外冒熊币呢！"},
    {"Lv17X2", "留着细水长流，拆了能救急。|你长大了，自己拿主意！"},
    {"Lv18X1", "终极武器，点火！|咦，怎么光冒烟不喷火？"},
    {"Lv18X2", "因为你一滴蜜也没抢到呀！|趁现在，[抓紧时间]揍他！"},

    // The autumn wood: what he really wants.
    {"Lv19X1", "虫子靠不住，还是发条好。|[铁皮兵]，齐步走！"},
    {"Lv19X2", "铁皮脑袋最怕[大木锤]，|一锤下去，眼冒金星！"},
    {"Lv20X1", "发条鸭一眨眼就冲过去了，|比我还快，这可不行！"},
    {"Lv20X2", "试试青岚削的[回旋镖]，|去时一下，回来再一下！"},
    {"Lv21X1", "你们年年都开[蜂蜜宴]，|从来就没请过我！"},
    {"Lv21X2", "请过呀！可是每一张请帖，|都扎在你背后的刺上了……"},
    {"Lv21X3", "胡、胡说！我才不信！|[蘑菇怪]，给大伙儿疗伤，上！"},
    {"Lv22X1", "背上还真有七张请帖……|不管了！有本事[山顶]见！"},
    {"Lv22X2", "那就一路打到山顶，|把[第八张请帖]亲手交给他！"},
};

} // namespace

std::optional<std::vector<CompLabelRun>> FindStoryMsg(std::string_view key)
{
    for (const StoryMsg& message : StoryMsgs)
        if (message.key == key)
            return MarkedText(message.line, kStoryFontSize);
    return std::nullopt;
}

} // namespace hg
