// A stand-in for an Android phone's host layer: it answers from fixed texts and remembers what it was asked.
#pragma once

#include "host/Host.h"

#include <map>

namespace hg {

class PhoneHost final : public Host {
public:
    // A text left out gets a plausible phone's, on the channel "our".
    explicit PhoneHost(std::optional<std::string> deviceInfo = {}, std::optional<std::string> control = {});

    EPlatform Platform() const override { return EPlatform::Android; }
    HostReply Call(const HostCall& call) override;

    // Changes the reply to one method.
    void SetReply(const std::string& method, HostReply reply) { m_Replies[method] = std::move(reply); }
    const std::vector<HostCall>& Calls() const { return m_Calls; }

private:
    std::map<std::string, HostReply> m_Replies;
    std::vector<HostCall> m_Calls;
};

} // namespace hg
