/*
 * Turns each request of the game into a HostCall and the reply into a plain value. Most functions
 * go through CallActivity, which sends only on Android; those that want an answer use Ask or
 * AnswerOf and put a default in place of a missing one. Some reports fall back to the debug log
 * when the host did not take them. Text that may hold device ids is masked before it is logged.
 */
#include "LangBridge.h"

#include "host/Host.h"
#include "util/Channel.h"
#include "util/DebugLog.h"
#include "util/Sound.h"

namespace hg {
namespace {

constexpr int kVibrateMilliseconds = 200;

bool IsAndroid()
{
    return Util_GetPlatform() == EPlatformKind::Android;
}

// Logs the class, the method and the outcome, but not the values, which can be private.
HostReply Send(const HostCall& call)
{
    HostReply reply = Host::Current().Call(call);
    dbglog("host: {}.{} {}", call.className, call.method, reply.ok ? "called" : "failed");
    return reply;
}

// Off Android it fails without a word.
HostReply CallActivity(const std::string& method, const std::string& signature, std::vector<HostValue> values = {})
{
    // The signature is a JNI method descriptor: "(I)Ljava/lang/String;" takes an int and returns a
    // String. It has to agree with the Java method, and the values must follow its order.
    return IsAndroid() ? Send({"HostActivity", method, std::move(values), signature}) : HostReply{};
}

// Nothing when the call failed or brought back no value of that type.
template <class T>
std::optional<T> AnswerOf(const HostReply& reply)
{
    // The type must match exactly: an int in reply to Ask<bool> counts as no answer, and the
    // caller's default applies.
    const T* value = reply.ok && reply.value ? std::get_if<T>(&*reply.value) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

// For answers that may be logged once the known device ids are masked.
template <class T>
std::optional<T> Ask(const std::string& method, const std::string& signature, std::vector<HostValue> values = {})
{
    auto answer = AnswerOf<T>(CallActivity(method, signature, std::move(values)));
    if (answer)
        dbglog("host: {} answered {}", method, Util_MaskDeviceIds(fmt::format("{}", *answer)));
    return answer;
}

} // namespace

std::string LangBridge_GetDeviceInfor(int request)
{
    // Not through Ask: the ids to mask are not known before this answer.
    const auto answer = AnswerOf<std::string>(CallActivity("GetDeviceInfor", "(I)Ljava/lang/String;", {request}));
    if (answer)
        dbglog("host: GetDeviceInfor answered {}", Util_MaskDeviceInfo(*answer));
    // The default keeps the '^' between its six fields, so a caller can split it like a real
    // answer.
    return answer.value_or("DeviceId^subDeviceId^MacAddress^phoneNum^our^false");
}

std::string LangBridge_GetMediaCode()
{
    return Ask<std::string>("GetMediaCode", "()Ljava/lang/String;").value_or("our");
}

std::string LangBridge_GetActiveInfor(int request)
{
    return Ask<std::string>("GetActiveInfor", "(I)Ljava/lang/String;", {request}).value_or("");
}

void LangBridge_DoPay(const std::string& payCode, const std::string& callback, std::optional<bool> flag, bool isRepeat,
                      bool fifth)
{
    std::vector<HostValue> values{payCode, callback, isRepeat, fifth};
    if (flag)
        values.emplace_back(*flag);
    CallActivity("DoPay", "(Ljava/lang/String;Ljava/lang/String;ZZI)V", std::move(values));
}

bool LangBridge_HasPayGoods(const std::string& payCode)
{
    return Ask<bool>("HasPayGoods", "(Ljava/lang/String;)Z", {payCode}).value_or(false);
}

// Without an answer both switches stay as they were, and the result is true.
bool LangBridge_SetSoundOpt()
{
    const auto on = Ask<bool>("isMusicEnabled", "()Z");
    if (on) {
        SetEnableMusic(*on);
        SetEnableSoundEffect(*on);
    }
    return on.value_or(true);
}

void LangBridge_OpenQuitAlert()
{
    CallActivity("ExitGame", "()V");
}

void LangBridge_MoreGame()
{
    CallActivity("OnMoreGame", "()V");
}

void LangBridge_Login()
{
    CallActivity("Login", "()V");
}

void LangBridge_ServiceChat()
{
    CallActivity("OnServiceChat", "()V");
}

void LangBridge_ServiceTel()
{
    CallActivity("OnServiceTel", "()V");
}

void LangBridge_ScriptLog(const std::string& text)
{
    // Masked before the call, so the host and the debug log get the same masked text.
    const std::string masked = Util_MaskDeviceIds(text);
    if (!CallActivity("ScriptLog", "(Ljava/lang/String;)V", {masked}).ok)
        dbglog("{}", masked);
}

void LangBridge_Event(const std::string& id, const std::string& label, const std::string& value)
{
    if (!CallActivity("Event", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {id, label, value}).ok)
        dbglog("Event {} {} {}", id, label, value);
}

// The level travels as text and the kind as a number: winning level 7 sends "7" and 3.
void LangBridge_LevelInfo(ELevelReport kind, int levelId)
{
    if (!CallActivity("LevelInfo", "(Ljava/lang/String;I)V", {std::to_string(levelId), static_cast<int>(kind)}).ok)
        dbglog("LevelInfo kind {} level {}", static_cast<int>(kind), levelId);
}

// The name picks the Java method at run time, so it must be one that takes a single int and
// returns nothing.
void LangBridge_Report(const std::string& method, int value)
{
    if (!CallActivity(method, "(I)V", {value}).ok)
        dbglog("{} {}", method, value);
}

void LangBridge_Vibrate()
{
    // Apple's call names its value through keys, while Android's goes by position and signature.
    // On other platforms CallActivity does nothing.
    if (Util_GetPlatform() == EPlatformKind::Apple)
        Send({.className = "IOSUtil", .method = "Vibrate", .values = {kVibrateMilliseconds}, .keys = {"ktime"}});
    else
        CallActivity("Vibrate", "(I)V", {kVibrateMilliseconds});
}

void LangBridge_Call()
{
    if (IsAndroid())
        Send({"HostShare",
              "RequestShareMsg",
              {"aa", "bb", "cc", "dd"},
              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"});
}

void LangBridge_CallBack(const std::string& text)
{
    // Off Android there is no request to reply to, as LangBridge_Call sends nothing there.
    if (IsAndroid())
        dbglog("LangBridge_CallBack {}", text);
}

} // namespace hg
