/*
 * Runs a table of addresses through ParseCommandLine and checks which ones an option of the
 * Address kind accepts.
 */
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

namespace hg {
namespace {

TEST(CommandLine, TakesAnAddressOnlyWithAHostNameAndAPortThatCanBe)
{
    const Usage usage{"game", "", {{"--host", Option::Kind::Address}}};
    // The cases mark the limits. Ports 1 and 65535 pass, while 0 and 99999 fail. A name may go
    // without a port, but a bracketed address may not. A hyphen may stand inside a part of the
    // name, as in my-host_1, but not at either end of one, and a dot may end the name but neither
    // begin it nor follow another dot.
    const std::pair<const char*, bool> cases[] = {{"127.0.0.1:9448", true},
                                                  {"festival.example", true},
                                                  {"my-host_1:1", true},
                                                  {"[::1]:65535", true},
                                                  {"example.:80", true},
                                                  {":::::", false},
                                                  {"127.0.0.1:99999", false},
                                                  {"host:0", false},
                                                  {"host:", false},
                                                  {":80", false},
                                                  {"", false},
                                                  {"host:80x", false},
                                                  {"host:-1", false},
                                                  {"a b:80", false},
                                                  {"[::1]", false},
                                                  {"[::1]80", false},
                                                  {"[]:80", false},
                                                  {"-5", false},
                                                  {"-host:80", false},
                                                  {"host-.example", false},
                                                  {"a..b:80", false},
                                                  {".example", false}};
    for (const auto& [address, isSound] : cases) {
        const char* argv[] = {"game", "--host", address};
        const Arguments arguments = ParseCommandLine(usage, 3, argv);
        // An empty exitStatus means that parsing went through. A refused address must both set it
        // and leave the option without a text, so both are compared with the same flag.
        EXPECT_EQ(!arguments.exitStatus, isSound) << address;
        EXPECT_EQ(arguments.Text("--host").has_value(), isSound) << address;
    }
}

} // namespace
} // namespace hg
