/*
 * Estimates how a set of towers would fare against the coming waves. Threats::Ahead turns paths
 * into points and waves into columns of monsters. A Defence built on them first works out pace and
 * fire along each path, then the damage to each column and mark, since slowing lengthens the time
 * under fire. StrainOf folds that damage into one number, and StrainWith does the same for a trial
 * post without changing the Defence. Pressure looks at the living monsters instead. A Defence only
 * refers to its Threats, which must outlive it.
 */
#include "playtest/bot/Defence.h"

#include "core/Core.h"
#include "core/Tables.h"

#include <algorithm>

namespace hg::Bot {
namespace {

constexpr double kStep = kTileSize / 2;
constexpr double kBodyRadius = 20;
constexpr int kWavesForeseen = 4;
constexpr double kLaterWaveWeight = 0.6;
// Keeps the strain of what nothing reaches finite.
constexpr double kLeastShare = 0.2;
// Must stay below 2. With it CoverOf weighs the first step of a path by 1 - 1.9 / 2 = 0.05 and the
// last by nearly 1.95; from 2 on, steps at the gate would count for nothing or less.
constexpr double kReserve = 1.9;
// Monsters this close on a path share the towers' fire.
constexpr double kCrowdLength = 160;

std::vector<Vec2> PointsOf(const WayPath& path)
{
    std::vector<Vec2> points;
    // The end itself is left out: a path of 2.5 steps gives points at 0, 1 and 2 steps.
    for (double distance = 0; distance < path.Length(); distance += kStep)
        points.push_back(path.PointAt(distance));
    return points;
}

Column ColumnOf(GameScene& scene, const ConfigNode& entry)
{
    const ConfigNode type = Tables::Monsters().GetChildByName(entry.GetString("Type"));
    const auto either = [&](const char* key) { return entry.GetFloat(key, type.GetFloat(key)); };
    const char* factor = scene.GetDupType() == EDupType::Hard ? "HardAddHp" : "NormalAddHp";
    Column column{.count = entry.GetFloat("Count", 1),
                  .gap = either("Gap"),
                  .speed = either("Speed"),
                  .life = scene.GetMonsterCreater().GetMonsterFinalHP(either("HP")) *
                          scene.GetLevelData().GetFloat(factor, 1)};
    for (const ConfigNode& inborn : type.GetChildren("Buffs")) {
        const Buff buff = ReadBuff(inborn);
        column.slowProof |= buff.m_Type == EBuffType::SpeedImmune;
        column.armour += buff.m_Type == EBuffType::DamageReduce ? buff.m_Value : 0;
    }
    // Half the rounds that fit into the game time are counted: 120 seconds at speed 50 on a ring
    // of 1500 make 4 rounds, so laps is 2. Path 0 decides this for every column.
    if (const WayPath& ring = scene.GetWayPath(0); ring.IsRing())
        column.laps = scene.GetLevelData().GetFloat("GameTime") * column.speed / ring.Length() / 2;
    return column;
}

void AddWave(GameScene& scene, const ConfigNode& wave, double weight, std::vector<Column>& columns)
{
    const std::size_t first = columns.size();
    for (const ConfigNode& entry : wave.Elements()) {
        const ConfigNode type = Tables::Monsters().GetChildByName(entry.GetString("Type"));
        if (type.GetInt("Flies") == 1)
            continue;
        Column column = ColumnOf(scene, entry);
        // Without a path of its own an entry is split over all paths, unless it is a boss: 10
        // monsters with a gap of 1 on 2 paths become 5 on each with a gap of 2.
        const int paths = entry.Has("Path") || type.GetInt("Boss") == 1 ? 1 : scene.GetWayPathCount();
        column.count = std::max(column.count / paths, 1.0);
        column.gap *= paths;
        for (int path = 0; path < paths; ++path) {
            column.path = entry.GetInt("Path") + path;
            columns.push_back(column);
        }
    }
    double total = 0;
    // Each column weighs by its share of the wave's life, scaled so that the wave's columns add up
    // to the given weight. A wave of many entries thus counts no more than one of few.
    for (std::size_t index = first; index < columns.size(); ++index)
        total += columns[index].weight = columns[index].life * columns[index].count;
    for (std::size_t index = first; index < columns.size(); ++index)
        columns[index].weight *= weight / total;
}

// What part of a path a post covers.
struct Cover {
    double length = 0;
    double slowedLength = 0; // longer by the time that slowing adds
    double inLine = 0;       // the length that runs towards or away from the post
};

Cover CoverOf(const Post& post, const std::vector<Vec2>& points, const std::vector<double>& pace, double haste)
{
    Cover cover;
    // The last point is skipped, as each step needs the next point for its direction.
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        if (!post.Reaches(points[index], kBodyRadius))
            continue;
        // A haste of 0.4 counts a step at the gate 1.2 times and one near the home about 0.8
        // times.
        const double length = kStep * (1 + haste * (0.5 - double(index) / double(points.size())));
        cover.length += length;
        cover.slowedLength += length / pace[index];
        // The fourth power of the cosine: a step straight at the post counts in full, one at 45
        // degrees for a quarter, one across for nothing.
        cover.inLine += std::pow((points[index] - post.point).Normalized().Dot(points[index + 1] - points[index]), 4) /
                        (kStep * kStep * kStep);
    }
    return cover;
}

double HitsPerAttack(const Post& post, const Column& column, const Cover& cover, double inRange)
{
    using enum EAttackType;
    const double spacing = column.gap * column.speed;
    const double splashed = post.splash > 0 ? 0.7 * std::min(column.count - 1, 2 * post.splash / spacing) : 0;
    // With range 200, spacing 40 and three quarters of the cover in line, a shot hits 1 + 1 * 200
    // * 0.6 / 40 = 4, if that many are in range.
    const double pierced = std::min(inRange, 1 + (0.25 + cover.inLine / cover.length) * post.range * 0.6 / spacing);
    const auto leaps = [&](double keeps) {
        // The sum of a shrinking series: with keeps at 0.8 and three targets it is 1 + 0.8 + 0.64
        // = 2.44.
        return (1 - std::pow(keeps, std::min<double>(post.targets, inRange))) / (1 - keeps);
    };
    switch (post.kind) {
    case AOE:
        return inRange;
    case BounceBullet:
        return leaps(0.8);
    case Chain:
        return leaps(0.6);
    case Line:
    case LineAnim:
    case LineFire:
    case CollideBullet:
        return pierced;
    case HuiXuan:
        return 1.8 * pierced;
    case Fan:
        return post.shots * std::min(1.0, 0.55 + 0.1 * inRange) * (1 + splashed);
    default:
        return post.shots * (1 + splashed);
    }
}

double DamageTo(const Column& column, const Post& post, const Cover& cover)
{
    // A cover of no length would lead to 0 / 0 further down.
    if (cover.length <= 0)
        return 0;
    const double dwell = (column.slowProof ? cover.length : cover.slowedLength) / column.speed;
    // The time with at least one monster in range. For 10 monsters, a gap of 1 and a dwell of 4 it
    // is min(40, 9 + 4) = 13 seconds, with 40 / 13, about 3, in range at once.
    const double firing = std::min(column.count * dwell, (column.count - 1) * column.gap + dwell);
    const double hit = std::min(post.power * (post.ignoresArmour ? 1 : 1 - column.armour), column.life);
    const double hits = HitsPerAttack(post, column, cover, column.count * dwell / firing);
    return hit * hits * firing / post.cooldown * column.laps;
}

} // namespace

