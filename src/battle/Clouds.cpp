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
    std::string_view name; // of the map object that it belongs to
    const char* spr;
    Vec2 pos;
};

constexpr CloudPicture g_create_cloud[] = {
    {"Cloud_11", "1x1.png", {-20, -25}},   {"Cloud_21", "2x1.png", {5, -43}},
    {"Cloud_31", "3x1.png", {0, -45}},     {"Cloud_41", "4x1.png", {0, -45}},
    {"Cloud_21_2", "2x1_2.png", {0, -45}}, {"Cloud_12", "1x1.png", {-10, -25}},
    {"Cloud_12", "1x1.png", {-10, 10}},    {"Cloud_12", "1x1.png", {-10, 45}},
};

Ptr<Sprite> CloudSprite(const std::string& file)
{
    return Sprite::Create("res/Level/Level_map/Cloud/" + file);
}

} // namespace

void GameScene_OnCreate(const std::string& name, Vec2 point)
{
    auto* scene = GsMgr::GetGameScene();
    if (!scene)
        return;
    for (const auto& picture : g_create_cloud)
        if (picture.name == name)
            scene->GetTmxLayer()->AddAt(CloudSprite(picture.spr), point + picture.pos, kCloudZ)->SetAnchor({0, 0});
}

void AddHomeCloud(GameScene& scene)
{
    scene.GetTmxLayer()->AddAt(CloudSprite("1x1.png"), scene.GetHome()->GetPosition() + kUnderHome, kCloudZ);
}

} // namespace hg
