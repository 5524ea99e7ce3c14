/*
 * Turns a level into a GameScene, makes that scene the director's running one and sets it up. The
 * battle is found again by asking the director, so no pointer to it is kept here.
 */
#include "core/GsMgr.h"

#include "core/GameScene.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace hg {

bool GsMgr::CreateLevel(int chapterId, int levelId, EDupType mode)
{
    try {
        // Load finishes before StartLevel is entered, so a ConfigError from it comes before the
        // running scene is replaced.
        StartLevel(chapterId, levelId, mode, Level::Load(levelId));
        return true;
    } catch (const ConfigError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

GameScene& GsMgr::StartLevel(int chapterId, int levelId, EDupType mode, Level level)
{
    const auto scene = std::make_shared<GameScene>(chapterId, levelId, mode, std::move(level));
    Director::Get().RunScene(scene);
    g_Scheduler.SchedulerSetPause(false);
    scene->SetUp();
    return *scene;
}

GameScene* GsMgr::GetGameScene()
{
    Node* running = Director::Get().Scene().get();
    // The exact type is compared, which makes the static_cast valid; GameScene is final, so no
    // subclass is missed.
    return running && typeid(*running) == typeid(GameScene) ? static_cast<GameScene*>(running) : nullptr;
}

} // namespace hg
