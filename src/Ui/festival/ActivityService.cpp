/*
 * Posts one JSON object to the activity service, decodes the reply and logs both with private
 * texts masked. PostActivity collects the typed texts from the request before sending and carries
 * them into the callback, because the reply may quote them as well. Decode reduces the reply to an
 * ActivityAnswer, and the log line is written before the caller's `done` runs.
 */
#include "Ui/festival/ActivityService.h"

#include "Globals.h"
#include "LangBridge.h"
#include "engine/Services.h"
#include "util/Channel.h"
#include "util/DebugLog.h"

#include <algorithm>

namespace hg {
namespace {

constexpr char kDefaultPort[] = ":9448";
constexpr const char* kPrivateMembers[]{"IMEI", "IMSI", "MAC", "PhoneNum", "phone", "content", "awardCode"};
constexpr const char* kTypedMembers[]{"PhoneNum", "phone", "content", "awardCode"};
constexpr std::string_view kMask = "***";

std::string UrlOf(const std::string& path)
{
    // Any colon in the host counts as the start of a port, and the default one is then left out.
    const bool hasPort = g_ActivityHost.find(':') != std::string::npos;
    return "http://" + g_ActivityHost + (hasPort ? "" : kDefaultPort) + path;
}

// What the player typed into the request, each as it reads inside a JSON text, the longest first since one may
// contain another.
std::vector<std::string> TypedTexts(const Json& body)
{
    std::vector<std::string> typed;
    for (const char* name : kTypedMembers) {
        // Dump gives the escaped form in quotes, so a typed a"b is looked for as a\"b. The quotes
        // are cut off, and empty text, which is just two quotes, is left out: it would match
        // everywhere and the loop in MaskedText would never end.
        const std::string quoted = Json(body[name].AsString()).Dump();
        if (quoted.size() > 2)
            typed.push_back(quoted.substr(1, quoted.size() - 2));
    }
    std::ranges::sort(typed, std::greater{}, &std::string::size);
    return typed;
}

// A service may echo the player's texts anywhere: in another member, nested, or within a longer text.
std::string MaskedText(Json object, const std::vector<std::string>& typed)
{
    // Works on a copy, so the request itself goes out unmasked. The test with Has keeps members
    // from being added that were not there.
    for (const char* name : kPrivateMembers)
        if (object.Has(name))
            object.Set(name, kMask);
    std::string text = object.Dump();
    for (const std::string& part : typed)
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + kMask.size()))
            text.replace(at, part.size(), kMask);
    return Util_MaskDeviceIds(std::move(text));
}

void WriteLog(EActivityLog log, const std::string& line)
{
    if (log == EActivityLog::Host)
        LangBridge_ScriptLog(line);
    else
        dbglog("{}", line);
}

ActivityAnswer Decode(const HttpAnswer& http)
{
    constexpr int kSuccessClass = 2;
    // Whole division keeps the class: 204 gives 2, 302 gives 3, and a missing status gives 0.
    if (http.status.value_or(0) / 100 != kSuccessClass || http.body.empty())
        return {};
    Json value = Json::Parse(http.body).value_or(Json());
    // Text that is no JSON object still counts as arrived, but with null members.
    return {.arrived = true, .members = value.IsObject() ? std::move(value) : Json()};
}

// A page that cannot be masked may quote the request, so only its size is told.
std::string Describe(const HttpAnswer& http, const ActivityAnswer& answer, const std::vector<std::string>& typed)
{
    if (answer.members.IsObject())
        return MaskedText(answer.members, typed);
    return http.status ? fmt::format("status {}, {} bytes", *http.status, http.body.size()) : "none";
}

} // namespace

void PostActivity(const ActivityRequest& request, std::function<void(const ActivityAnswer&)> done)
{
    Http* const http = GetServices().http;
    if (!http || g_ActivityHost.empty()) {
        // Without a host the caller gets an empty answer before this function returns, and nothing
        // is logged.
        done({});
        return;
    }
    auto typed = TypedTexts(request.body);
    const bool quoted = request.log != EActivityLog::DebugWithoutBody;
    WriteLog(request.log, fmt::format("POST {} {}", request.path, quoted ? MaskedText(request.body, typed) : "sent"));
    http->Post(UrlOf(request.path), request.body.Dump(),
               [log = request.log, prefix = request.answerPrefix, typed = std::move(typed),
                done = std::move(done)](const HttpAnswer& reply) {
                   const ActivityAnswer answer = Decode(reply);
                   WriteLog(log, prefix + Describe(reply, answer, typed));
                   done(answer);
               });
}

} // namespace hg
