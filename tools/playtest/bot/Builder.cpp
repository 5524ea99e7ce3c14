/*
 * Decides what the bot buys next. `Survey` models the threats and the present defence, then rates
 * builds, upgrades and hero moves by how far each would lower the strain per coin. `TakeNext`
 * hands out one purchase at a time: the plan's opening first, then a money box, then the best of
 * the rated choices. `Survey` has to run before `TakeNext` and `Pressure`, which read the defence
 * that it builds, and it may be called often, because it does its work only when the battle's
 * fingerprint has changed.
 */
#include "playtest/bot/Builder.h"

#include "Record.h"
#include "battle/ActorTools.h"
#include "battle/BattleState.h"
#include "battle/Building.h"
#include "battle/Fort.h"
#include "battle/HitTests.h"
#include "battle/Stat.h"
#include "battle/Tower.h"
#include "core/Core.h"
#include "engine/Random.h"

#include <algorithm>

namespace hg::Bot {
namespace {

using enum Purchase::Kind;

constexpr double kUsualHaste = 0.3;
constexpr double kGreatHaste = 1.4;
constexpr double kAuraFactor = 1.17;
// Takes in diagonal neighbours, whose centres are about 1.41 tiles away, but nothing two tiles
// off.
constexpr double kAuraReach = kTileSize * 1.5;
constexpr int kMostHeroMoves = 2;
// How far from a tile's centre a net that falls there can be hit.
constexpr double kNetRadius = kTileSize * 0.4;
// A move must be this much better than a purchase, because the hero leaves his neighbours and a good tile behind.
constexpr double kMoveReluctance = 3;
// A choice is worth half while this much money is lacking.
constexpr double kPatience = 250;
// Towers that would take kills from the one that needs them are bought only under this pressure.
constexpr double kPressureForHelp = 0.8;
constexpr std::size_t kFewTiles = 5;
// The clumsy player takes a purchase for as little as this share of its worth.
constexpr double kWorstJudgement = 0.3;

constexpr double kFortWeight = 1;
constexpr double kFortSeconds = 60;
constexpr double kObstacleWeight = 0.25;
constexpr double kObstacleSeconds = 40;

constexpr int kWavesToRepayABox = 4;
constexpr double kStrainThatAllowsSaving = 1.7;

bool Offers(const std::string& type)
{
    return std::ranges::count(g_BuildTowers.Towers, type) > 0;
}

Post NewPost(const std::string& type, Vec2 point)
{
    const ConfigNode tables = Tower::GetTowerConfig();
    const ConfigNode config = tables.GetChildByName(type);
    const bool isHero = Tower_IsAnimal(type);
    // The hero's own entry only names his weapon, whose figures stand under the name in `Equip`.
    Post post = Post::Of(ReadWeapon(isHero ? tables.GetChildByName(config.GetString("Equip")) : config, 1), point);
    // At least 1, so that the power below is never raised to a negative exponent. With a
    // `StrengthValue` of 0.1, strength 3 multiplies the power by 1.1 squared, or 1.21.
    const int strength = std::clamp(Record::GetInstance().GetTowerStrengLvl(type), 1, StrengthCap(Battle().GetLevel()));
    post.power *= isHero ? Tower_getEquipPower() * kAuraFactor * kAuraFactor
                         : std::pow(1 + config.GetFloat("StrengthValue"), strength - 1);
    return post;
}

// Keeps what strength, food and aura add.
Post UpgradedPost(const Tower& tower)
{
    const auto plain = [&](int level) { return Post::Of(ReadWeapon(tower.GetConfig(), level), tower.GetPosition()); };
    const Post now = Post::Of(tower.GetWeapon(), tower.GetPosition());
    // The table's figures at the present level show what was added since. With a power of 12 where
    // the table says 10, a next level of 15 becomes 18. Range is carried as a difference: 110
    // against 100 turns 120 into 130.
    const Post before = plain(tower.GetLevel());
    Post after = plain(tower.GetLevel() + 1);
    after.power *= now.power / before.power;
    after.cooldown *= now.cooldown / before.cooldown;
    after.range += now.range - before.range;
    return after;
}

std::string LikeliestOf(const std::string& type)
{
    const auto rates = Battle().GetRandomTowerRates();
    if (type != kRandomType || rates.empty())
        return type;
    // The rates and the types are parallel lists, so the position of the highest rate picks the
    // type.
    return Battle().GetRandomTowerTypes()[std::ranges::max_element(rates) - rates.begin()];
}

// Changes whenever a survey would come out differently.
std::vector<int> Fingerprint(const Aims& aims)
{
    GameScene& scene = Battle();
    // Money, the life of buildings and the passing of time are left out, so they cause no new
    // survey. Anything else that the survey comes to depend on needs a mark here.
    std::vector<int> marks{scene.GetMonsterCreater().GetCurRound(), aims.HasOpenGoal(), aims.SparesAny()};
    for (const Tower* tower : scene.GetTowers()) {
        const TilePos tile = kMapGrid.TileAt(tower->GetPosition());
        marks.insert(marks.end(), {tile.x, tile.y, tower->GetLevel(), tower->IsEnable()});
    }
    for (const Building* building : scene.GetBuildings())
        marks.push_back(building->GetObjectId());
    return marks;
}

// The same for a tower and a tile throughout a battle, as a wrong opinion is.
double Misjudgement(const Purchase& purchase, std::uint64_t prejudice)
{
    // With coordinates below 100 each tile gets a key of its own: prejudice 7 and tile 3,5 give
    // 70305. The kind of purchase is not part of it, so building and upgrading a type on one tile
    // are misjudged alike.
    std::uint64_t key = (prejudice * 100 + purchase.tile.x) * 100 + purchase.tile.y;
    for (const char letter : purchase.type)
        key = key * 31 + letter;
    return RandomStream(key).Real(kWorstJudgement, 1);
}

bool DropsNets()
{
    // Reads the whole level's data, so waves already past count too.
    for (const ConfigNode& wave : Battle().GetLevelData().GetChildren("Monsters"))
        for (const ConfigNode& entry : wave.Elements())
            for (const ConfigNode& skill : entry.GetChildren("Skill"))
                if (static_cast<ESkillType>(skill.GetInt("SkillType")) == ESkillType::CreateBuilding)
                    return true;
    return false;
}

// Whether a net that fell there on a tower, if any, could be broken by another.
bool CouldBeFreed(Vec2 point, const Tower* netted = nullptr)
{
    return std::ranges::any_of(Battle().GetTowers(), [&](const Tower* tower) {
        return tower != netted && tower->IsEnable() && tower->GetTypeName() != kBombType &&
               Post::Of(tower->GetWeapon(), tower->GetPosition()).Reaches(point, kNetRadius);
    });
}

double DistanceToPaths(const Threats& threats, TilePos tile)
{
    // The map's height is also the upper limit of the answer, so without paths all tiles tie.
    double least = kMapHeight;
    for (const auto& path : threats.paths)
        for (const Vec2 point : path)
            least = std::min(least, Distance(point, kMapGrid.CenterOf(tile)));
    return least;
}

} // namespace

std::vector<TilePos> FreeTiles()
{
    auto tiles = AllTiles();
    std::erase_if(tiles, [](TilePos tile) { return Battle().GetPhyProp(tile) != EPhy::Empty; });
    return tiles;
}

Builder::Builder(const Plan& plan, const Aims& aims)
    : m_Plan(plan), m_Aims(aims), m_Opening(plan.opening.begin(), plan.opening.end())
{
}

void Builder::Survey()
{
    // An unchanged battle keeps the threats, defence and choices of the last survey.
    if (auto seen = Fingerprint(m_Aims); seen != m_Surveyed)
        m_Surveyed = std::move(seen);
    else
        return;
    m_Threats = Threats::Ahead(Battle());
    m_Threats.haste = Battle().GetLevelType() == ELevelType::Boss ? 0 : m_Aims.IsInAHurry() ? kGreatHaste : kUsualHaste;
    // Must come before the defence is made, which takes the marks along with the threats.
    AddMarks();
    std::vector<Post> posts;
    // Every tower gets a post, a bomb an empty one, because upgrades and hero moves name the post
    // they replace by the tower's index in this same list.
    for (const Tower* tower : Battle().GetTowers())
        posts.push_back(tower->GetTypeName() == kBombType ? Post{}
                                                          : Post::Of(tower->GetWeapon(), tower->GetPosition()));
    m_Defence.emplace(m_Threats, std::move(posts));

    m_Choices.clear();
    // Bombs are left to `BombNear`, and a hero is offered only while none stands.
    for (const std::string& type : g_BuildTowers.Towers)
        if (type != kBombType && m_Aims.MayBuild(type) && !(Tower_IsAnimal(type) && Tower_GetAnimalTower()))
            ListBuilds(type);
    ListUpgrades();
    ListHeroMoves();
}

double Builder::Pressure() const
{
    return m_Defence->Pressure(Battle());
}

void Builder::AddMarks()
{
    auto wanted = Battle().GetBuildings();
    std::erase_if(wanted, [&](const Building* building) {
        const auto& type = building->GetTypeName();
        // A cage is wanted even when no aim asks for it, unless it must be spared.
        return type != kFortType && !m_Aims.MustBreak(*building) && (type != "Cage" || m_Aims.MustSpare(*building));
    });
    // The towers fire at one at a time.
    const double seconds = m_Aims.SecondsLeft().value_or(2 * kObstacleSeconds) / double(wanted.size() + 1);
    for (const Building* building : wanted) {
        const bool isFort = building->GetTypeName() == kFortType;
        const double weight = m_Aims.HasOpenGoal() ? 2 * kObstacleWeight : kObstacleWeight;
        m_Threats.marks.push_back({.point = building->GetPosition(),
                                   .radius = Targets::BodyRadius(*building),
                                   .life = building->GetHP(),
                                   .seconds = isFort ? kFortSeconds : seconds,
                                   .weight = isFort ? kFortWeight : weight});
    }
}

void Builder::Consider(Purchase purchase, const Post& post, std::optional<std::size_t> replaced)
{
    // For an upgrade or a move, `replaced` takes the tower's present post out, so that it does not
    // count twice.
    const double gain = m_Defence->Strain() - m_Defence->StrainWith(post, replaced);
    // Worth is per coin, so a gain of 0.3 for 100 beats one of 0.5 for 200. A free purchase is
    // reckoned at a price of 1 to avoid dividing by zero.
    purchase.worth = gain / std::max(purchase.price, 1) * m_Aims.Liking(purchase);
    if (m_Plan.player == EPlayer::Clumsy)
        purchase.worth *= Misjudgement(purchase, m_Plan.prejudice);
    if (purchase.kind == MoveHero)
        purchase.worth /= kMoveReluctance;
    // Where tiles are scarce, a dear tower makes more of one.
    if (purchase.kind == Build && (m_Aims.AreTowersRationed() || FreeTiles().size() <= kFewTiles))
        purchase.worth *= std::sqrt(purchase.price / 150.0);
    // What does not lower the strain is dropped here, so the list holds only choices with a
    // positive worth.
    if (purchase.worth > 0)
        m_Choices.push_back(std::move(purchase));
}

void Builder::ListBuilds(const std::string& type)
{
    // A random tower is rated as its likeliest type, but the purchase keeps the name that the menu
    // offers.
    Post plain = NewPost(LikeliestOf(type), {});
    // A tower that slows is not marked, even when the kills must go to another type.
    plain.holdsBack = plain.slowing == 0 && m_Aims.MustHoldBack(type);
    const Tower* hero = Tower_GetAnimalTower();
    const int price = Tower_GetMoney(type, 1);
    for (const TilePos tile : FreeTiles()) {
        Post post = plain;
        post.point = kMapGrid.CenterOf(tile);
        if (hero && Distance(hero->GetPosition(), post.point) < kAuraReach)
            post.power *= kAuraFactor;
        Consider({Build, type, tile, price}, post, {});
    }
}

void Builder::ListUpgrades()
{
    const auto towers = Battle().GetTowers();
    for (std::size_t index = 0; index < towers.size(); ++index) {
        const Tower& tower = *towers[index];
        const int price = Tower_GetLvUpMoney(tower);
        if (price > 0 && tower.IsEnable() && !tower.IsAnimal() && tower.GetWeapon().Attacks() &&
            tower.GetTypeName() != kBombType)
            Consider({Upgrade, tower.GetTypeName(), kMapGrid.TileAt(tower.GetPosition()), price}, UpgradedPost(tower),
                     index);
    }
}

void Builder::ListHeroMoves()
{
    const auto towers = Battle().GetTowers();
    const Tower* hero = Tower_GetAnimalTower();
    // `TakeNext` counts the moves over the whole battle, those of the opening included.
    if (!hero || !hero->IsEnable() || m_HeroMoves >= kMostHeroMoves)
        return;
    const std::size_t index = std::ranges::find(towers, hero) - towers.begin();
    // Where nets fall, he stays within the others' reach, or one net would take him out of the battle.
    const bool dropsNets = DropsNets();
    for (const TilePos tile : FreeTiles())
        if (!dropsNets || CouldBeFreed(kMapGrid.CenterOf(tile), hero))
            Consider({MoveHero, hero->GetTypeName(), tile, Tower_GetMoveCost(*hero)},
                     Post::Of(hero->GetWeapon(), kMapGrid.CenterOf(tile)), index);
}

std::optional<Purchase> Builder::TakeNext()
{
    // Comes before the opening too, so a spell of thrift also holds up planned purchases.
    if (!m_Aims.MaySpend())
        return {};
    auto next = NextOfOpening();
    const bool isPlanned = next.has_value();
    if (!next)
        next = Investment();
    if (!next)
        next = BestBuy();
    // Nothing cheaper is tried instead, which is how the bot saves: with 120 in hand and a choice
    // at 180 it buys nothing. The choice is not remembered, so the next call may settle on
    // another.
    if (!next || next->price > Battle().GetMoney())
        return {};
    // Removed only once it can be paid; until then it stays at the front and holds back everything
    // behind it.
    if (isPlanned)
        m_Opening.pop_front();
    m_HeroMoves += next->kind == MoveHero;
    return next;
}

std::optional<Purchase> Builder::NextOfOpening()
{
    if (m_Opening.empty())
        return {};
    Purchase move = m_Opening.front();
    const Tower* subject =
        move.kind == Upgrade ? GameScene_GetTowerByPos(kMapGrid.CenterOf(move.tile)) : Tower_GetAnimalTower();
    // Prices are looked up on each call, since an upgrade's depends on the tower's level by then.
    // If the tower or hero is not there, the price from the plan stands.
    if (move.kind == Build)
        move.price = Tower_GetMoney(move.type, 1);
    else if (subject)
        move.price = move.kind == Upgrade ? Tower_GetLvUpMoney(*subject) : Tower_GetMoveCost(*subject);
    return move;
}

// A money box, while the defence holds and the battle will last long enough to repay it.
std::optional<Purchase> Builder::Investment() const
{
    const MonsterCreater& waves = Battle().GetMonsterCreater();
    const int wavesLeft = waves.GetTotalRoundCount() - waves.GetCurRound();
    // With 10 waves in all, a box is early enough up to wave 6, when 4 are left. Levels of other
    // types go by the first 30 seconds instead.
    const bool isEarly = Battle().GetLevelType() == ELevelType::Normal ? wavesLeft >= kWavesToRepayABox
                                                                       : Battle().GetRunningTime() < kFortSeconds / 2;
    // Passes for a champion's 4 or a required 15, but not for a merely preferred 1.6. Even then
    // too high a strain rules the box out.
    const bool isRequired = m_Aims.Liking({Upgrade, kMoneyBoxType}) > 2;
    if (!(isEarly || isRequired) || m_Defence->Strain() > kStrainThatAllowsSaving)
        return {};
    // A box that can still rise is upgraded before another is built, even if the money for it is
    // not there yet.
    for (const Tower* box : Battle().GetTowers())
        if (box->GetTypeName() == kMoneyBoxType && box->IsEnable() && box->GetLevel() < kTowerTopLevel)
            return Purchase{Upgrade, kMoneyBoxType, kMapGrid.TileAt(box->GetPosition()), Tower_GetLvUpMoney(*box)};
    auto tiles = FreeTiles();
    // At least six tiles must be free, so that a box does not take one of the last places for a
    // fighting tower.
    if (!Offers(kMoneyBoxType) || !m_Aims.MayBuild(kMoneyBoxType) || m_Aims.AreTowersRationed() ||
        tiles.size() <= kFewTiles || Stat::GetInstance().GetTowerCount(kMoneyBoxType) >= m_Plan.moneyBoxes)
        return {};
    // Out of every tower's reach, a net would take it for good and draw the towers' money after it.
    if (DropsNets())
        std::erase_if(tiles, [](TilePos tile) { return !CouldBeFreed(kMapGrid.CenterOf(tile)); });
    if (tiles.empty())
        return {};
    const TilePos remotest =
        std::ranges::max(tiles, {}, [&](TilePos tile) { return DistanceToPaths(m_Threats, tile); });
    return Purchase{Build, kMoneyBoxType, remotest, Tower_GetMoney(kMoneyBoxType, 1)};
}

std::optional<Purchase> Builder::BestBuy() const
{
    const double money = Battle().GetMoney();
    // A boss level counts as hard pressed throughout, whatever the defence says.
    const double pressure = Battle().GetLevelType() == ELevelType::Boss ? 2 : Pressure();
    // Under pressure a missing coin weighs four times as much, which favours what can be bought
    // soon.
    const double patience = pressure > 1 ? kPatience / 4 : kPatience;
    const auto appeal = [&](const Purchase& choice) {
        // Zero appeal rules the choice out, since the end of this method demands more than zero.
        if (pressure < kPressureForHelp && m_Aims.MustHoldBack(choice.type))
            return 0.0;
        // What can be paid now keeps its full worth. Lacking 250 halves it in calm times, and
        // leaves a fifth under pressure.
        return choice.worth / (1 + std::max(choice.price - money, 0.0) / patience);
    };
    const auto best = std::ranges::max_element(m_Choices, {}, appeal);
    return best != m_Choices.end() && appeal(*best) > 0 ? std::optional(*best) : std::nullopt;
}

std::optional<Purchase> Builder::BombNear(Vec2 point) const
{
    const std::string bomb(kBombType);
    const int price = Tower_GetMoney(bomb, 1);
    // A bomb is ruled out while any prohibition is open, and while another bomb still stands.
    if (!Offers(bomb) || price > Battle().GetMoney() || !m_Aims.MayBuild(bomb) || !m_Aims.MaySpend() ||
        m_Aims.SparesAny() || GameScene_GetTowerByTowerType(bomb))
        return {};
    const auto tiles = FreeTiles();
    const auto gap = [=](TilePos tile) { return Distance(kMapGrid.CenterOf(tile), point); };
    const auto nearest = std::ranges::min_element(tiles, {}, gap);
    // Even the nearest free tile may lie too far away for the blast to reach the point, and then
    // no bomb is bought.
    if (nearest == tiles.end() || gap(*nearest) > NewPost(bomb, {}).range)
        return {};
    return Purchase{Build, bomb, *nearest, price};
}

} // namespace hg::Bot
