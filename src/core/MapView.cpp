#include "core/MapView.h"

#include "core/Depth.h"
#include "core/Level.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

#include <fmt/core.h>

#include <algorithm>

namespace hg {
namespace {

// The shapes are grey and shared by every theme, which tints them. Each shape is laid in whole layers, the widest
// first, so that the pieces merge into one form with one outline.
constexpr std::string_view kShapes = "Level/Level_map/Ground/";
constexpr Color kOutline{95, 45, 34};

constexpr int kCliffKinds = 3;
constexpr int kDecorKinds = 4;
constexpr int kSceneryKinds = 3;
constexpr double kDecorChance = 0.42;
constexpr double kPathDecorChance = 0.5;
constexpr double kLightPatchChance = 0.6;
// Above all that lies still, which the renderer then keeps as one picture.
constexpr int kAfloat = 1;
constexpr int kMotes = 10;
constexpr double kMoteOpacity = 220;

class Painter {
public:
    Painter(Node& map, const Level& level, int seed)
        : m_Map(map), m_Island(map.Add(Node::Create(), Depth::kIsland)), m_Level(level), m_Random(seed)
    {
    }

    void Paint()
    {
        PaintCliffs();
        PaintGround();
        PaintPatches();
        PaintThickets();
        PaintPath("path_verge", Shade(0.4), {0, 0});
        PaintWater();
        PaintPath("path_wide", Tint("PathRim"), {0, 0});
        PaintPath("path", Tint("Path"), {0, -2});
        PaintPath("path_worn", Lerp(Tint("Path"), kWhite, 0.2), {0, -2});
        Decorate();
        AddMotes();
    }

private:
    ETerrain At(TilePos tile) const { return m_Level.terrain.Or(tile, ETerrain::Sky); }
    bool IsLand(TilePos tile) const { return At(tile) != ETerrain::Sky; }

    bool IsShore(TilePos tile) const
    {
        return IsLand(tile) && std::ranges::any_of(kSides, [&](TilePos side) { return !IsLand(tile + side); });
    }

    Color Tint(std::string_view key) const
    {
        const long rgb = std::strtol(m_Level.theme.GetString(key).c_str(), nullptr, 16);
        return {static_cast<int>(rgb >> 16 & 255), static_cast<int>(rgb >> 8 & 255), static_cast<int>(rgb & 255)};
    }

    Color Shade(double depth) const { return Lerp(Tint("Ground"), Tint("Rim"), depth); }

    Node& Lay(std::string_view shape, Vec2 point, Color tint)
    {
        return m_Island->AddAt(Sprite::Create(fmt::format("{}{}.png", kShapes, shape)), point)->SetColor(tint);
    }

    Ptr<Sprite> Themed(std::string_view picture, int kinds)
    {
        auto sprite = Sprite::Create(fmt::format("{}{}{}.png", m_Level.themeFolder, picture, m_Random.Int(1, kinds)));
        sprite->SetFlipped(m_Random.Chance(0.5));
        return sprite;
    }

    Vec2 Scatter(double reach) { return {m_Random.Real(-reach, reach), m_Random.Real(-reach, reach)}; }

    // A cliff that fills a gap of one tile lies in shadow, or it would pass for a rock.
    void PaintCliffs()
    {
        for (const TilePos tile : AllTiles()) {
            if (!IsLand(tile) || IsLand(tile + TilePos{0, 1}))
                continue;
            const Color tint = IsLand(tile + TilePos{0, 2}) ? Lerp(Tint("Cliff"), kBlack, 0.55) : Tint("Cliff");
            Lay(fmt::format("cliff{}", m_Random.Int(1, kCliffKinds)), kMapGrid.CenterOf(tile), tint);
        }
    }

    // The centres of the tiles that pass the test, and the points that cut the way between neighbours into parts.
    static std::vector<Vec2> Cover(int parts, auto passes)
    {
        std::vector<Vec2> points;
        for (const TilePos tile : AllTiles()) {
            if (!passes(tile))
                continue;
            points.push_back(kMapGrid.CenterOf(tile));
            for (const TilePos step : {TilePos{1, 0}, {0, 1}, {1, 1}})
                if (passes(tile + step) && passes(tile + TilePos{step.x, 0}) && passes(tile + TilePos{0, step.y}))
                    for (double part = 1; part < parts; ++part)
                        points.push_back(Lerp(kMapGrid.CenterOf(tile), kMapGrid.CenterOf(tile + step), part / parts));
        }
        return points;
    }

    void PaintGround()
    {
        const std::pair<std::string, Color> layers[] = {
            {"land_outline", kOutline}, {"land_lip", Tint("Rim")}, {"land", Tint("Ground")}};
        for (const auto& [shape, tint] : layers) {
            for (const Vec2 point : Cover(2, [this](TilePos tile) { return IsShore(tile); }))
                Lay(shape, point, tint);
            PaintNooks(shape + "_nook_low", 1, tint);
            PaintNooks(shape + "_nook_high", -1, tint);
        }
        for (const TilePos tile : AllTiles())
            if (IsLand(tile) && !IsShore(tile))
                Lay("land", kMapGrid.CenterOf(tile), Tint("Ground"));
    }

    // Rounds the corners of the sky that have land beside them and below (1) or above (-1).
    void PaintNooks(const std::string& shape, int down, Color tint)
    {
        for (const TilePos tile : AllTiles())
            for (const int side : {-1, 1})
                if (!IsLand(tile) && IsLand(tile + TilePos{side, 0}) && IsLand(tile + TilePos{0, down}))
                    Lay(shape, kMapGrid.CenterOf(tile), tint).SetScale({1.0 * side, 1});
    }

