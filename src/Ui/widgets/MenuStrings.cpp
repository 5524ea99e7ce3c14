/*
 * Turns a key into the description of a caption, which the caller can build a label from. The
 * lookup is a plain search through a small table, and a key that is not in it gives nothing.
 */
#include "Ui/widgets/MenuStrings.h"

#include "Globals.h"

namespace hg {

CompLabelDesc MenuCaption(std::string text, double fontSize)
{
    return {.Context = {{.Txt = std::move(text)}}, .Wrap = 680, .fontSize = fontSize};
}

std::optional<CompLabelDesc> MenuStrings::operator[](std::string_view key) const
{
    struct Entry {
        std::string_view key;
        std::string text;
        double fontSize = 31;
    };
    // Built at each call, not static, because some texts copy g_GouMaiInfo or g_LJGMInfo: a static
    // table would keep the wording of the first lookup. An entry without a size takes 31.
    const Entry entries[] = {
        {"JiXuShouJi", "继续收集"},
        {"LiKeJieSuo", "解锁章节"},
        {"GouMai", g_GouMaiInfo},
        {"TuiChuGuanKa", "回主菜单"},
        {"ChongXinKaiShi", "重新开始"},
        {"JiXuYouXi", "继续游戏"},
        {"XuanZeGuanKa", "选择关卡"},
        {"XiaKeXingXing", "下颗星星"},
        {"XiaYiGuanKa", "下一关卡"},
        {"ChongXinTiaoZhan", "重新挑战"},
        {"LiJiLingQu", g_LJGMInfo},
        {"LiJiChongWan", "立即重玩"},
        {"ChongZhiGuanKa", "重置关卡"},
        {"LingQuJiangLi", g_GouMaiInfo + "奖励"},
        {"TiShengShiLi", "提升实力"},
        {"LiJiDaKai", "立即打开"},
        {"LiJiBuChong", "立即补充"},
        {"JiXu", " 知道了", 30},
        {"QueDing", "确定"},
        {"QuXiao", "取消"},
        {"TuiChuYouXi", "退出游戏"},
        {"LingQu", "立即" + g_GouMaiInfo},
    };
    for (const auto& entry : entries) {
        if (entry.key == key)
            return MenuCaption(entry.text, entry.fontSize);
    }
    return std::nullopt;
}

} // namespace hg
