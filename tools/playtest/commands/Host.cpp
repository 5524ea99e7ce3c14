// The command that plays the phone's host: `host`, `host pay TEXT`, `host active TEXT`, `host call ENTRY [TEXT]`.
#include "playtest/Command.h"
#include "playtest/PhoneHost.h"
#include "startup/EntryPoints.h"

namespace hg {
namespace {

Json Describe(const HostCall& call)
{
    Json values = Json::Array();
    // Each value is a variant; visit pushes it with the type it holds, so numbers and texts stay
    // apart in the JSON.
    for (const HostValue& value : call.values)
        std::visit([&](const auto& plain) { values.Push(plain); }, value);
    return Json::Object(
        {{"class", call.className}, {"method", call.method}, {"values", values}, {"signature", call.signature}});
}

// For call, this also consumes the entry's name, so that what remains in words is just the text to
// pass on. An unknown verb is refused.
std::string TakeEntryPoint(Words& words)
{
    const std::string verb = words.Word();
    if (verb == "pay")
        return "PayCallBack";
    if (verb == "active")
        return "ActiveCallBack";
    if (verb == "call")
        return words.Word();
    throw PlaytestError("host takes pay, active or call, not " + verb);
}

const ScriptCommand kHost("host", [](Driver&, Words& words) {
    // Without words nothing is called, and the command only lists the calls recorded so far.
    if (!words.IsEmpty()) {
        const std::string entry = TakeEntryPoint(words);
        if (!CallEntryPoint(entry, words.Rest()))
            throw PlaytestError("the game has no entry point " + entry);
    }
    Json calls = Json::Array();
    // With a host of another type the cast gives null and the list stays empty.
    if (const auto* phone = dynamic_cast<const PhoneHost*>(&Host::Current()))
        for (const HostCall& call : phone->Calls())
            calls.Push(Describe(call));
    return Json::Object({{"calls", calls}});
});

} // namespace
} // namespace hg
