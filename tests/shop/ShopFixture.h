// What the tests of purchases share.
#pragma once

#include "Record.h"
#include "shop/PayReturn.h"
#include "support/GameTest.h"

#include <map>

namespace hg {

using Counts = std::map<ESaveNumType, int64_t>;

class ShopFixture : public GameTest {
protected:
    static constexpr double kEntrance = 0.6;

    static void Give(ESaveNumType kind, int64_t total)
    {
        Record& record = Record::GetInstance();
        record.DelData(kind, record.GetData(kind));
        record.AddData(kind, total, EDataGetType::Free);
    }

    // By how much the counted items change while `act` runs; those that do not are left out.
    static Counts Gains(const std::function<void()>& act)
    {
        Counts gains;
        const auto tally = [&](int sign) {
            for (int kind = static_cast<int>(ESaveNumType::Food); kind <= static_cast<int>(ESaveNumType::Relive);
                 ++kind)
                gains[ESaveNumType{kind}] += sign * Record::GetInstance().GetData(ESaveNumType{kind});
        };
        tally(-1);
        act();
        tally(1);
        std::erase_if(gains, [](const auto& gain) { return gain.second == 0; });
        return gains;
    }

    // Scrolls to the button and taps it.
    Counts Buy(std::string_view button)
    {
        if (IsShown("ScrollView"))
            Reveal(button);
        return Gains([&] { Tap(button); });
    }

    void DismissReward()
    {
        Wait(1.1);
        Tap(Vec2{320, 20});
    }

    // A continuation that counts its runs in `m_Continued`.
    PayReturnTable Counting()
    {
        return PayReturnTable([this] { ++m_Continued; });
    }
    int m_Continued = 0;
};

} // namespace hg
