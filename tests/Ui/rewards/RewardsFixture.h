// What the tests of the free rewards and of the festival share.
#pragma once

#include "GameSceneMgr.h"
#include "Ui/front/ChooseLevelUI.h"
#include "engine/Services.h"
#include "shop/ShopFixture.h"
#include "util/Dates.h"

namespace hg {

class RewardsFixture : public ShopFixture {
protected:
    static constexpr double kTurn = 6.1;

    void EnterMainMenu()
    {
        GsMgr_RunScene(ChooseLevelUI::Create());
        Wait(kEntrance);
    }

    // Past the sign-in, which greets the player by itself.
    void StartOnMainMenu()
    {
        Start();
        EnterMainMenu();
        Press(Key::Back);
    }

    void Open(std::string_view button)
    {
        Tap(button);
        Wait(kEntrance);
    }

    void PassDays(int days) { SetClock(Clock::Epoch() + days * kSecondsPerDay); }

    Counts GainsOfTap(std::string_view button, double wait = 0)
    {
        return Gains([&] {
            Tap(button);
            Wait(wait);
        });
    }

    // The picture and the label that stand nearest to the wheel's pointer on the screen.
    static std::string AtPointer()
    {
        const Vec2 pointer = Screen::CenterOf(*Find("pointer"));
        const auto distance = [&](const NodePtr& node) { return (Screen::CenterOf(*node) - pointer).Length(); };
        const auto items = Find("itemNode")->Children();
        std::size_t nearest = 0;
        for (std::size_t i = 0; i < items.size(); i += 2)
            if (distance(items[i]) < distance(items[nearest]))
                nearest = i;
        const std::string picture = items[nearest]->Summary().picture;
        return picture.substr(picture.rfind('/') + 1) + items[nearest + 1]->Summary().text;
    }
};

} // namespace hg
