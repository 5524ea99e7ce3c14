/*
 * Draws particles without storing them: each one is worked out anew from its number, the system's
 * seed and the system's age. Create fetches the recipe, Update only moves the age on, and DrawSelf
 * turns the age into a range of birth numbers for DrawParticle. The exception is a trail, whose
 * birthplaces cannot be computed and are noted in a ring while drawing. A system without a recipe
 * counts as finished, and that check guards the methods that read the recipe unasked.
 */
#include "engine/Particles.h"

#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Source.h"

#include <algorithm>

namespace hg {

// Each Vec2 that is a range holds its least value in x and its most in y.
struct ParticleRecipe {
    std::string file;
    const Picture* picture = nullptr;
    double rate = 0;
    int burst = 0;
    std::optional<double> duration;
    Vec2 life, angle, speed, size, rotation, spin;
    std::optional<Vec2> endSize;
    Size area;
    Vec2 gravity;
    double drag = 0;
    std::vector<Color> colors;
    std::optional<Color> endColor;
    Blend blend = Blend::Normal;
    bool trail = false;

    // Also the size of the birthplace ring, so it must not fall below the count that DrawSelf goes
    // through. A burst of 10, a rate of 20 and a longest life of 1.5 give 42; the 2 covers
    // rounding down.
    std::size_t MostAlive() const { return static_cast<std::size_t>(burst + rate * life.y) + 2; }
};

namespace {

constexpr std::size_t kMostParticles = 5000;

std::uint64_t s_SystemsMade = 0;

void Check(const ParticleRecipe& recipe)
{
    if (recipe.life.x <= 0 || recipe.life.y < recipe.life.x)
        throw SourceError("\"life\" must be above 0, the least first");
    if (recipe.rate < 0 || recipe.burst < 0 || recipe.drag < 0 || recipe.duration.value_or(0) < 0)
        throw SourceError("a rate, count or time is below 0");
    if (recipe.MostAlive() > kMostParticles)
        throw SourceError(fmt::format("more than {} particles would be alive at once", kMostParticles));
}

ParticleRecipe ReadRecipe(const Json& json, std::string_view file)
{
    Fields fields(json, "the particle system");
    ParticleRecipe recipe{
        .file = std::string(file),
        .picture = &ToPicture(Resources::Beside(file, ToText(fields.Raw("picture"), "picture"))),
        .rate = fields.Number("rate", 0),
        .burst = fields.Int("burst", 0),
        .life = fields.Pair("life", {1, 1}),
        .angle = fields.Pair("angle", {0, 360}),
        .speed = fields.Pair("speed", {}),
        .size = fields.Pair("size", {16, 16}),
        .rotation = fields.Pair("rotation", {}),
        .spin = fields.Pair("spin", {}),
        .area = fields.Extent("area"),
        .gravity = fields.Point("gravity"),
        .drag = fields.Number("drag", 0),
        .blend = fields.Additive() ? Blend::Add : Blend::Normal,
        .trail = fields.Flag("trail"),
    };
    // A system that only bursts gets a duration of 0, so it finishes once the burst has lived; an
    // empty duration emits without end.
    if (fields.Has("duration") || recipe.rate == 0)
        recipe.duration = fields.Number("duration", 0);
    if (fields.Has("endSize"))
        recipe.endSize = fields.Pair("endSize", {});
    if (fields.Has("endColor"))
        recipe.endColor = fields.Tint("endColor");
    for (const Json& color : fields.List("colors"))
        recipe.colors.push_back(ToColor(color, "colors"));
    if (recipe.colors.empty())
        recipe.colors = {kWhite};
    fields.RefuseOthers();
    Check(recipe);
    return recipe;
}

Vec2 Travelled(const ParticleRecipe& recipe, Vec2 velocity, double age)
{
    if (recipe.drag == 0)
        return velocity * age + recipe.gravity * (age * age / 2);
    // Drag makes speed decay exponentially, so the way coasted nears velocity / drag. With a drag
    // of 2 and an age of 1, velocity counts for about 0.43 instead of 1, and gravity for about
    // 0.28 instead of 0.5.
    const double coasted = (1 - std::exp(-recipe.drag * age)) / recipe.drag;
    return velocity * coasted + recipe.gravity * ((age - coasted) / recipe.drag);
}

} // namespace

Ptr<Particles> Particles::Create(std::string_view file)
{
    auto system = std::make_shared<Particles>();
    system->m_Recipe = CachedSource(file, ReadRecipe);
    system->m_Seed = RandomStream(++s_SystemsMade).Next();
    system->m_EmitsUntil = system->m_Recipe ? system->m_Recipe->duration : 0;
    system->SetUpdating(true);
    return system;
}

bool Particles::IsFinished() const
{
    // The last particle may be born as emission ends and live the longest life: a duration of 2
    // and a life of up to 1.5 finish at 3.5.
    return !m_Recipe || (m_EmitsUntil && m_Age >= *m_EmitsUntil + m_Recipe->life.y);
}

NodeSummary Particles::Summary() const
{
    return {.picture = m_Recipe ? m_Recipe->file : ""};
}

Rect Particles::InkBox() const
{
    if (!m_Recipe)
        return {};
    // A trail reaches as far as the node has come in one life, which this allows for.
    constexpr double kTrailReach = 160;
    const ParticleRecipe& recipe = *m_Recipe;
    const double life = recipe.life.y;
    const double largest = std::max(recipe.size.y, recipe.endSize.value_or(Vec2{}).y);
    const double reach = std::abs(recipe.speed.y) * life + recipe.gravity.Length() * life * life / 2 + largest +
                         (recipe.trail ? kTrailReach : 0);
    return Rect::Around({}, {recipe.area.width + 2 * reach, recipe.area.height + 2 * reach});
}

void Particles::Update(double seconds)
{
    m_Age += seconds * m_Speed;
    if (m_RemoveWhenFinished && IsFinished())
        Remove();
}

std::int64_t Particles::BornBy(double time) const
{
    if (time < 0)
        return 0;
    // The burst is born at time 0 and the rest at the rate until emission ends. With a burst of 5,
    // a rate of 10 and a duration of 2, time 0.25 gives 7 and time 3 gives 25.
    return m_Recipe->burst + static_cast<std::int64_t>(std::min(time, m_EmitsUntil.value_or(time)) * m_Recipe->rate);
}

double Particles::BirthTime(std::int64_t particle) const
{
    // The inverse of BornBy: with a burst of 5 and a rate of 10, particle 5 is born at 0.1. At a
    // rate of 0 every particle belongs to the burst, so nothing is divided by 0.
    return particle < m_Recipe->burst ? 0 : static_cast<double>(particle - m_Recipe->burst + 1) / m_Recipe->rate;
}

void Particles::RememberBirthplaces(std::int64_t born, Vec2 place)
{
    m_Birthplaces.resize(m_Recipe->MostAlive());
    const auto ring = static_cast<std::int64_t>(m_Birthplaces.size());
    // m_Placed is the next number without a place. Numbers that the ring would overwrite at once
    // are skipped: with 42 slots and 100 born, it starts at 58.
    for (m_Placed = std::max(m_Placed, born - ring); m_Placed < born; ++m_Placed)
        m_Birthplaces[static_cast<std::size_t>(m_Placed % ring)] = place;
}

void Particles::DrawSelf(const Canvas& canvas)
{
    if (IsFinished())
        return;
    const std::int64_t born = BornBy(m_Age);
    if (m_Recipe->trail)
        RememberBirthplaces(born, canvas.transform.Apply(Vec2{}));
    // Starts at the oldest particle that the longest life could still keep; DrawParticle drops
    // those that drew a shorter one.
    for (std::int64_t particle = BornBy(m_Age - m_Recipe->life.y); particle < born; ++particle)
        DrawParticle(canvas, particle);
}

void Particles::DrawParticle(const Canvas& canvas, std::int64_t particle) const
{
    const ParticleRecipe& recipe = *m_Recipe;
    // The same number gives the same stream in every frame, so the order of the draws below is
    // fixed: adding or moving one changes all that follow it.
    RandomStream luck(RandomStream(m_Seed + static_cast<std::uint64_t>(particle)).Next());
    const auto draw = [&luck](Vec2 range) { return luck.Real(range.x, range.y); };
    const double age = m_Age - BirthTime(particle);
    const double spent = age / draw(recipe.life);
    if (spent >= 1)
        return;

    // Braces evaluate from left to right, which keeps the order of these two draws certain;
    // function arguments would not.
    const Vec2 start{draw({-0.5, 0.5}) * recipe.area.width, draw({-0.5, 0.5}) * recipe.area.height};
    const Vec2 direction = Vec2::FromAngle(draw(recipe.angle));
    const Vec2 position = start + Travelled(recipe, direction * draw(recipe.speed), age);
    const double firstSize = draw(recipe.size);
    // Sizes are widths: 16 growing to 32 is 24 at half its life, a scale of 0.375 for a picture 64
    // wide.
    const double scale =
        Lerp(firstSize, recipe.endSize ? draw(*recipe.endSize) : firstSize, spent) / recipe.picture->size.width;
    const double firstRotation = draw(recipe.rotation);
    const double rotation = firstRotation + draw(recipe.spin) * age;
    const Color first = recipe.colors[luck.Next() % recipe.colors.size()];
    // Without a colour to end on it stays bright for most of its life, and fades late.
    const Color color =
        recipe.endColor ? Lerp(first, *recipe.endColor, spent) : Lerp(first, first.WithAlpha(0), spent * spent);

    Affine space = canvas.transform;
    if (recipe.trail) {
        // A trail neither moves nor turns with its node.
        const double zoom = std::hypot(space.a, space.b);
        // The birthplace is already a point on the screen, so only the zoom is taken from the
        // node's transform. The slot must match the one that RememberBirthplaces filled.
        space = Affine::Of(m_Birthplaces[static_cast<std::size_t>(particle) % m_Birthplaces.size()], 0, {zoom, zoom});
    }
    const Size size = recipe.picture->size;
    const Canvas placed{canvas.renderer, space * Affine::Of(position, rotation, {scale, scale}), canvas.color * color};
    placed.Draw(*recipe.picture, {{}, size}, Rect::Around({}, size), recipe.blend);
}

} // namespace hg