Post Post::Of(const Weapon& weapon, Vec2 point)
{
    // A weapon that does not attack gets power 0, so it reaches nothing, and a cooldown of 1, so
    // that dividing by it stays harmless.
    Post post{.point = point,
              .kind = weapon.kind,
              .power = weapon.Attacks() ? weapon.power * (1 + weapon.critChance) : 0,
              .cooldown = weapon.Attacks() ? weapon.cooldown : 1,
              .range = weapon.range,
              .splash = weapon.splash,
              .shots = weapon.bullets,
              .targets = weapon.targets,
              .ignoresArmour = weapon.ignoresArmour};
    if (!weapon.buff)
        return post;
    // Slowing comes as a negative value: -0.4 gives a slowing of 0.4 and a pace of 0.6. Lasting
    // damage counts all its ticks: chance 0.5, value 0.2 and 3 ticks raise the power by 0.3.
    const Buff& buff = *weapon.buff;
    if (buff.m_Type == EBuffType::Speed)
        post.slowing = -buff.m_Value;
    else if (buff.m_Type == EBuffType::CantMove)
        post.power *= 1 + weapon.buffChance / 2;
    else if (buff.m_Type == EBuffType::Damage)
        post.power *= 1 + weapon.buffChance * buff.m_Value * buff.m_Life / buff.m_ExecuteTime;
    return post;
}

double Post::DamagePerSecond() const
{
    // Against a single target: splash, piercing and armour are left out.
    return power * (kind == EAttackType::HuiXuan ? 2 : shots) / cooldown;
}

bool Post::Reaches(Vec2 target, double radius) const
{
    return power > 0 && (target - point).LengthSquared() <= (range + radius) * (range + radius);
}

Threats Threats::Ahead(GameScene& scene)
{
    Threats threats;
    for (int path = 0; path < scene.GetWayPathCount(); ++path)
        threats.paths.push_back(PointsOf(scene.GetWayPath(path)));
    const auto waves = scene.GetLevelData().GetChildren("Monsters");
    const std::size_t present = std::max(scene.GetMonsterCreater().GetCurRound(), 1) - 1;
    const bool loops = scene.GetLevelType() == ELevelType::Fort;
    double weight = 1;
    // A fort starts its list of waves over; elsewhere the forecast ends with the list.
    for (std::size_t wave = present; wave < present + kWavesForeseen && (loops || wave < waves.size()); ++wave) {
        AddWave(scene, waves[wave % waves.size()], weight, threats.columns);
        // The weights run 1, 1, 0.6, 0.36: the next wave counts as much as the present one.
        weight *= wave == present ? 1 : kLaterWaveWeight;
    }
    return threats;
}

