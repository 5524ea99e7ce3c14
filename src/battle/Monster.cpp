/*
 * Brings a monster on with a growing model and turns its death into statistics and drops. Honey
 * carriers leave pots, while other monsters pass through Monster_DropLoot, which checks the
 * once-only key, and Monster_CreateFruit, which draws an entry and may swap or withhold it. Drop
 * then lays the fruit on the monster's tile. Gift boxes and trial chests also go to one shared
 * timer that opens them.
 */
#include "battle/Monster.h"

#include "Record.h"
#include "SoundConfig.h"
#include "Ui/festival/FestivalUI.h"
#include "battle/ActorTools.h"
#include "battle/Fruit.h"
#include "battle/GiftDrops.h"
#include "battle/HeroSkill.h"
#include "battle/Stat.h"
#include "battle/Tower.h"
#include "core/Fruit.h"
#include "core/Monster.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "guidance/Achievement.h"
#include "guidance/Tutorial.h"
#include "guidance/TutorialConfig.h"
#include "util/DebugLog.h"
#include "util/Sound.h"

#include <algorithm>

namespace hg {
namespace {

constexpr char kGiftType[] = "Gift";
constexpr double kSelfOpenSeconds = 1.5;
constexpr double kFlyFruitMargin = 50;
constexpr double kFlyFruitSpeed = 50;

// The heroes that chests lend, weakest first.
constexpr std::array<const char*, 3> kTrialHeroes{"Bear2", "Bear4", "Bear3"};

void GrowIn(const Monster& monster)
{
    // A boss level draws the heavy biters smaller, so that they do not outdo the boss.
    const bool isShrunk =
        Battle().GetLevelType() == ELevelType::Boss && monster.GetMonsterConfig().GetInt("Damage") == 2;
    Model& model = *monster.GetModel();
    // Read before the model is shrunk, since it is the size to grow back to. A heavy biter of
    // scale 1 in a boss level starts near 0.23 and ends at 0.7.
    const Vec2 scale = model.Scale() * (isShrunk ? 0.7 : 1);
    model.SetScale(scale / 3).Run(ScaleTo(0.7, scale));
}

void PlaceHpBar(const Monster& monster)
{
    if (const auto bar = monster.GetModel()->Child(EModelTag::hp)) {
        const double y = monster.GetCollideSize().height / 2 + monster.GetMonsterConfig().GetFloat("HPBarY");
        // The height counts from the sprite: a collide height of 80 and an HPBarY of 10 put the
        // bar 50 above it. The sprite's x is added to the bar's own, so a second call would add it
        // again.
        bar->SetPosition(monster.GetModel()->GetSprite()->Position() + Vec2{bar->Position().x, y});
    }
}

Vec2 DropPointOf(const Monster& monster)
{
    // Going from point to tile and back moves the drop from wherever the monster died to the point
    // of its tile.
    return Battle().GetPointByTilePos(Battle().GetTilePosByPoint(monster.GetFixPosition()));
}

Fruit* Drop(const std::string& type, Vec2 point)
{
    const auto fruit = Fruit::Create(type);
    if (!fruit) {
        dbglog("Monster_CreateFruit fruitName error:{}", type);
        return nullptr;
    }
    Fruit_Place(fruit, point).SetDownFlag(EDownFlag::Down);
    return fruit.get();
}

int HoneyCarriedBy(const Monster& monster)
{
    if (monster.GetTypeName() == "M_Honey")
        return Random::Int(3, 5);
    return monster.GetTypeName() == "S_Honey" ? 1 : 0;
}

EFruitType KindOf(const std::string& type)
{
    return static_cast<EFruitType>(Fruit::GetFruitConfig().GetChildByName(type).GetInt("FruitType"));
}

// A trial needs a hero to replace, and is pointless for a player who owns that hero or a stronger one.
bool IsTrialWorthwhile(const std::string& chestType)
{
    const auto hero = Fruit::GetFruitConfig().GetChildByName(chestType).GetString("TowerType");
    const auto isOwned = [](const char* type) { return Record::GetInstance().IsBuyHero(type); };
    // The search starts at the chest's hero, so for Bear4 the player may own neither Bear4 nor
    // Bear3, while Bear2 does not matter. A hero outside the list leaves nothing to check, and the
    // tower alone decides.
    return Tower_GetAnimalTower() && std::none_of(std::ranges::find(kTrialHeroes, hero), kTrialHeroes.end(), isOwned);
}

void OpenByItself(const Fruit& chest)
{
    // There is one timer for all chests, so a newer chest takes it over and the older one no
    // longer opens by itself.
    g_GiftOpenScheduler.Cancel();
    // The id is captured instead of the fruit, which may be gone by the next run. While
    // g_isDoSkill is set the chest stays shut and gets another try 1.5 seconds later.
    g_GiftOpenScheduler = g_Scheduler.Every(kSelfOpenSeconds, Pausable::Yes, [id = chest.GetObjectId()] {
        Fruit* waiting = Fetch<Fruit>(id);
        if (!waiting || HasResult(Battle()))
            g_GiftOpenScheduler.Cancel();
        else if (!g_isDoSkill)
            Fruit_OnSelected(*waiting);
    });
}

void CountKill(const std::string& towerType)
{
    Record::GetInstance().ChangeDayAchievement("day_1", 1, false);
    Record::GetInstance().ChangeDayAchievement("day_2", 1, false);
    Achievement_UpdateTowerKill(towerType, 1, false);
}

} // namespace

void Monster_OnCreate(Monster& monster)
{
    GrowIn(monster);
    PlaceHpBar(monster);
    const auto flyFruit = monster.GetExtraConfig().GetString("FlyFruit");
    if (g_isCreateFlyFruit && !flyFruit.empty()) {
        g_isCreateFlyFruit = false;
        Monster_CreateFlyFruit(flyFruit);
    }
}

void Monster_OnDead(Monster& monster, const std::string& towerType)
{
    Stat::GetInstance().OnKillMonster(towerType);
    Util_PlayRandomSound(gSoundTable["MonstorDie"]);
    const Vec2 point = DropPointOf(monster);
    const int honey = HoneyCarriedBy(monster);
    for (int pot = 0; pot < honey; ++pot)
        Drop(kHoneyType, point);
    // The wave's loot is skipped for a honey carrier, which therefore leaves a once-only key
    // unspent.
    if (honey == 0)
        Monster_DropLoot(monster);
    CountKill(towerType);
    FestivalGiftDrop(point);
}

void Monster_DropLoot(const Monster& monster)
{
    const auto dropList = monster.GetExtraConfig().GetString("Drop");
    const auto onceKey = monster.GetExtraConfig().GetString("DropOnceKey");
    if (dropList.empty())
        return;
    if (!onceKey.empty()) {
        if (Record::GetInstance().HasDropRecord(onceKey))
            return;
        // The key is spent before the draw, so a draw that yields nothing still uses it up.
        Record::GetInstance().AddDropRecord(onceKey);
    }
    Monster_CreateFruit(dropList, DropPointOf(monster));
}

std::optional<std::string> PickDrop(const std::string& dropList, double draw)
{
    // The shares are added up until they reach the draw. For "Orange,0.25#Pear,0.25" a draw of 0.2
    // gives Orange, 0.4 gives Pear, and 0.7 gives nothing because the sum ends at 0.5. What the
    // shares lack to 1 is the chance of no drop.
    double sum = 0;
    for (const auto& fields : SplitEntries(dropList, 2)) {
        sum += NumberIn(fields[1]);
        if (sum >= draw)
            return fields[0];
    }
    return std::nullopt;
}

void Monster_CreateFruit(const std::string& dropList, Vec2 point)
{
    auto type = PickDrop(dropList, Random::Real());
    if (!type)
        return;
    if (KindOf(*type) == EFruitType::TryOut && !IsTrialWorthwhile(*type))
        type = kGiftType;
    // Read again because the type may have just become a gift box, which the next check can
    // withhold.
    const EFruitType kind = KindOf(*type);
    if (kind == EFruitType::Gift && !Util_IsShowGift())
        return;
    if (type == FindTutorial("TryOut")->m_ItemType)
        Tutorial_Trigger("TryOut");
    const Fruit* fruit = Drop(*type, point);
    if (fruit && (kind == EFruitType::Gift || kind == EFruitType::TryOut))
        OpenByItself(*fruit);
}

void Monster_CreateFlyFruit(const std::string& list)
{
    dbglog("Monster_CreateFlyFruit {}", list);
    for (const auto& fields : SplitEntries(list, 3)) {
        const auto fruit = Fruit::Create(fields[0], 1, true);
        if (!fruit)
            return dbglog("Monster_CreateFruit fruitType error:{}", fields[0]);
        // The speeds may be left out: "Orange,1,400" starts 50 beyond the right edge at height 400
        // with 50 for both, while "Pear,0,300,60,40" starts at x -50 with 60 and 40.
        const auto speedAt = [&](std::size_t index) {
            return index < fields.size() ? NumberIn(fields[index]) : kFlyFruitSpeed;
        };
        const double x = fields[1] == "1" ? kScreenSize.width + kFlyFruitMargin : -kFlyFruitMargin;
        Fruit_Place(fruit, {x, NumberIn(fields[2])});
        fruit->SetFlyFruitMoveSpeed({speedAt(3), speedAt(4)});
        fruit->SetDownFlag(EDownFlag::InAir);
        Fruit_AddWings(*fruit);
    }
}

} // namespace hg
