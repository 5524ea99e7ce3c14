/*
 * Builds the nodes of the level map from fixed tables of places, which repeat upwards so that a
 * short table serves a tall map. IslandPosition is the one source of island heights: islands,
 * trails and the choice of the chapter whose haze tints the sky all follow it. TintSky works on
 * the node from Create_BgNode and finds its own haze there by tag, so it can be called again at
 * every new height. The clouds run their own actions and need no further calls.
 */
#include "LandCreate.h"

#include "Campaign.h"
#include "Globals.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "util/Widgets.h"

#include <span>

namespace hg {
namespace {

constexpr Vec2 g_CreateIsland[]{{510, 150},  {200, 200},  {370, 370},  {510, 440},  {510, 620},  {320, 680},
                                {120, 700},  {300, 840},  {500, 850},  {170, 960},  {360, 1060}, {270, 1190},
                                {150, 1310}, {400, 1270}, {510, 1400}, {120, 1460}, {220, 1620}, {410, 1630}};
constexpr int kIslandSlots = std::size(g_CreateIsland);
// One pass through the table lifts the next by 1615 points, so level 19 floats at y 1765, 135
// above level 18.
constexpr double kIslandRise = g_CreateIsland[kIslandSlots - 1].y - 15;

// Bottom edges of the stacked sky pictures. TintSky also takes the last one as the height of the
// haze.
constexpr double g_CreateBg[]{0, 1612, 3224, 4836, 6448};

// They repeat with the sky, in front of its haze.
struct FarThing {
    const char* picture;
    Vec2 place;
    double scale;
};
constexpr FarThing kFarThings[]{
    {"far_clouds.png", {420, 170}, 1.5},  {"far_clouds.png", {60, 560}, 1.2}, {"far_clouds.png", {600, 1130}, 1.3},
    {"far_clouds.png", {90, 1330}, 1},    {"far_isle.png", {110, 500}, 0.9},  {"far_isle.png", {560, 1170}, 0.8},
    {"far_isle.png", {60, 1010}, 0.55},   {"far_isle.png", {330, 1560}, 0.6}, {"far_balloon.png", {290, 610}, 0.8},
    {"far_balloon.png", {60, 1240}, 0.6}, {"far_birds.png", {230, 440}, 1},   {"far_birds.png", {500, 1080}, 0.9}};

// Marks the sky's current haze. A haze that fades out gives the tag up, so at most one child
// carries it.
constexpr int kHazeTag = 1;
constexpr double kHazeSeconds = 0.5;

struct ChapterLook {
    const char* theme;
    const char* keepsake; // an obstacle of that theme
    Color haze;           // over the blue sky
};
// Row 0 is chapter 1. The theme is a folder name, a picture name and the name of the haze, by
// which TintSky tells chapters apart, so no two rows may share one. An alpha of 0, as in the
// meadow, leaves the sky as it is.
constexpr ChapterLook kChapterLooks[kChapterCount]{
    {"meadow", "Bush", {120, 210, 255, 0}},       {"orchard", "AppleCrate", {255, 178, 190, 240}},
    {"stream", "Reeds", {110, 235, 215, 150}},    {"autumn", "Pumpkin", {255, 164, 92, 245}},
    {"marsh", "Toadstool", {112, 152, 122, 205}}, {"cave", "Crystal", {62, 42, 120, 220}},
    {"snow", "Snowman", {130, 156, 228, 170}},    {"night", "Lantern", {20, 22, 84, 225}},
    {"summit", "Gear", {160, 66, 76, 232}}};

struct Cloud {
    int type;
    Vec2 place;
    // Read only by CloudCluster; the drifting clouds all get the same opacity instead.
    int opacity = 255;
};
constexpr Cloud g_CreateCloud[]{{1, {262, -60}}, {3, {78, 70}},   {3, {444, 388}},  {1, {13, 557}},
                                {2, {220, 860}}, {3, {80, 1125}}, {3, {407, 1320}}, {1, {25, 1430}}};
constexpr int kCloudRows = std::size(g_CreateCloud);
// The height of one pass: cloud 19 takes row 3 in pass 2 and starts at y 557 + 2 * 1710 = 3977.
constexpr double kCloudRise = g_CreateCloud[kCloudRows - 1].place.y + 280;
constexpr int kDriftingClouds = 20;

constexpr Cloud kEndClouds[]{{1, {100, 100}, 150}, {2, {200, 200}, 150}, {3, {300, 300}, 150}, {1, {400, 400}, 200},
                             {2, {300, 300}, 150}, {3, {200, 200}, 150}, {1, {500, 600}, 200}, {2, {100, 100}, 150},
                             {3, {400, 500}, 200}, {2, {0, 600}, 200},   {3, {0, 200}, 150},   {1, {600, 100}, 200}};
constexpr Cloud kOpeningClouds[]{{1, {100, 100}}, {2, {200, 200}}, {3, {300, 300}}, {1, {400, 400}},
                                 {2, {300, 300}}, {3, {200, 200}}, {1, {0, 0}},     {2, {100, 100}},
                                 {3, {0, 0}},     {2, {0, 600}},   {3, {100, 700}}, {1, {600, 100}}};

Ptr<Sprite> MapSprite(std::string_view name)
{
    return Sprite::Create(fmt::format("res/Level/ChooseLevel_map/{}", name));
}

Ptr<Sprite> CloudSprite(int type)
{
    return MapSprite(fmt::format("cloud/{}.png", type));
}

NodePtr CloudCluster(std::span<const Cloud> clouds, double rotation = 0)
{
    auto cluster = Node::Create();
    for (const Cloud& cloud : clouds)
        cluster->AddAt(CloudSprite(cloud.type), cloud.place)
            ->SetScale(2)
            .SetOpacity(cloud.opacity)
            .SetRotation(rotation);
    return cluster;
}

// The cloud must already have its place, since the first leg starts there and later ones at
// kStartX. Each leg's time is its distance divided by the speed, which keeps the pace even: from x
// 100 to 700 at speed 20 takes 30 seconds, and each later crossing 50.
void Drift(Node& cloud)
{
    constexpr double kStartX = -300;
    const int speed = Random::Int(10, 30);
    const Vec2 end{Random::Int(700, 800), cloud.Position().y};
    cloud.Run(Sequence(MoveTo((end.x - cloud.Position().x) / speed, end),
                       Loop(Place({kStartX, end.y}), MoveTo((end.x - kStartX) / speed, end))));
}

// The land bears what grows in its chapter's battles, arranged differently on each of the six islands.
NodePtr Create_LandNode(int levelId)
{
    constexpr int kSceneryKinds = 3;
    const ChapterLook& look = kChapterLooks[ChapterOfLevel(levelId) - 1];
    // The side alternates every two levels and the scenery every three, so six levels in a row get
    // six different arrangements.
    const double side = levelId % 2 == 0 ? 1 : -1;
    const auto scenery = [&](int kind) {
        // Level 5 gets pictures 3 and 1.
        return Sprite::Create(fmt::format("res/Level/Theme/{}/scenery{}.png", look.theme, kind % kSceneryKinds + 1));
    };
    auto island = Node::Create();
    island->Add(MapSprite(fmt::format("island/{}.png", look.theme)))->SetFlipped(side < 0);
    island->AddAt(scenery(levelId), {-76 * side, 46})->SetScale(0.95);
    island->AddAt(scenery(levelId + 1), {70 * side, 46})->SetScale(0.7);
    island->AddAt(Sprite::Create(fmt::format("res/Building/{}.png", look.keepsake)), {84 * side, -2})->SetScale(0.55);
    const auto button = MakeButton({.name = fmt::format("Level{}", levelId), .picture = "level.png"});
    island->AddAt(button, {0, 20}, 10, kLevelButtonTag);
    return island;
}

// Climbs while the next island lies below the height: at 500 it stops at level 4, whose successor
// floats at 620. Below the first island the answer is the first level's chapter, above the last
// one the last level's.
int ChapterAtHeight(double height)
{
    int levelId = 1;
    while (levelId < kLevelCount && IslandPosition(levelId + 1).y < height)
        ++levelId;
    return ChapterOfLevel(levelId);
}

} // namespace

// Levels count from 1; a 0 would read before the table. Level 20 is slot 1 of pass 1, at {200,
// 1815}.
Vec2 IslandPosition(int levelId)
{
    const int pass = (levelId - 1) / kIslandSlots;
    return g_CreateIsland[(levelId - 1) % kIslandSlots] + Vec2{0, pass * kIslandRise};
}

NodePtr Create_IslandNode(int levelId)
{
    auto island = Create_LandNode(levelId);
    island->SetPosition(IslandPosition(levelId)).SetScale(kIslandScale);
    return island;
}

// Needs a level from 2 up, as it starts at the island before.
NodePtr Create_TrailNode(int levelId)
{
    constexpr double kStride = 30;
    const Vec2 from = IslandPosition(levelId - 1);
    const Vec2 to = IslandPosition(levelId);
    const int steps = static_cast<int>(Distance(from, to) / kStride);
    auto trail = Node::Create();
    // Two steps at either end stay free for the islands. Levels 1 and 2 lie about 314 points
    // apart, which makes 10 steps and 7 stones. With fewer than 4 steps the loop does not run, so
    // a distance of 0 causes no division.
    for (int step = 2; step <= steps - 2; ++step) {
        const double share = static_cast<double>(step) / steps;
        // The path hangs in a curve that is 0 at both ends and 15 points deep in the middle.
        const Vec2 sag{0, -60 * share * (1 - share)};
        trail->AddAt(MapSprite("island/step.png"), Lerp(from, to, share) + sag);
    }
    return trail;
}

NodePtr Create_BgNode()
{
    auto sky = Node::Create();
    for (const double y : g_CreateBg) {
        sky->AddAt(MapSprite("chooselevel_bg.jpg"), {0, y})->SetAnchor({0, 0});
        // Order 2 keeps these above the haze, which TintSky adds with order 1.
        for (const FarThing& thing : kFarThings)
            sky->AddAt(MapSprite(thing.picture), thing.place + Vec2{0, y}, 2)->SetScale(thing.scale);
    }
    return sky;
}

// Mixed skies look muddy, so the sky never rests between two chapters.
void TintSky(Node& sky, double height)
{
    const ChapterLook& look = kChapterLooks[ChapterAtHeight(height) - 1];
    const auto old = sky.Child(kHazeTag);
    // Repeated calls within a chapter end here, even while its haze is still fading in.
    if (old && old->Name() == look.theme)
        return;

    const auto haze = Panel::Create(look.haze, {g_vSize.width, g_CreateBg[std::size(g_CreateBg) - 1]});
    if (old) {
        // The old haze may still be fading in, and that action would work against the fade-out.
        old->StopActions();
        // Without the tag the old haze is no longer found, so the next call meets the new one
        // while this one fades and removes itself.
        old->SetTag(kNoTag).Run(Sequence(FadeOut(kHazeSeconds), RemoveSelf()));
        // Only a haze that replaces another starts invisible; the first shows at its full alpha at
        // once.
        haze->SetOpacity(0).Run(FadeTo(kHazeSeconds, look.haze.a));
    }
    sky.Add(haze, 1, kHazeTag)->SetName(look.theme);
}

NodePtr Create_CloudNode()
{
    constexpr int kVeilOpacity = 70; // they pass in front of the islands
    auto layer = Node::Create();
    for (int i = 0; i < kDriftingClouds; ++i) {
        const Cloud& row = g_CreateCloud[i % kCloudRows];
        const int pass = i / kCloudRows;
        // The place must be set before Drift reads it.
        const auto cloud = layer->AddAt(CloudSprite(row.type), row.place + Vec2{0, pass * kCloudRise});
        Drift(cloud->SetAnchor({0, 0}).SetOpacity(kVeilOpacity));
    }
    return layer;
}

NodePtr Create_EndClouds()
{
    return CloudCluster(kEndClouds);
}

void PartClouds(Node& center)
{
    constexpr int kAboveEverything = 10000;
    const Vec2 farCorner{g_DesignSize.width, g_DesignSize.height};
    // The same bank of cloud serves twice. A scale of -1 turns the second one round about the
    // opposite corner, and the factor on the movement sends the two apart. Each removes itself
    // after 1.5 seconds.
    for (const double side : {1, -1}) {
        const Vec2 corner = center.Center() + (side > 0 ? Vec2{} : farCorner);
        const auto half = center.AddAt(CloudCluster(kOpeningClouds, 45), corner, kAboveEverything);
        half->SetScale(side).Run(Sequence(MoveBy(1.5, Vec2{-800, -300} * side), RemoveSelf()));
    }
}

} // namespace hg
