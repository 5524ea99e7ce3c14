/*
 * Supplies the daily tasks and the achievement rows that the progress rules search. The daily
 * tasks are a constant table; the achievements are put together on first use from a handwritten
 * list, one row for the first level, and two rows for each chapter in each mode, then sorted by
 * key. Both tables stay unchanged in memory until the program ends, so other code may hold
 * pointers to their rows.
 */
#include "guidance/AchievementConfig.h"

#include "Campaign.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace hg {
namespace {

using enum EAchievementTable;
using enum ESaveNumType;

// Rows that share the second number are the same task in two sizes, and Achievement_RandomDay
// takes at most one of them for a day. The numbers are compared for equality and nothing else, so
// gaps do no harm, but a new kind of task needs a number of its own. There must be at least as
// many different numbers as tasks in a day, or the day gets fewer.
constexpr DayTaskRow day[] = {
    {"day_1", 1, "消灭%d个怪物", "res/ui/UiKit/icontask_monster1.png", 1000, 100},
    {"day_2", 1, "消灭%d个怪物", "res/ui/UiKit/icontask_monster1.png", 1500, 150},
    {"day_3", 2, "拾取%d个食物", "res/ui/UiKit/icontask_food.png", 20, 100},
    {"day_4", 2, "拾取%d个食物", "res/ui/UiKit/icontask_food.png", 30, 150},
    {"day_5", 3, "建造%d个炮塔", "res/ui/UiKit/icontask_tower.png", 50, 100},
    {"day_6", 3, "建造%d个炮塔", "res/ui/UiKit/icontask_tower.png", 75, 150},
    {"day_7", 4, "升级%d次炮塔", "res/ui/UiKit/icontask_tower.png", 100, 100},
    {"day_8", 4, "升级%d次炮塔", "res/ui/UiKit/icontask_tower.png", 150, 150},
    {"day_9", 5, "出售%d次炮塔", "res/ui/UiKit/icontask_tower.png", 20, 100},
    {"day_10", 5, "出售%d次炮塔", "res/ui/UiKit/icontask_tower.png", 30, 150},
    {"day_11", 6, "赶走%d次Quillard", "res/ui/UiKit/icontask_boss.png", 5, 100},
    {"day_12", 6, "赶走%d次Quillard", "res/ui/UiKit/icontask_boss.png", 8, 150},
    {"day_13", 7, "满血通关%d次", "res/ui/UiKit/icontask_hp.png", 3, 100},
    {"day_14", 7, "满血通关%d次", "res/ui/UiKit/icontask_hp.png", 5, 150},
    {"day_15", 9, "使用%d个魔法道具", "res/ui/UiKit/icontask_chocolate.png", 2, 200},
    {"day_16", 9, "使用%d个魔法道具", "res/ui/UiKit/icontask_chocolate.png", 4, 400},
    {"day_17", 10, "释放%d次技能", "res/ui/UiKit/icontask_skill.png", 1, 200},
    {"day_18", 10, "释放%d次技能", "res/ui/UiKit/icontask_skill.png", 2, 400},
    {"day_19", 11, "拾取所有食物通关%d次", "res/ui/UiKit/icontask_food.png", 3, 100},
    {"day_20", 11, "拾取所有食物通关%d次", "res/ui/UiKit/icontask_food.png", 5, 150},
};

// The screen breaks a description after seven characters, so each is worded to break well there.
// clang-format off
std::vector<AchievementRow> CountingRows()
{
    // The key is what the Record files progress under, so a renamed row starts again from nothing.
    // Some keys, such as "battle_04", "food_06" and "food_07", are also written out in the update
    // functions, where a key that is not found is skipped without a word. In the gourmet,
    // towerkill and money rows, the value after the target is the subject that an event must
    // match: a tower type, kAnyHero or a kind of goods. Rows with {} there are advanced by key.
    // The last two values are the reward's amount and kind, so Food can be what a row counts or
    // what it pays.
    return {
        {food,      "food_01",      "炮塔们累计吃掉%d个食物",     "ui/UiKit/food_orange.png",        10,    {},              100, Food},
        {food,      "food_02",      "炮塔们累计吃掉%d个食物",     "ui/UiKit/food_icecream.png",      100,   {},              400, Food},
        {food,      "food_03",      "炮塔们累计吃掉%d个食物",     "ui/UiKit/food_meat.png",          400,   {},              50,  Diamond},
        {food,      "food_04",      "吃光所有食物并通关%d次",     "ui/UiKit/icontask_food.png",      5,     {},              300, Food},
        {food,      "food_05",      "吃光所有食物并通关%d次",     "ui/UiKit/icontask_food.png",      30,    {},              50,  Diamond},
        {food,      "food_06",      "让一座炮塔吃下10个食物",     "ui/UiKit/achieve_feast.png",      1,     {},              30,  Diamond},
        {food,      "food_07",      "累计从天上点落%d个飞行水果", "ui/UiKit/achieve_flyfruit.png",   30,    {},              400, Food},
        {gourmet,   "gourmet_01",   "熊英雄累计吃掉%d个食物",     "ui/Icon/Bear1.png",               40,    kAnyHero,        20,  Diamond},
        {gourmet,   "gourmet_02",   "火柴炮累计吃掉%d个食物",     "ui/Icon/HuoChai.png",             20,    "HuoChai",       200, Food},
        {gourmet,   "gourmet_03",   "冷冻水晶共吃掉%d个食物",     "ui/Icon/LengDong.png",            15,    "LengDong",      200, Food},
        {gourmet,   "gourmet_04",   "苹果炸弹共吃掉%d个食物",     "ui/Icon/PingGuoZhaDan.png",       20,    "PingGuoZhaDan", 300, Food},
        {gourmet,   "gourmet_05",   "麻辣火锅共涮掉%d个食物",     "ui/Icon/HuoGuo.png",              20,    "HuoGuo",        300, Food},
        {gourmet,   "gourmet_06",   "存钱蜜罐共吞下%d个食物",     "ui/Icon/MoneyBox.png",            10,    "MoneyBox",      300, Food},

        {battle,    "battle_01",    "建造%d个炮塔",               "ui/UiKit/icontask_tower.png",     20,    {},              100, Food},
        {battle,    "battle_02",    "建造%d个炮塔",               "ui/UiKit/icontask_tower.png",     200,   {},              400, Food},
        {battle,    "battle_03",    "建造%d个炮塔",               "ui/UiKit/icontask_tower.png",     1000,  {},              50,  Diamond},
        {battle,    "battle_04",    "一场战斗中释放%d次技能",     "ui/UiKit/icontask_skill.png",     3,     {},              20,  Diamond},
        {battle,    "battle_05",    "清除%d个障碍",               "Building/Stump.png",              30,    {},              200, Food},
        {battle,    "battle_06",    "清除%d个障碍",               "Building/Boulder.png",            400,   {},              50,  Diamond},
        {battle,    "battle_07",    "大树仅剩最后的1点生命时获胜", "ui/UiKit/icontask_hp.png",       1,     {},              20,  Diamond},
        {towerkill, "towerkill_01", "熊英雄累计消灭%d个怪物",     "ui/Icon/Bear1.png",               1000,  kAnyHero,        30,  Diamond},
        {towerkill, "towerkill_02", "火柴炮累计消灭%d个怪物",     "ui/Icon/HuoChai.png",             300,   "HuoChai",       200, Food},
        {towerkill, "towerkill_03", "冷冻水晶共消灭%d个怪物",     "ui/Icon/LengDong.png",            100,   "LengDong",      200, Food},
        {towerkill, "towerkill_04", "足球靴累计踢飞%d个怪物",     "ui/Icon/ZuQiu.png",               500,   "ZuQiu",         300, Food},
        {towerkill, "towerkill_05", "苹果炸弹共炸飞%d个怪物",     "ui/Icon/PingGuoZhaDan.png",       500,   "PingGuoZhaDan", 300, Food},
        {towerkill, "towerkill_06", "冷光灯累计消灭%d个怪物",     "ui/Icon/LengGuang.png",           500,   "LengGuang",     300, Food},
        {towerkill, "towerkill_07", "旋风伞累计扫倒%d个怪物",     "ui/Icon/YuSan.png",               500,   "YuSan",         300, Food},
        {towerkill, "towerkill_08", "麻辣火锅共烫跑%d个怪物",     "ui/Icon/HuoGuo.png",              500,   "HuoGuo",        300, Food},
        {towerkill, "towerkill_09", "烟花架累计消灭%d个怪物",     "ui/Icon/YanHua.png",              500,   "YanHua",        400, Food},
        {towerkill, "towerkill_10", "喷射器累计消灭%d个怪物",     "ui/Icon/PenSheQi.png",            500,   "PenSheQi",      400, Food},
        {towerkill, "towerkill_11", "大木锤累计敲扁%d个怪物",     "ui/Icon/MuChui.png",              300,   "MuChui",        400, Food},
        {towerkill, "towerkill_12", "回旋镖累计打倒%d个怪物",     "ui/Icon/HuiXuanBiao.png",         500,   "HuiXuanBiao",   400, Food},

        {collect,   "collect_01",   "迎来一位新伙伴",             "ui/Icon/Bear2.png",               1,     {},              500, Food},
        {collect,   "collect_02",   "集齐%d位熊英雄",             "ui/Icon/Bear3.png",               4,     {},              100, Diamond},
        {collect,   "collect_03",   "一位熊英雄满级",             "ui/Icon/Bear1.png",               1,     {},              50,  Diamond},
        {collect,   "collect_04",   "%d位熊英雄满级",             "ui/Icon/Bear4.png",               4,     {},              200, Diamond},
        {collect,   "collect_05",   "大树升到%d级",               "ui/UiKit/achieve_tree.png",       5,     {},              30,  Diamond},
        {collect,   "collect_06",   "完成%d个成就",               "ui/UiKit/icon_achievement.png",   5,     {},              10,  Diamond},
        {collect,   "collect_07",   "完成%d个成就",               "ui/UiKit/icon_achievement.png",   25,    {},              40,  Diamond},
        {collect,   "collect_08",   "完成%d个成就",               "ui/UiKit/icon_achievement.png",   60,    {},              100, Diamond},
        {money,     "money_01",     "小熊蛋糕总收获达到%d个",     "ui/UiKit/shop_xbsmall.png",       5000,  Food,            10,  Diamond},
        {money,     "money_02",     "小熊蛋糕总收获达到%d个",     "ui/UiKit/shop_xblarge.png",       40000, Food,            50,  Diamond},
        {money,     "money_03",     "累计获得的钻石达到%d颗",     "ui/UiKit/shop_diamondsmall.png",  100,   Diamond,         300, Food},
        {money,     "money_04",     "累计获得的钻石达到%d颗",     "ui/UiKit/shop_diamondlarge.png",  1000,  Diamond,         1500, Food},
        {money,     "money_05",     "累计获得的蜂蜜达到%d罐",     "ui/UiKit/popup1_pfengmi.png",     20,    Honey,           400, Food},
        {money,     "money_06",     "魔法道具总收获达到%d个",     "ui/UiKit/icontask_chocolate.png", 15,    LevelBuff1,      400, Food},
    };
}
// clang-format on

struct ModeRewards {
    // Its numeric value becomes part of the keys, so renumbering the enum would cut players off
    // from their stored progress.
    EDupType mode;
    const char* name;
    const char* flag;
    const char* stars;
    // Multiplied by the chapter's number: chapter 3 pays 300 in normal mode and 450 in hard.
    int cakesPerChapter;
    // The same for every chapter.
    int diamonds;
};

// Each entry adds two rows for every chapter.
constexpr ModeRewards kModes[] = {
    {EDupType::Normal, "普通", "ui/UiKit/achieve_flag.png", "ui/UiKit/achieve_stars.png", 100, 10},
    {EDupType::Hard, "困难", "ui/UiKit/achieve_flag_hard.png", "ui/UiKit/achieve_stars_hard.png", 150, 20},
};

// One row for winning the chapter's last level, and one for all its stars.
void AddChapterRows(std::vector<AchievementRow>& rows, int chapter, const ModeRewards& mode)
{
    // Levels are numbered straight through the chapters: with 10 to a chapter, chapter 2 would end
    // at level 20.
    const int last = chapter * kLevelsPerChapter;
    const int number = static_cast<int>(mode.mode);
    // The level's number is both the end of the key and param1, which CompleteRowsFor compares
    // with the level just won. Padding to two digits keeps the rows in level order when they are
    // sorted as text, "09" before "10"; a number of three digits would break that, as "100" sorts
    // before "20".
    rows.push_back({level, fmt::format("level_{}_{:02}", number, last),
                    fmt::format("在{}模式闯过第{}关", mode.name, last), mode.flag, last, mode.mode,
                    mode.cakesPerChapter * chapter, Food});
    // Here param1 is the chapter, not a level, to match what Achievement_UpdateStar passes on. The
    // description takes its star count from the same constant that the function tests, so the two
    // cannot drift apart.
    rows.push_back({star, fmt::format("star_{}_{:02}", number, chapter),
                    fmt::format("{}模式第{}季集满{}颗星", mode.name, chapter, kStarsOfAChapter), mode.stars, chapter,
                    mode.mode, mode.diamonds, Diamond});
}

std::vector<AchievementRow> AllRows()
{
    auto rows = CountingRows();
    // Stands outside the loop because level 1 ends no chapter. Its key is written by hand in the
    // form of the generated ones and must not equal any of them, since a search by key stops at
    // the first match.
    rows.push_back(
        {level, "level_1_01", "第一次守住大树", "ui/UiKit/achieve_tree.png", 1, EDupType::Normal, 100, Food});
    for (const ModeRewards& mode : kModes)
        for (int chapter = 1; chapter <= kChapterCount; ++chapter)
            AddChapterRows(rows, chapter, mode);
    // Sorts by the key's text, which groups the tables by their prefix: battle, collect, food,
    // gourmet, level, money, star, towerkill. Whoever walks through Rows gets this order, whatever
    // the order of the lists above. The search by key does not depend on it.
    std::ranges::sort(rows, {}, &AchievementRow::key);
    return rows;
}

// Looks through the rows one by one and gives null when none has the key. The pointer leads into
// the table behind the span, not to a copy, so it is good for as long as that table is.
template <class Row>
const Row* FindByKey(std::span<const Row> rows, std::string_view key)
{
    const auto found = std::ranges::find(rows, key, &Row::key);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

std::span<const DayTaskRow> Achievement::DayTasks()
{
    return day;
}

std::span<const AchievementRow> Achievement::Rows()
{
    // Built once, at the first call, and constant from then on. A vector made anew for each call
    // would leave the returned span, and the pointers from FindAchievement, dangling.
    static const std::vector<AchievementRow> rows = AllRows();
    return rows;
}

const DayTaskRow* FindDayTask(std::string_view key)
{
    return FindByKey(Achievement::DayTasks(), key);
}

const AchievementRow* FindAchievement(std::string_view key)
{
    return FindByKey(Achievement::Rows(), key);
}

} // namespace hg
