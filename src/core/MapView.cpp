#include "core/MapView.h"

#include "core/Contour.h"
#include "core/Depth.h"
#include "core/Level.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <numbers>

namespace hg {
namespace {

// The shapes are grey and shared by every theme, which tints them. Each shape is laid in whole layers, the widest
// first, so that the pieces merge into one form with one outline.
constexpr std::string_view kShapes = "Level/Level_map/Ground/";
constexpr Color kOutline{95, 45, 34};

constexpr int kCliffKinds = 2;
constexpr int kEdgeKinds = 2;
constexpr int kHangingKinds = 2;
constexpr int kFringeKinds = 3;
constexpr int kDecorKinds = 4;
constexpr int kSceneryKinds = 3;
constexpr double kHangingChance = 0.8;
constexpr double kCoastFringeChance = 0.6;
constexpr double kPondFringeChance = 0.45;
constexpr double kDecorChance = 0.42;
constexpr double kPathDecorChance = 0.35;
constexpr double kLightPatchChance = 0.6;
// Above all that lies still, which the renderer then keeps as one picture.
constexpr int kAfloat = 1;
constexpr int kMotes = 10;
constexpr double kMoteOpacity = 220;

// How far each layer of the island's edge and of a pond lies below the ground.
constexpr Vec2 kSunlitRim{0, -3};
constexpr Vec2 kLip{0, -11};
constexpr Vec2 kLedge{0, -26};
constexpr Vec2 kWaterLevel{0, -4};
constexpr Vec2 kPathBed{0, -2};
constexpr Vec2 kPavingShadow{0, -3.5};

// A piece of a region's border, and which of the drawings of its kind it shows in every layer.
struct Border : ContourPiece {
    std::string drawing;
};

struct Region {
    std::vector<Border> border;
    std::vector<Vec2> inside;
};

// Where the border runs through its piece, when it keeps that far outside the region's tiles.
Vec2 PointOn(const ContourPiece& piece, double outside)
{
    constexpr double kRounding = 11;
    const auto step = [&](int side) {
        const TilePos tile = kSides[(piece.turns + side) % 4];
        return Vec2{1.0 * tile.x, -1.0 * tile.y};
    };
    if (piece.kind == EContourPiece::Edge)
        return piece.centre - step(1) * outside;
    const double inward = piece.kind == EContourPiece::Corner ? kRounding : -kRounding;
    return piece.centre + (step(0) + step(1)) * (inward - outside / std::numbers::sqrt2);
}

class Painter {
public:
    Painter(Node& map, const Level& level, int seed)
        : m_Map(map), m_Island(map.Add(Node::Create(), Depth::kIsland)), m_Level(level), m_Random(seed)
    {
    }

    void Paint()
    {
        const Region land = Trace([this](TilePos tile) { return IsLand(tile); });
        const Region water = Trace([this](TilePos tile) { return At(tile) == ETerrain::Water; });
        PaintBorder(land, "ledge", Tint("Cliff"), kLedge);
        PaintCliffs();
        PaintGround(land);
        PaintPatches();
        PaintThickets();
        PaintPath(Shape("path_verge"), Shade(0.4));
        PaintWater(water);
        PaintRoad();
        AddFringe(land, 12, kCoastFringeChance, 1);
        AddFringe(water, -7, kPondFringeChance, 0.75);
        Decorate();
        AddMotes();
    }

private:
    ETerrain At(TilePos tile) const { return m_Level.terrain.Or(tile, ETerrain::Sky); }
    bool IsLand(TilePos tile) const { return At(tile) != ETerrain::Sky; }

    Color Tint(std::string_view key) const
    {
        const long rgb = std::strtol(m_Level.theme.GetString(key).c_str(), nullptr, 16);
        return {static_cast<int>(rgb >> 16 & 255), static_cast<int>(rgb >> 8 & 255), static_cast<int>(rgb & 255)};
    }

    Color Shade(double depth) const { return Lerp(Tint("Ground"), Tint("Rim"), depth); }

    static std::string Shape(std::string_view name) { return fmt::format("{}{}", kShapes, name); }

    Node& Lay(std::string_view picture, Vec2 point, Color tint)
    {
        return m_Island->AddAt(Sprite::Create(fmt::format("{}.png", picture)), point)->SetColor(tint);
    }

    Ptr<Sprite> OneOf(std::string_view pictures, int kinds)
    {
        auto sprite = Sprite::Create(fmt::format("{}{}.png", pictures, m_Random.Int(1, kinds)));
        sprite->SetFlipped(m_Random.Chance(0.5));
        return sprite;
    }

    Ptr<Sprite> Themed(const char* pictures, int kinds) { return OneOf(m_Level.themeFolder + pictures, kinds); }

    Vec2 Scatter(double reach) { return {m_Random.Real(-reach, reach), m_Random.Real(-reach, reach)}; }

    Region Trace(const std::function<bool(TilePos)>& belongs)
    {
        Region region;
        for (const ContourPiece& piece : TraceContour(belongs)) {
            if (piece.kind == EContourPiece::Inside)
                region.inside.push_back(piece.centre);
            else if (piece.kind == EContourPiece::Edge)
                region.border.push_back({piece, fmt::format("edge{}", m_Random.Int(1, kEdgeKinds))});
            else
                region.border.push_back({piece, piece.kind == EContourPiece::Corner ? "corner" : "nook"});
        }
        return region;
    }

    void PaintBorder(const Region& region, std::string_view layer, Color tint, Vec2 shift = {})
    {
        for (const Border& piece : region.border)
            Lay(fmt::format("{}_{}", Shape(layer), piece.drawing), piece.centre + shift, tint)
                .SetRotation(90 * piece.turns);
    }