    void PaintPatches()
    {
        for (const TilePos tile : AllTiles()) {
            if (!IsLand(tile))
                continue;
            const Color tint = m_Random.Chance(kLightPatchChance) ? Tint("Patch") : Shade(0.15);
            Node& patch = Lay("patch", kMapGrid.CenterOf(tile) + Scatter(4), tint);
            patch.SetRotation(90 * m_Random.Int(0, 3));
        }
    }

    // Scenery stands on darker ground, which tells the player that nothing can ever be built there.
    void PaintThickets()
    {
        for (const Vec2 point : Cover(2, [this](TilePos tile) { return At(tile) == ETerrain::Scenery; }))
            Lay("thicket", point, Shade(0.7));
    }

    void PaintWater()
    {
        const std::pair<std::string_view, Color> layers[] = {{"pond_outline", kOutline},
                                                             {"pond_bank", Tint("Cliff")},
                                                             {"pond_shallows", Lerp(Tint("Water"), kWhite, 0.55)},
                                                             {"pond", Tint("Water")}};
        for (const auto& [shape, tint] : layers)
            for (const Vec2 point : Cover(3, [this](TilePos tile) { return At(tile) == ETerrain::Water; }))
                Lay(shape, point, tint);
    }

    // The indices into kSides of the directions in which some path leaves the tile.
    std::vector<int> LinksOf(TilePos tile) const
    {
        std::vector<int> links;
        for (int side = 0; side < 4; ++side) {
            const auto joins = [&](TilePos a, TilePos b) {
                return (a == tile && b == tile + kSides[side]) || (b == tile && a == tile + kSides[side]);
            };
            const auto passes = [&](const WayPath& path) {
                return std::ranges::adjacent_find(path.GetTiles(), joins) != path.GetTiles().end();
            };
            if (std::ranges::any_of(m_Level.paths, passes))
                links.push_back(side);
        }
        return links;
    }

    // An arm points right and a bend joins right and down; each quarter turn takes them one side on.
    void PaintPath(const std::string& shapes, Color tint, Vec2 shift)
    {
        for (const TilePos tile : AllTiles()) {
            const Vec2 centre = kMapGrid.CenterOf(tile) + shift;
            const auto links = LinksOf(tile);
            const auto linked = [&](int side) { return std::ranges::count(links, side % 4) > 0; };
            for (const int side : links) {
                if (linked(side + 1))
                    Lay(shapes + "_bend", centre, tint).SetRotation(90 * side);
                if (linked(side + 2) || links.size() == 1)
                    Lay(shapes + "_arm", centre, tint).SetRotation(90 * side);
            }
        }
    }

    void Decorate()
    {
        for (const TilePos tile : AllTiles()) {
            const Vec2 centre = kMapGrid.CenterOf(tile);
            const ETerrain terrain = At(tile);
            // On a boss level the home is hidden.
            const bool vacant = terrain == ETerrain::Home && m_Level.type == ELevelType::Boss;
            if (terrain == ETerrain::Scenery || vacant)
                m_Map.AddAt(Themed("scenery", kSceneryKinds), centre, Depth::OfStanding(centre.y));
            else if (terrain == ETerrain::Water)
                Float(*m_Island->AddAt(Themed("water", 2), centre + Scatter(7), kAfloat));
            else if (terrain == ETerrain::Ground && m_Random.Chance(kDecorChance))
                m_Island->AddAt(Themed("decor", kDecorKinds), centre + Scatter(20));
            else if (terrain == ETerrain::Path && m_Random.Chance(kPathDecorChance))
                m_Island->AddAt(Themed("pebbles", 2), centre + Scatter(6));
        }
        for (const TilePos entrance : m_Level.entrances)
            if (entrance != m_Level.entrances.front() || m_Level.type == ELevelType::Boss)
                Lay("burrow", kMapGrid.CenterOf(entrance), kWhite);
    }

    // Petals, snow or sparks: each fades in, drifts on the theme's wind, and starts again.
    void AddMotes()
    {
        const Vec2 wind{m_Level.theme.GetFloat("WindX"), m_Level.theme.GetFloat("WindY")};
        for (int i = 0; i < kMotes; ++i) {
            const Vec2 start{m_Random.Real(0, kMapWidth), m_Random.Real(0, kMapHeight)};
            const double seconds = m_Random.Real(4, 8);
            const auto mote = m_Map.AddAt(Sprite::Create(m_Level.themeFolder + "mote.png"), start, Depth::kMotes);
            mote->SetScale(m_Random.Real(0.7, 1.1)).SetOpacity(0);
            mote->Run(Loop(Parallel(MoveBy(seconds, wind * seconds + Scatter(30)), RotateBy(seconds, 240),
                                    Sequence(FadeTo(1, kMoteOpacity), Delay(seconds - 2), FadeOut(1))),
                           Place(start)));
        }
    }

    void Float(Node& node)
    {
        const double seconds = m_Random.Real(1.4, 2.2);
        node.Run(Loop(MoveBy(seconds, {3, 2}, Ease::SineInOut), MoveBy(seconds, {-3, -2}, Ease::SineInOut)));
    }

    Node& m_Map;
    NodePtr m_Island;
    const Level& m_Level;
    RandomStream m_Random;
};

} // namespace

void DrawMap(Node& map, const Level& level, int seed)
{
    Painter(map, level, seed).Paint();
}

} // namespace hg
