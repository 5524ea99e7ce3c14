#include "Ui/festival/ActivityService.h"

#include "Globals.h"
#include "LangBridge.h"
#include "engine/Services.h"
#include "util/Channel.h"
#include "util/DebugLog.h"

namespace hg {
namespace {

constexpr char kDefaultPort[] = ":9448";
constexpr const char* kPrivateMembers[]{"IMEI", "IMSI", "MAC", "PhoneNum", "phone", "content", "awardCode"};

std::string UrlOf(const std::string& path)
{
    const bool hasPort = g_ActivityHost.find(':') != std::string::npos;
    return "http://" + g_ActivityHost + (hasPort ? "" : kDefaultPort) + path;
}

std::string MaskedText(Json object)
{
    for (const char* name : kPrivateMembers)
        if (object.Has(name))
            object.Set(name, "***");
    return Util_MaskDeviceIds(object.Dump());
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
    if (http.status.value_or(0) / 100 != kSuccessClass || http.body.empty())
        return {};
    Json value = Json::Parse(http.body).value_or(Json());
    return {.arrived = true, .members = value.IsObject() ? std::move(value) : Json()};
}

// A page that cannot be masked may quote the request, so only its size is told.
std::string Describe(const HttpAnswer& http, const ActivityAnswer& answer)
{
    if (answer.members.IsObject())
        return MaskedText(answer.members);
    return http.status ? fmt::format("status {}, {} bytes", *http.status, http.body.size()) : "none";
}

} // namespace

void PostActivity(const ActivityRequest& request, std::function<void(const ActivityAnswer&)> done)
{
    Http* const http = GetServices().http;
    if (!http || g_ActivityHost.empty()) {
        done({});
        return;
    }
    const bool quoted = request.log != EActivityLog::DebugWithoutBody;
    WriteLog(request.log, fmt::format("POST {} {}", request.path, quoted ? MaskedText(request.body) : "sent"));
    http->Post(UrlOf(request.path), request.body.Dump(),
               [log = request.log, prefix = request.answerPrefix, done = std::move(done)](const HttpAnswer& reply) {
                   const ActivityAnswer answer = Decode(reply);
                   WriteLog(log, prefix + Describe(reply, answer));
                   done(answer);
               });
}

} // namespace hg