Defence::Defence(const Threats& threats, std::vector<Post> posts)
    : m_Threats(threats), m_Posts(std::move(posts)), m_Damage(threats.columns.size() + threats.marks.size())
{
    for (const auto& points : threats.paths) {
        auto& pace = m_Pace.emplace_back(points.size(), 1.0);
        auto& fire = m_FireAhead.emplace_back(points.size() + 1, 0.0);
        // Going backwards makes fire a running sum of all that still lies ahead. The extra last
        // entry stays 0, for a monster past the last point. Of several slowing posts the strongest
        // sets the pace; they do not add up.
        for (std::size_t index = points.size(); index-- > 0;) {
            fire[index] = fire[index + 1];
            for (const Post& post : m_Posts) {
                if (!post.Reaches(points[index], kBodyRadius))
                    continue;
                fire[index] += post.DamagePerSecond() * kStep;
                // A chill lingers for about a step.
                for (const std::size_t chilled : {index, std::min(index + 1, points.size() - 1)})
                    pace[chilled] = std::min(pace[chilled], 1 - post.slowing);
            }
        }
    }
    // Must come last, as AddDamage reads the finished m_Pace.
    for (const Post& post : m_Posts)
        AddDamage(post, 1, m_Damage);
}

void Defence::AddDamage(const Post& post, double sign, std::vector<double>& damage) const
{
    // A sign of -1 takes a post's damage out again. Slots are filled in the order StrainOf reads
    // them: columns, then marks.
    std::vector<Cover> covers;
    for (std::size_t path = 0; path < m_Pace.size(); ++path)
        covers.push_back(
            CoverOf(post, m_Threats.paths[path], m_Pace[path], post.holdsBack ? -kReserve : m_Threats.haste));
    auto slot = damage.begin();
    for (const Column& column : m_Threats.columns)
        *slot++ += sign * DamageTo(column, post, covers[column.path]);
    for (const Mark& mark : m_Threats.marks)
        *slot++ += post.Reaches(mark.point, mark.radius) ? sign * post.DamagePerSecond() * mark.seconds : 0;
}

double Defence::StrainOf(const std::vector<double>& damage) const
{
    // Without damage a column strains 5 times its weight, with just its life dealt 0.83 times,
    // with twice that 0.45 times. So the first damage to a neglected column gains the most.
    double strain = 0;
    auto dealt = damage.begin();
    for (const Column& column : m_Threats.columns)
        strain += column.weight / (kLeastShare + *dealt++ / (column.life * column.count));
    for (const Mark& mark : m_Threats.marks)
        strain += mark.weight / (kLeastShare + *dealt++ / mark.life);
    return strain;
}

double Defence::StrainWith(const Post& added, std::optional<std::size_t> replaced) const
{
    // Slowing changes what every other post deals.
    if (added.slowing > 0) {
        auto posts = m_Posts;
        (replaced ? posts[*replaced] : posts.emplace_back()) = added;
        // The constructor works out the pace anew with the trial post in it.
        return Defence(m_Threats, std::move(posts)).Strain();
    }
    auto damage = m_Damage;
    AddDamage(added, 1, damage);
    if (replaced)
        AddDamage(m_Posts[*replaced], -1, damage);
    return StrainOf(damage);
}

double Defence::Pressure(const GameScene& scene) const
{
    auto walkers = scene.GetMonsters();
    // Monsters that do no damage may pass, so they add no load.
    std::erase_if(walkers, [](const Monster* monster) { return monster->GetMonsterConfig().GetInt("Damage") == 0; });
    // Each kill wastes about a shot.
    double overkill = 0;
    for (const Post& post : m_Posts)
        overkill += post.power / double(m_Posts.size());
    double worst = 0;
    for (const Monster* monster : walkers) {
        const Move& move = monster->GetMove();
        double load = 0;
        // The monster itself is among the others, and so are those on other paths with about as
        // far to go.
        for (const Monster* other : walkers)
            if (std::abs(other->GetMove().GetWayLeft() - move.GetWayLeft()) < kCrowdLength)
                load += other->GetHP() / (1 - other->SumOfBuffs(EBuffType::DamageReduce)) + overkill;
        const auto& fire = m_FireAhead[move.GetWayPathIndex()];
        // Fire is damage a second times distance, so dividing by speed gives the damage still to
        // come. A load of 300 at speed 50 with 20000 ahead is a pressure of about 0.75. The 1
        // added below keeps it finite where no fire is left.
        const double ahead = fire[std::min(static_cast<std::size_t>(move.GetDistance() / kStep) + 1, fire.size() - 1)];
        worst = std::max(worst, load * move.GetSpeed() / (ahead + 1));
    }
    return scene.GetLevelType() == ELevelType::Boss ? 0 : worst;
}

} // namespace hg::Bot
