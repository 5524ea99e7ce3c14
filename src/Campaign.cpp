/*
 * Builds the campaign's tables at compile time and answers lookups by id. WithLevels fills each
 * chapter's levels from its chapter id, and the Find functions turn ids counted from 1 into
 * pointers into the static tables. Those pointers stay valid for the whole run, so SelectLevel can
 * keep them in g_Progress. A row's place in its table is its id, so rows must stay in id order.
 */
#include "Campaign.h"

namespace hg {
namespace {

// Indexed by level id minus 1. Too few names would still compile and leave null pointers at the
// end, so a larger kLevelCount needs new names here.
constexpr std::array<const char*, kLevelCount> kLevelNames{
    "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14", "15", "16", "17", "18",
    "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "32", "33", "34", "35", "36",
    "37", "38", "39", "40", "41", "42", "43", "44", "45", "46", "47", "48", "49", "50", "51", "52", "53", "54",
};

// Chapter.Id must be set before this runs. Chapter 2 starts from id = (2 - 1) * 6 = 6 and so gets
// levels 7 to 12, named by entries 6 to 11.
constexpr ChapterEntry WithLevels(ChapterEntry chapter)
{
    int id = (chapter.Id - 1) * kLevelsPerChapter;
    for (LevelEntry& level : chapter.Levels) {
        // Replaces the whole entry, so Star returns to its default of kMaxStars.
        level = {.Id = id + 1, .Name = kLevelNames[id]};
        ++id;
    }
    return chapter;
}

// The chapters that have a title share their pictures.
constexpr ChapterEntry Titled(ChapterEntry chapter)
{
    chapter.BtnIcon = "btncl_diyizhang.png";
    chapter.ChapterBg = "Chapter_1.jpg";
    chapter.Pic = "btncl_lift1.png";
    return WithLevels(chapter);
}

template <class T>
constexpr PerMode<T> InEveryMode(T value)
{
    return {{value, value, value}};
}

// Only the repeat reward and the background differ between chapters; a change to any other value
// here reaches all nine.
constexpr ChapterInfo Info(int repeatStar, const char* background = "Level/Level_map/Bg_1.jpg")
{
    return {
        .Bg = background,
        .QuestIntro = {"保护大树，阻止Quillard捣乱！", "在限定时间内赶走Quillard！",
                       "保护大树，赶走乱扔东西的Quillard！"},
        .Star = InEveryMode(std::array{50, 50, 100}),
        .RepeatStar = InEveryMode(repeatStar),
        .FullLife = InEveryMode(50),
        .ClearBuild = InEveryMode(50),
        .AllFruit = InEveryMode(100),
    };
}

} // namespace

// FindChapter reads entry chapterId - 1 without comparing Id. OpenStarsAtLv is Id * 6 + 1, so
// chapter 2 has 13. An optional left out stays empty, which differs from zero.
constexpr std::array<ChapterEntry, kChapterCount> g_Chapters{
    Titled({.Id = 1, .BtnName = "第1季", .Name = "痛扁Quillard", .NameIcon = "btncl_catbqvd.png", .OpenStarsAtLv = 7}),
    Titled({
        .Id = 2,
        .BtnName = "第2季",
        .Name = "Quillo的反击",
        .NameIcon = "btncl_cazuwdfj.png",
        .OpenStarsAtLv = 13,
        .NeedStarsToOpen = 10,
        .UnlockPrice = "6元",
        .PlayDescp = "3种全新炮塔，7个特殊关卡！",
        .StoryDescp = "【Quillard】：上回只是热身。这片果园的蜜，我一滴也不给你们留！",
        .SuggestDescp = "（熊与飞碟的等级建议：2级以上）",
        .IntroTowers = {"LengGuang", "HuoGuo", "YuSan"},
        .IntroMonsters = {"FlyQuillard"},
    }),
    Titled({
        .Id = 3,
        .BtnName = "第3季",
        .Name = "终极武器",
        .NameIcon = "btncl_cazjwq.png",
        .OpenStarsAtLv = 19,
        .NeedStarsToOpen = 30,
        .UnlockPrice = "6元",
        .PlayDescp = "3种全新炮塔，7个特殊关卡！",
        .StoryDescp = "【Gorbek】：溪边整夜叮叮当当，他准是在造新机器。大家打起精神来！",
        .SuggestDescp = "（熊与飞碟的等级建议：3级以上）",
        .IntroTowers = {"MoneyBox", "YanHua", "PenSheQi"},
        .IntroMonsters = {"Quillard"},
    }),
    Titled({
        .Id = 4,
        .BtnName = "第4季",
        .Name = "Quillo发威",
        .NameIcon = "btncl_cazuwfw.png",
        .OpenStarsAtLv = 25,
        .NeedStarsToOpen = 45,
        .UnlockPrice = "6元",
        .PlayDescp = "1种全新炮塔，7个特殊关卡！",
        .StoryDescp = "【Quillard】：发条已经上满。等叶子落光，蜂蜜就全归我啦！",
        .SuggestDescp = "（熊与飞碟的等级建议：4级以上）",
        .IntroTowers = {"MuChui", "LengDong", "HuiXuanBiao"},
        .IntroMonsters = {"FortQuillard"},
    }),
    Titled({
        .Id = 5,
        .BtnName = "第5季",
        .Name = "Tolvenna",
        .NameIcon = "btncl_catlvn.png",
        .OpenStarsAtLv = 31,
        .NeedStarsToOpen = 60,
        .UnlockPrice = "6元",
        .PlayDescp = "1种全新炮塔，7个特殊关卡！",
        .StoryDescp = "【Gorbek】：前面的沼泽雾大路滑。跟紧我，别让他溜了！",
        .SuggestDescp = "（熊与飞碟的等级建议：5级以上）",
        .IntroTowers = {"MuChui", "LengDong", "HuiXuanBiao"},
        .IntroMonsters = {"FortQuillard"},
    }),
    WithLevels({.Id = 6}),
    WithLevels({.Id = 7}),
    WithLevels({.Id = 8}),
    WithLevels({.Id = 9}),
};

// Entry by entry the same chapters as g_Chapters. The repeat reward rises by 4 a chapter, from 40
// to 72.
constexpr std::array<ChapterInfo, kChapterCount> ChapterInfoConfig{
    Info(40), Info(44), Info(48, "Level/Chapter_1.jpg"), Info(52), Info(56), Info(60), Info(64), Info(68), Info(72),
};

// buffType also selects the saved item: Item() gives LevelBuff1 + buffType - 1, so 4 leads to
// LevelBuff4. No row sets moneyType, so the prices are in Food.
constexpr std::array<LevelBuff, 4> LevelBuffConfig{{
    {.buffType = 1,
     .name = "攻击剑",
     .des = "增加所有炮塔\n攻击力20%",
     .destip = "攻击增加",
     .icon = "chocolate_power.png",
     .money = 400},
    {.buffType = 2,
     .name = "远视镜",
     .des = "增加所有炮塔\n攻击范围",
     .destip = "视野增加",
     .icon = "chocolate_foresight.png",
     .money = 400},
    {.buffType = 3,
     .name = "熊币箱",
     .des = "初始熊币增加\n50%",
     .destip = "熊币增加",
     .icon = "chocolate_rich.png",
     .money = 400},
    {.buffType = 4,
     .name = "移动鞋",
     .des = "移动熊不再\n消耗熊币",
     .destip = "任意移动",
     .icon = "chocolate_speed.png",
     .money = 400},
}};

// constinit demands compile-time initialization, so the pointers already name chapter 1 and level
// 1 when other files' initializers run.
constinit Progress g_Progress;

int ChapterInfo::CakesForStars(EDupType mode, int bestStars, int stars) const
{
    // An equal result counts as a repeat, and so does 0 stars against a best of 0.
    if (stars <= bestStars)
        return RepeatStar[mode];
    int cakes = 0;
    // Star counts from 0, so bestStars is the index of the first unpaid star. From 1 to 3 stars
    // pays 50 + 100 = 150. More than kMaxStars makes at() throw.
    for (int star = bestStars; star < stars; ++star)
        cakes += Star[mode].at(star);
    return cakes;
}

const ChapterEntry* FindChapter(int chapterId)
{
    return chapterId >= 1 && chapterId <= kChapterCount ? &g_Chapters[chapterId - 1] : nullptr;
}

const ChapterInfo* FindChapterInfo(int chapterId)
{
    // FindChapter serves only as the range check; both tables have kChapterCount entries.
    return FindChapter(chapterId) ? &ChapterInfoConfig[chapterId - 1] : nullptr;
}

const LevelEntry* FindLevel(int levelId)
{
    if (levelId < 1 || levelId > kLevelCount)
        return nullptr;
    // Level 8 is in chapter (8 + 5) / 6 = 2 at index 7 % 6 = 1. The check above keeps the chapter
    // within 1 to 9, so FindChapter cannot give null here.
    return &FindChapter(ChapterOfLevel(levelId))->Levels[(levelId - 1) % kLevelsPerChapter];
}

bool Progress::SelectLevel(int levelId)
{
    const LevelEntry* level = FindLevel(levelId);
    if (!level)
        return false;
    // Both pointers change only after the lookup succeeded, so the level and chapter always belong
    // together. Hard and Star keep their values.
    Level = level;
    Chapter = FindChapter(ChapterOfLevel(levelId));
    return true;
}

} // namespace hg
