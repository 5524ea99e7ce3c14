/*
 * Lays cloud pictures over the map, either chosen by the name of a map object or as the fixed
 * cloud at the home. GameScene_OnCreate looks the name up in a table of builders and puts the
 * resulting node on the map layer at the object's point. A name that is not in the table, or a
 * missing scene, adds nothing.
 */
#include "battle/Clouds.h"

#include "battle/BattleSetup.h"
#include "core/GameScene.h"
#include "core/GsMgr.h"
#include "engine/Sprite.h"

namespace hg {
namespace {

constexpr int kCloudZ = 100;
constexpr Vec2 kUnderHome{0, -30};

struct CloudPicture {
    const char* spr;
    Vec2 pos; // of its lower left corner
};

Ptr<Sprite> CloudSprite(const std::string& file)
{
    return Sprite::Create("res/Level/Level_map/Cloud/" + file);
}

// Pictures are anchored at their lower left corner, so each offset runs from the map point to that
// corner.
NodePtr Cloud(std::initializer_list<CloudPicture> pictures)
{
    auto cloud = Node::Create();
    for (const auto& picture : pictures)
        cloud->AddAt(CloudSprite(picture.spr), picture.pos)->SetAnchor({0, 0});
    return cloud;
}

NodePtr Create_Cloud_11()
{
    return Cloud({{"1x1.png", {-20, -25}}});
}

NodePtr Create_Cloud_21()
{
    return Cloud({{"2x1.png", {5, -43}}});
}

NodePtr Create_Cloud_31()
{
    return Cloud({{"3x1.png", {0, -45}}});
}

NodePtr Create_Cloud_41()
{
    return Cloud({{"4x1.png", {0, -45}}});
}

NodePtr Create_Cloud_21_2()
{
    return Cloud({{"2x1_2.png", {0, -45}}});
}

NodePtr Create_Cloud_12()
{
    // One picture used three times, each copy 35 higher than the last, makes a column.
    return Cloud({{"1x1.png", {-10, -25}}, {"1x1.png", {-10, 10}}, {"1x1.png", {-10, 45}}});
}

// A map object's name can pick nothing but these.
constexpr struct {
    std::string_view name;
    NodePtr (*create)();
} g_create_cloud[] = {
    {"Cloud_11", Create_Cloud_11}, {"Cloud_21", Create_Cloud_21},     {"Cloud_31", Create_Cloud_31},
    {"Cloud_41", Create_Cloud_41}, {"Cloud_21_2", Create_Cloud_21_2}, {"Cloud_12", Create_Cloud_12},
};

} // namespace

void GameScene_OnCreate(const std::string& name, Vec2 point)
{
    auto* scene = GsMgr::GetGameScene();
    for (const auto& builder : g_create_cloud)
        if (scene && builder.name == name)
            scene->GetTmxLayer()->AddAt(builder.create(), point, kCloudZ);
}

// The home must already exist, since its position is read here.
void AddHomeCloud(GameScene& scene)
{
    scene.GetTmxLayer()->AddAt(CloudSprite("1x1.png"), scene.GetHome()->GetPosition() + kUnderHome, kCloudZ);
}

} // namespace hg
