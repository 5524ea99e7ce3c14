/*
 * Plays the game's web service and phone host with drawn answers, some of them malformed. Post
 * only queues an answer with a delay, and each call of Deliver counts the delays down and hands
 * over what is due. The host texts are built at once from the caller's dice.
 */
#include "playtest/monkey/StandIns.h"

#include "engine/Director.h"

#include <utility>

namespace hg::Monkey {
namespace {

constexpr int kSwitchCount = 8;

// Each serves every exchange, which reads only its own members.
constexpr const char* kGoodAnswers[]{
    R"({"ActivityEnabled": 1, "UserEnabled": -1, "status": "1", "code": "2,1000|5,3"})",
    R"({"ActivityEnabled": 0, "UserEnabled": -1, "status": "1", "code": "3,50|4,2|11,1", "Probability": [9, 9, 9, 9, 9, 9, 9, 9]})",
};
constexpr const char* kBadAnswers[]{
    "",
    "<html>502 %s {}</html>",
    "[1, 2]",
    R"({"ActivityEnabled": false, "UserEnabled": 0, "status": 1})",
    R"({"ActivityEnabled": "", "UserEnabled": -1, "status": "1", "Probability": [0, 0, 0, 0, 0, 0, 0, 0, 0]})",
    R"({"ActivityEnabled": 1, "UserEnabled": -1, "status": "1", "code": "2,-9|3|x,y|99,1|5,1e99|,|14,1|15,1|12,3|8,1e9",
        "Probability": [-5, "x", null, 1e308, 1e308]})",
};

} // namespace

void MoodyWebService::Post(const std::string&, const std::string&, std::function<void(HttpAnswer)> done)
{
    // Nothing is answered within Post itself: a delay of 1 falls due at the next Deliver, one of 3
    // at the third.
    const int delay = m_Dice.Chance(0.8) ? 1 : m_Dice.Int(1, 10 * kTicksPerSecond);
    const char* body = m_Dice.Chance(0.8) ? m_Dice.Pick(kGoodAnswers) : m_Dice.Pick(kBadAnswers);
    // An empty body becomes a default HttpAnswer instead of one built from status 200 and a text.
    m_Exchanges.push_back({delay, *body ? HttpAnswer{200, body} : HttpAnswer{}, std::move(done)});
}

void MoodyWebService::Deliver()
{
    // The list is emptied before the loop, so a callback that posts again adds to the new list and
    // does not disturb the one being walked.
    for (Exchange& exchange : std::exchange(m_Exchanges, {})) {
        if (--exchange.ticksLeft > 0)
            m_Exchanges.push_back(std::move(exchange));
        else
            exchange.done(exchange.answer);
    }
}

std::string HostSwitches(Dice& dice)
{
    std::string switches;
    for (int i = 0; i < kSwitchCount; ++i)
        switches.append(i > 0 ? "^" : "").append(dice.Chance(0.7) ? "1" : "0");
    return switches;
}

std::string PayAnswer(const std::string& payCode, Dice& dice)
{
    if (dice.Chance(0.15))
        return dice.OneOf<std::string>({"", "^^^", payCode, "1^1", payCode + "^yes", "%s{}^1^\xff"});
    // With a payCode of 7 this gives 7^1 or 7^0, and three times in ten the switches follow.
    const std::string answer = payCode + (dice.Chance(0.7) ? "^1" : "^0");
    return dice.Chance(0.3) ? answer + "^" + HostSwitches(dice) : answer;
}

std::string HostRewards(Dice& dice)
{
    return dice.OneOf({"2^5_100^1", "3^4^11_20^2^1", "2^2^2_1", "2^3_-5^1e99", "9^x_1^1", "_", ""});
}

} // namespace hg::Monkey
