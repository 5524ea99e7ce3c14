/*
 * Prepares a level for play in steps that the core triggers one after another.
 * GameScene_BeforeInit first wipes the previous battle's globals and then copies hero, weapon and
 * honey from the save into the scene. Buildings then fill the table of random towers, which that
 * wipe would empty if it came later. GameScene_OnInit finishes with background size, home, touch
 * input, build lists, food count and level buffs, and reports the start. Shared results go to the
 * globals of BattleState.h, where the battle's other rules read them.
 */
#include "battle/BattleSetup.h"

#include "Campaign.h"
#include "Globals.h"
#include "LangBridge.h"
#include "Record.h"
#include "Ui/front/Progression.h"
#include "battle/BattleState.h"
#include "battle/BattleTouch.h"
#include "battle/Cheat.h"
#include "battle/Clouds.h"
#include "battle/GameInterface.h"
#include "battle/HitTests.h"
#include "battle/Quest.h"
#include "battle/Stat.h"
#include "core/Core.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <algorithm>

namespace hg {
namespace {

constexpr Size kBackgroundSize{640, 1136};
constexpr double kLeastMoneyBonus = 200;
constexpr double kMoneyBonusShare = 0.5;
// Multiplies each honey chance; at 1 the table's chances count as written.
constexpr double g_HoneyDropRate = 1;

// Reads "type,level,weight#type,level,weight".
RandomTowerRates ReadRandomTowers(const std::string& list)
{
    // "a,1,3#b,1,5" gives rates 3 and 5 and a total of 8. The middle field must be present but is
    // not used. A bad entry is skipped and adds nothing to the total.
    RandomTowerRates rates;
    for (const auto& entry : Util::SplitString(list, "#")) {
        const auto fields = Util::SplitString(entry, ",");
        if (fields.size() != 3)
            continue;
        const auto weight = Util::ToNumber(fields[2]);
        if (!weight) {
            Log::Info("The random tower \"{}\" has a weight that is no number", entry);
            continue;
        }
        rates.Towers.push_back({fields[0], Util::ToInt(*weight)});
        rates.Total += rates.Towers.back().Rate;
    }
    return rates;
}

std::string PickHoneyMonster(const std::string& list, bool certain)
{
    // One draw serves the whole list, so the chances add up: with "a,0.2#b,0.3", a draw of 0.1
    // picks a, 0.4 picks b and 0.7 picks nobody.
    const double draw = Random::Real();
    double sum = 0;
    for (const auto& entry : Util::SplitString(list, "#")) {
        const auto fields = Util::SplitString(entry, ",");
        if (fields.size() < 2)
            continue;
        const auto chance = Util::ToNumber(fields[1]);
        if (!chance) {
            Log::Info("The honey monster \"{}\" has a chance that is no number", entry);
            continue;
        }
        sum += *chance * g_HoneyDropRate;
        // When the pick is certain, the first entry with a readable chance wins, whatever that
        // chance is.
        if (certain || draw <= sum)
            return fields[0];
    }
    // An empty name stands for no honey monster.
    return {};
}

void FitBackground(GameScene& scene)
{
    // Width and height scale separately, so the picture is stretched, not cropped: a view of 1280
    // by 1136 gives scales 2 and 1.
    if (const auto background = scene.GetRootNode()->Child(EMapTag::Bg))
        background->SetScale({g_vSize.width / kBackgroundSize.width, g_vSize.height / kBackgroundSize.height});
}

void ListenToPlayer(GameScene& scene)
{
    // Takes the touch even if GameScene_OnTouchBegan found no use for it. Such a touch leaves
    // g_CurTouch empty, and its end then triggers no gesture.
    const auto began = [](const Touch& touch) {
        GameScene_OnTouchBegan(touch);
        return Claim::Take;
    };
    scene.GetTmxLayer()->Listen(
        {.began = began, .moved = GameScene_OnTouchMove, .ended = GameScene_OnTouchEnd, .cancelled = [](const Touch&) {
             GameScene_OnTouchCancel();
         }});
    if (IsDebug())
        scene.GetTmxLayer()->OnKey(CheatOnKey);
}

BuildLists ReadBuildLists(const ConfigNode& level)
{
    BuildLists lists{.Towers = level.GetStrings("Towers"), .HideTowers = level.GetStrings("HideTowers")};
    // The chosen hero goes in front of the level's own towers; without one the level's list stays
    // as it is.
    if (const auto hero = Record::GetInstance().GetUseTower(); !hero.empty())
        lists.Towers.insert(lists.Towers.begin(), hero);
    return lists;
}

HomeConfig ReadHomeConfig(const ConfigNode& level)
{
    auto name = level.GetChildByName("Home").GetString("Name");
    if (name.empty())
        name = "HomeTree";
    const auto home = Building::GetHomeConfig().GetChildByName(name);
    if (!home)
        Log::Info("The home \"{}\" is unknown, so it has no bite sound", name);
    return {.BitedSnd = home.GetString("BitedSnd")};
}

void SetUpHome(GameScene& scene)
{
    const int life = Record::GetInstance().getTree().life;
    // The home starts with full life, taken from the same saved value that IsHomeUnhurt compares
    // with.
    scene.SetLife(life, life);
    GameInterface::UpdateHomeLife();
    g_CurHomeConfig = ReadHomeConfig(scene.GetLevelData());
    // A boss level hides both models but keeps the objects, since other code still asks for the
    // home's position.
    if (scene.GetLevelType() == ELevelType::Boss) {
        scene.GetHome()->GetModel()->SetVisible(false);
        scene.GetBorn()->GetModel()->SetVisible(false);
    }
    AddHomeCloud(scene);
}

// The other three buffs act on the towers.
void ApplyLevelBuffs(GameScene& scene)
{
    // Buff types count from 1 and the picked flags from 0, hence the subtraction. A restart spends
    // no item, yet the money below is still granted if that buff is picked.
    for (const auto& buff : LevelBuffConfig)
        if (!g_Restart && g_selectLevelBuf.at(buff.buffType - 1))
            Record::GetInstance().DelData(buff.Item(), 1);
    if (IsLevelBuffPicked(ELevelBuff::Money)) {
        const double money = scene.GetMoney();
        // Adds half the money, rounded down, but at least 200: 300 becomes 500, and 1001 becomes
        // 1501.
        scene.SetMoney(money + std::max(kLeastMoneyBonus, std::trunc(money * kMoneyBonusShare)));
    }
}

} // namespace

void GameScene_BeforeInit(GameScene& scene)
{
    ResetBattleState();
    // The same reset runs again when the scene exits, so the battle's globals and timers do not
    // linger after it.
    scene.OnExit(ResetBattleState);
    // Quest needs its own call because ResetBattleState initialises Stat but not Quest.
    Quest::GetInstance().Init();

    auto& record = Record::GetInstance();
    const auto hero = record.GetUseTower();
    const auto weapon = record.GetUseEquip();
    scene.SetUseTower(hero);
    scene.SetUseTowerLevel(record.GetSkillLvl(hero));
    scene.SetUseEquip(weapon.type);
    scene.SetUseEquipLevel(weapon.level);
    scene.SetHoney(record.GetData(ESaveNumType::Honey));
    // Must follow ResetBattleState, which calls Stat's Init.
    Stat::GetInstance().m_FightInfo = {.m_AnimalType = hero,
                                       .m_AnimalLevel = record.GetSkillLvl(hero),
                                       .m_EquipType = weapon.type,
                                       .m_EquipLevel = weapon.level};
}

void GameScene_OnInitBuilding(Building& building)
{
    const auto rates = ReadRandomTowers(building.GetExtraPropertyString("RandomTower"));
    if (rates.Total <= 0)
        return;
    // The rates are stored under each tile that the building covers, so a building over four tiles
    // makes four entries. A later building on the same tile replaces the entry.
    for (const Vec2 centre : CoveredTileCentres(building))
        g_RandomTowerRates[RandomTowerKey(centre)] = rates;
}

void GameScene_AddLevelBg()
{
    auto* scene = GsMgr::GetGameScene();
    if (!scene)
        return;
    const auto background = Sprite::Create(GameScene_GetChapterBgPath(g_Progress.Chapter->Id));
    // If the picture cannot be loaded, no node is added. EMapTag::Bg serves as both depth and tag,
    // and FitBackground finds the node by that tag.
    if (background->GetPicture())
        scene->GetRootNode()->AddAt(background, scene->GetSizePix().Center(), EMapTag::Bg, EMapTag::Bg);
}

void GameScene_OnInit(GameScene& scene)
{
    FitBackground(scene);
    SetUpHome(scene);
    ListenToPlayer(scene);
    g_BuildTowers = ReadBuildLists(scene.GetLevelData());
    // Counted once here, as the fixed total for the rest of the battle.
    g_AllFoodNum = GameScene_GetAllFoodCount();
    ApplyLevelBuffs(scene);
    LangBridge_LevelInfo(ELevelReport::Started, scene.GetLevel());
}

void GameScene_DropHoneyMonster(const std::string& list, const std::string& onceKey)
{
    auto* scene = GsMgr::GetGameScene();
    if (!scene)
        return;
    auto& record = Record::GetInstance();
    // The key is recorded when the monster is drawn, not when it is defeated, so a second try at
    // the level goes by chance. An empty key goes by chance from the start.
    const bool first = !onceKey.empty() && !record.HasDropRecord(onceKey);
    if (first)
        record.AddDropRecord(onceKey);
    scene->SetHoneyMonsterType(PickHoneyMonster(list, first));
}

std::string GameScene_GetChapterBgPath(int chapterId)
{
    if (const auto* scene = GsMgr::GetGameScene())
        if (auto own = scene->GetLevelData().GetString("Bg"); !own.empty())
            return own;
    const auto* chapter = FindChapterInfo(chapterId);
    // Bg is a C string, and the dereference tests it for being empty. An unknown chapter gets the
    // default picture too.
    return chapter && *chapter->Bg ? chapter->Bg : "Level/Chapter_1.jpg";
}

} // namespace hg
