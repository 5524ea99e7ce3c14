#include "host/Host.h"

namespace hg {
namespace {

// Nothing stands behind a desktop game, so every call fails and its caller falls back on a default.
class DesktopHost final : public Host {
public:
    EPlatform Platform() const override { return EPlatform::Desktop; }
    HostReply Call(const HostCall&) override { return {}; }
};

std::shared_ptr<Host> s_Host;

} // namespace

Host& Host::Current()
{
    if (!s_Host)
        s_Host = std::make_shared<DesktopHost>();
    return *s_Host;
}

void Host::Use(std::shared_ptr<Host> host)
{
    s_Host = std::move(host);
}

} // namespace hg
