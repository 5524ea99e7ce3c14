// A battle without the game's rules, for the core's tests.
#pragma once

#include "core/Core.h"
#include "core/CoreListener.h"
#include "engine/Director.h"
#include "platform/Headless.h"

#include <gmock/gmock.h>

namespace hg {

constexpr int kNormalLevel = 901;
constexpr int kBossLevel = 902;
constexpr int kFortLevel = 903;

// The normal level's path runs from left to right at this height.
constexpr double kLane = 455;

// Listens to the core, and answers with no more of the rules than a battle needs.
class Battle : public testing::Test, public CoreListener {
protected:
    Battle() { SetCoreListener(this); }
    ~Battle() override { SetCoreListener(nullptr); }

    GameScene& Scene() { return *GsMgr::GetGameScene(); }

    void Start(int level = kNormalLevel, EDupType mode = EDupType::Normal)
    {
        ASSERT_TRUE(GsMgr::CreateLevel(1, level, mode));
        Scene().SetCountDown(false);
        Scene().SetPause(false);
    }

    // The normal level's path, with nothing beside it and no wave for an hour.
    void StartEmpty()
    {
        const auto data = ConfigNode::Parse(R"({"Type": 1, "Theme": "meadow", "Money": 100, "FirstWave": 3600,
            "Map": ["........", "........", "........", "........", "S======H", "........", "........", "........",
                    "........", "........", "........"],
            "Monsters": [[{"Type": "Grub"}]]})",
                                            "empty");
        GsMgr::StartLevel(1, 1, EDupType::Normal, Level::Read(data)).SetCountDown(false);
        Scene().SetPause(false);
    }

    void Run(double seconds)
    {
        for (long tick = std::lround(seconds * kTicksPerSecond); tick > 0; --tick)
            m_Engine.Tick();
    }

    template <class T>
    Ptr<T> Put(Ptr<T> object, Vec2 position)
    {
        object->SetPosition(position);
        Scene().AddObject(object);
        return object;
    }

    Ptr<Tower> Build(const std::string& type, Vec2 position, int level = 1)
    {
        return Put(Tower::Create(type, level), position);
    }

    // A monster that outlasts a test, and stands still unless it is given a speed.
    Ptr<Monster> Dummy(Vec2 position, const std::string& type = "Grub", double speed = 0)
    {
        const auto monster = Monster::ScriptCreate({}, type, 0);
        monster->SetMaxHP(1e6);
        monster->SetHP(1e6);
        monster->GetMove().SetSpeed(speed);
        return Put(monster, position);
    }

    static double Lost(const GameObject& object) { return object.GetMaxHP() - object.GetHP(); }

    void Note(std::string call) { calls.push_back(std::move(call)); }
    int Count(const std::string& call) const { return static_cast<int>(std::ranges::count(calls, call)); }

    std::vector<std::string> calls;

private:
    Headless m_Engine{HONEYGUARD_SOURCE_DIR "/tests/res"};
};

} // namespace hg
