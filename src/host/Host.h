// The phone's host layer: static methods that the game calls by name. docs/host.md lists them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace hg {

enum class EPlatform { Desktop, IPhone, IPad, Mac, Android };

using HostValue = std::variant<bool, int, std::string>;

struct HostCall {
    std::string className;
    std::string method;
    std::vector<HostValue> values;
    std::string signature;         // Android: the method's type signature
    std::vector<std::string> keys; // Apple platforms: a name for each value
};

struct HostReply {
    bool ok = false;
    std::optional<HostValue> value; // a query's answer
};

class Host {
public:
    virtual ~Host() = default;

    virtual EPlatform Platform() const = 0;
    virtual HostReply Call(const HostCall& call) = 0;

    // The host chosen at start-up; the desktop's until then.
    static Host& Current();
    // Null chooses the desktop.
    static void Use(std::shared_ptr<Host> host);
};

} // namespace hg
