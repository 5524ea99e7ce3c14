/*
 * Sorts the host's platform into three kinds, answers questions about the channel's globals, and
 * stars out device ids in text meant for the log. The two masking functions work apart: one
 * searches free text for the ids held in the globals, the other goes by field position and needs
 * no id.
 */
#include "util/Channel.h"

#include "Globals.h"
#include "host/Host.h"
#include "util/Text.h"

#include <algorithm>
#include <array>

namespace hg {
namespace {

constexpr std::string_view kMask = "***";
constexpr std::size_t kIdFields = 3;

} // namespace

EPlatformKind Util_GetPlatform()
{
    switch (Host::Current().Platform()) {
    case EPlatform::Android:
        return EPlatformKind::Android;
    case EPlatform::IPhone:
    case EPlatform::IPad:
    case EPlatform::Mac:
        return EPlatformKind::Apple;
    default:
        return EPlatformKind::Desktop;
    }
}

bool Util_IsGaldo()
{
    return g_MediaCode == "Galdo";
}

bool HasServicePhone()
{
    constexpr std::size_t kShortestNumber = 6;
    return g_ServiceTel.size() >= kShortestNumber;
}

bool Util_IsUsableId(const std::string& id)
{
    return !id.empty() && id != " " && id != "null";
}

std::string Util_MaskDeviceIds(std::string text)
{
    // The longest first, since one id may contain another.
    std::array ids{g_DeviceId, g_subDeviceId, g_MacAddress};
    std::ranges::sort(ids, std::greater{}, &std::string::size);
    // The search resumes behind the inserted mask, so it moves forward even if an id consisted of
    // stars. Unusable ids are skipped, since an empty one would be found everywhere.
    for (const std::string& id : ids)
        if (Util_IsUsableId(id))
            for (auto at = text.find(id); at != std::string::npos; at = text.find(id, at + kMask.size()))
                text.replace(at, id.size(), kMask);
    return text;
}

std::string Util_MaskDeviceInfo(const std::string& deviceInfo)
{
    const std::vector<std::string> fields = Util::SplitString(deviceInfo, "^");
    std::string masked;
    // "a^b^c^d" becomes "***^***^***^d".
    for (std::size_t i = 0; i < fields.size(); ++i)
        masked.append(i > 0 ? "^" : "").append(i < kIdFields ? kMask : fields[i]);
    return masked;
}

} // namespace hg
