/*
 * Answers host calls from a table of replies keyed by method name, and records each call before it
 * is answered.
 */
#include "playtest/PhoneHost.h"

namespace hg {

PhoneHost::PhoneHost(std::optional<std::string> deviceInfo, std::optional<std::string> control)
    : m_Replies{
          {"GetDeviceInfor",
           {true, deviceInfo.value_or("000000000000017^001010000000025^02:00:00:00:00:33^our^false^0")}},
          {"GetMediaCode", {true, control.value_or("our")}},
          {"GetActiveInfor", {true, std::string()}},
          {"HasPayGoods", {true, false}},
          {"isMusicEnabled", {true, true}},
      }
{
}

HostReply PhoneHost::Call(const HostCall& call)
{
    m_Calls.push_back(call);
    const auto found = m_Replies.find(call.method);
    // A method without an entry still counts as answered, with nothing but `ok` set.
    return found != m_Replies.end() ? found->second : HostReply{.ok = true};
}

} // namespace hg