    // Only a region's top layer needs an inside.
    void PaintWhole(const Region& region, std::string_view layer, Color tint, Vec2 shift)
    {
        PaintBorder(region, layer, tint, shift);
        for (const Vec2 centre : region.inside)
            Lay(Shape("inside"), centre + shift, tint);
    }

    // A cliff that fills a gap of one tile lies in shadow, or it would pass for a rock.
    void PaintCliffs()
    {
        std::vector<Vec2> overhangs;
        for (const TilePos tile : AllTiles()) {
            if (!IsLand(tile) || IsLand(tile + TilePos{0, 1}))
                continue;
            const bool inShadow = IsLand(tile + TilePos{0, 2});
            m_Island->AddAt(OneOf(Shape(m_Level.theme.GetString("Rock")), kCliffKinds), kMapGrid.CenterOf(tile))
                ->SetColor(Lerp(Tint("Cliff"), kBlack, inShadow ? 0.55 : 0));
            if (!inShadow && m_Random.Chance(kHangingChance))
                overhangs.push_back(kMapGrid.CenterOf(tile + TilePos{0, 1}));
        }
        for (const Vec2 centre : overhangs)
            m_Island->AddAt(Themed("hanging", kHangingKinds), centre);
    }

    // The centres of the tiles of that terrain, and the points halfway between neighbours.
    std::vector<Vec2> Cover(ETerrain terrain) const
    {
        std::vector<Vec2> points;
        for (const TilePos tile : AllTiles()) {
            const auto joins = [&](int x, int y) { return At(tile + TilePos{x, y}) == terrain; };
            for (const TilePos step : {TilePos{0, 0}, {1, 0}, {0, 1}, {1, 1}})
                if (joins(0, 0) && joins(step.x, 0) && joins(0, step.y) && joins(step.x, step.y))
                    points.push_back(Lerp(kMapGrid.CenterOf(tile), kMapGrid.CenterOf(tile + step), 0.5));
        }
        return points;
    }

    void PaintGround(const Region& land)
    {
        const std::string coast = m_Level.theme.GetString("Coast");
        PaintBorder(land, coast + "_outline", kOutline);
        PaintBorder(land, coast + "_outline", kOutline, kLip);
        PaintBorder(land, coast, Tint("Rim"), kLip);
        PaintBorder(land, coast, Lerp(Tint("Patch"), kWhite, 0.35));
        PaintWhole(land, coast, Tint("Ground"), kSunlitRim);
    }

    void PaintPatches()
    {
        for (const TilePos tile : AllTiles()) {
            if (!IsLand(tile))
                continue;
            const Color tint = m_Random.Chance(kLightPatchChance) ? Tint("Patch") : Shade(0.15);
            Node& patch = Lay(Shape("patch"), kMapGrid.CenterOf(tile) + Scatter(4), tint);
            patch.SetRotation(90 * m_Random.Int(0, 3));
        }
    }

    // Scenery stands on darker ground, which tells the player that nothing can ever be built there.
    void PaintThickets()
    {
        for (const Vec2 point : Cover(ETerrain::Scenery))
            Lay(Shape("thicket"), point, Shade(0.7));
    }

    void PaintWater(const Region& water)
    {
        PaintBorder(water, "pond_outline", Lerp(kOutline, Tint("Rim"), 0.25));
        PaintBorder(water, "pond_bank", Lerp(Tint("Cliff"), kBlack, 0.12));
        PaintBorder(water, "pond_foam", Tint("Foam"), kWaterLevel);
        PaintBorder(water, "pond", Lerp(Tint("Water"), Tint("Foam"), 0.35), kWaterLevel);
        PaintWhole(water, "pond_deep", Tint("Water"), kWaterLevel);
    }

    // Tufts and stones that break the line of a border.
    void AddFringe(const Region& region, double outside, double chance, double scale)
    {
        for (const Border& piece : region.border)
            if (m_Random.Chance(chance))
                m_Island->AddAt(Themed("fringe", kFringeKinds), PointOn(piece, outside) + Scatter(2))
                    ->SetScale(scale * m_Random.Real(0.85, 1.1));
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

    // An arm points right and a bend joins right and down; each quarter turn takes them one side on. At a junction
    // the arms lie on top.
    void PaintPath(const std::string& pieces, Color tint, Vec2 shift = {})
    {
        for (const TilePos tile : AllTiles()) {
            const Vec2 centre = kMapGrid.CenterOf(tile) + shift;
            const auto links = LinksOf(tile);
            const auto linked = [&](int side) { return std::ranges::count(links, side % 4) > 0; };
            for (const int side : links)
                if (linked(side + 1))
                    Lay(pieces + "_bend", centre, tint).SetRotation(90 * side);
            for (const int side : links)
                if (linked(side + 2) || links.size() == 1)
                    Lay(pieces + "_arm", centre, tint).SetRotation(90 * side);
        }
    }

    // The paving is drawn without light, as its pieces turn; a darker copy beneath gives it its thickness.
    void PaintRoad()
    {
        const std::string paving = m_Level.themeFolder + "paving";
        PaintPath(Shape("path_wide"), Tint("PathRim"));
        PaintPath(Shape("path"), Tint("Path"), kPathBed);
        PaintPath(paving, Lerp(Tint("PathRim"), kWhite, 0.35), kPavingShadow);
        PaintPath(paving, kWhite, {0, -1.5});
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
                Lay(Shape("burrow"), kMapGrid.CenterOf(entrance), kWhite);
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
