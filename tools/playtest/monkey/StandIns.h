// The outside world as the monkey plays it: mostly helpful, now and then late, silent or mad.
#pragma once

#include "engine/Services.h"
#include "playtest/monkey/Dice.h"

#include <vector>

namespace hg::Monkey {

// The activity web service.
class MoodyWebService final : public Http {
public:
    explicit MoodyWebService(std::uint64_t seed) : m_Dice(seed) {}

    void Post(const std::string& url, const std::string& body, std::function<void(HttpAnswer)> done) override;
    void Deliver() override;

private:
    struct Exchange {
        int ticksLeft;
        HttpAnswer answer;
        std::function<void(HttpAnswer)> done;
    };

    Dice m_Dice;
    std::vector<Exchange> m_Exchanges;
};

// The texts of a phone's host; docs/host.md lists their fields.
std::string HostSwitches(Dice& dice);
std::string PayAnswer(const std::string& payCode, Dice& dice);
std::string HostRewards(Dice& dice);

} // namespace hg::Monkey
