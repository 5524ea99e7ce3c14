// The statistics panel: eight counts of what the player has done and holds.
#include "Campaign.h"
#include "GameSceneMgr.h"
#include "HeroConfig.h"
#include "Record.h"
#include "Ui/front/SystemMenu.h"
#include "engine/Engine.h"
#include "util/Widgets.h"

#include <algorithm>

namespace hg {
namespace {

constexpr EDupType kModes[]{EDupType::Normal, EDupType::Hard};
constexpr int kModeCount = std::size(kModes);

struct Statistic {
    const char* picture;
    double scale;
    const char* label;
    // Owns its text, unlike the other fields, because the value is put together at run time and
    // they are literals.
    std::string value;
};

std::string OutOf(int64_t count, int total)
{
    return fmt::format("{} / {}", count, total);
}

// Takes the test as a pointer to a member of Record, so one loop serves all three marks. Each mode
// counts separately: a level marked in both adds 2, which is why the total is the number of levels
// times the modes.
std::string LevelsWith(bool (Record::*hasMark)(EDupType, int, int) const)
{
    int count = 0;
    for (const EDupType mode : kModes)
        for (int levelId = 1; levelId <= kLevelCount; ++levelId)
            count += (Record::GetInstance().*hasMark)(mode, ChapterOfLevel(levelId), levelId) ? 1 : 0;
    return OutOf(count, kModeCount * kLevelCount);
}

std::vector<Statistic> LevelStatistics(const Record& record)
{
    // The stars of both modes are added up, and the total for one mode is multiplied by the modes
    // to match.
    const int stars = record.GetCurStars(EDupType::Normal) + record.GetCurStars(EDupType::Hard);
    return {{"Star_Small.png", 0.8, "获得星星总数:", OutOf(stars, kModeCount * record.GetTotalStars())},
            {"btncl_guanqia3.png", 1, "满血打通关卡:", LevelsWith(&Record::IsFullLife)},
            {"btncl_guanqia2.png", 1, "障碍物全清关卡:", LevelsWith(&Record::IsClearBuild)},
            {"btncl_guanqia1.png", 1, "食物全部拾取关卡:", LevelsWith(&Record::IsEatAllFruit)}};
}

std::vector<Statistic> ResourceStatistics(const Record& record)
{
    const auto heroes =
        std::ranges::count_if(HeroConfig, [&](const HeroRow& hero) { return record.IsBuyHero(hero.towerType); });
    // Adds up the stock of the four kinds of level buff into one number, in the 64 bits that the
    // record's counts use.
    int64_t buffs = 0;
    for (const LevelBuff& buff : LevelBuffConfig)
        buffs += record.GetData(buff.Item());
    return {{"btncl_guanqia4.png", 1, "拥有伙伴:", OutOf(heroes, kHeroCount)},
            {"popup1_pfengmi.png", 0.45, "剩余蜂蜜:", std::to_string(record.GetData(ESaveNumType::Honey))},
            {"popup1_preborn.png", 0.45, "剩余复活心:", std::to_string(record.GetData(ESaveNumType::Relive))},
            {"chocolate_speed.png", 0.6, "剩余魔法道具:", std::to_string(buffs)}};
}

NodePtr CreateUI(const Statistic& statistic)
{
    auto row = Layout::Load("ui/parts/Statistics_Row.json");
    row->Get("Picture")->Add(KitSprite(statistic.picture))->SetScale(statistic.scale);
    SetText(row, "Label", statistic.label);
    SetText(row, "Value", statistic.value);
    return row;
}

void AddBlock(Node& board, double top, const std::vector<Statistic>& statistics)
{
    constexpr double kPitch = 58;
    // Rows go down from the given top by 58 each: a block of four that starts at 212 has its rows
    // at 212, 154, 96 and 38.
    for (int row = 0; const Statistic& statistic : statistics)
        board.AddAt(CreateUI(statistic), board.Center() + Vec2{0, top - kPitch * row++});
}

} // namespace

void OpenStatisticsUI()
{
    const auto panel = Layout::Load("ui/Statistics.json");
    OnTap(panel, "Button_Close", GsMgr_CloseTipUI);
    // Both blocks are placed from the middle of the same board. The first ends at 38 and the
    // second starts at -65, which leaves a gap between them; a fifth row in the first would stand
    // at -20 and close most of it. The values are read once here, so an open panel does not follow
    // later changes.
    AddBlock(*panel->Get("Image_Bg2"), 212, LevelStatistics(Record::GetInstance()));
    AddBlock(*panel->Get("Image_Bg2"), -65, ResourceStatistics(Record::GetInstance()));
    GsMgr_CreateTipUI(panel, {.entrance = TipUIConfig::achievemenUI});
}

} // namespace hg
