// What the tests of the title, the main menu, the level map and the preview share.
#pragma once

#include "Campaign.h"
#include "GameSceneMgr.h"
#include "Record.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "platform/DiskFiles.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace hg {

class FrontTest : public GameTest {
protected:
    static constexpr int64_t kNoon = 1'772'884'800;
    static constexpr double kEntrance = 0.6;

    // Starts at the title, as a player who has been through the lessons.
    void StartAsRegular()
    {
        options.now = kNoon;
        Start();
        for (const char* lesson : {"WelCome", "HeroLvlUp", "UseLevelBuff", "TowerStrengthLevelUp",
                                   "TowerStrengthLevelUp2", "MaxTowerStrengthLevel"})
            record.TutorialOnFinish(lesson, true);
        record.setRegister(1, {}, 1);
    }

    void Win(int firstLevel, int lastLevel, int stars, EDupType mode = EDupType::Normal)
    {
        for (int levelId = firstLevel; levelId <= lastLevel; ++levelId)
            record.OnLevelWin(mode, ChapterOfLevel(levelId), levelId, stars, 150);
    }

    void Give(ESaveNumType kind, int64_t total)
    {
        record.DelData(kind, record.GetData(kind));
        record.AddData(kind, total, EDataGetType::Free);
    }

    void Open(std::string_view button)
    {
        Tap(button);
        Wait(kEntrance);
    }

    void EnterMenu()
    {
        Wait(1.6);
        Open("Button_Login");
    }

    void EnterMap()
    {
        EnterMenu();
        Open("Button_EnterGame");
    }

    // Brings the island to the middle of the map first, clear of the buttons around it. Earlier toasts run out.
    void TapLevel(int levelId)
    {
        const std::string name = fmt::format("Level{}", levelId);
        const auto view = As<ScrollView>(Screen::Get("PageView"));
        view->ScrollTo(view->Offset() + Screen::CenterOf(*Screen::Get(name)).y - view->Center().y);
        Wait(4);
        Open(name);
    }

    // Stands in for that level's file. Call it before starting.
    void WriteLevel(int levelId, const std::string& text)
    {
        options.resources = DataDir() + "/res";
        std::filesystem::create_directories(options.resources + "/Level");
        DiskFiles().Write(fmt::format("{}/Level/Level{}.json", options.resources, levelId), text);
    }

    static bool PreviewIsOpen() { return GsMgr_IsExistUI("LevelTip"); }

    Record& record = Record::GetInstance();
};

} // namespace hg
