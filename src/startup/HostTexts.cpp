/*
 * Splits the host's start-up texts at "^" and stores the fields in globals. Fields are known only
 * by their position, so the order of the calls on FieldReader is the format itself, and moving one
 * shifts the meaning of those after it.
 */
#include "startup/HostTexts.h"

#include "Globals.h"
#include "shop/Pay.h"
#include "util/DebugLog.h"
#include "util/Numbers.h"
#include "util/Text.h"

namespace hg {
namespace {

// Hands out a text's fields in order. Once they run out, nothing more is changed.
class FieldReader {
public:
    explicit FieldReader(const std::string& text) : m_Fields(Util::SplitString(text, "^")) {}

    std::optional<std::string> Next()
    {
        // Each call uses up a field, even if the caller ignores the value.
        return m_Next < m_Fields.size() ? std::optional(m_Fields[m_Next++]) : std::nullopt;
    }

    void Into(std::string& text) { text = Next().value_or(text); }

    void Into(bool& on)
    {
        if (const auto field = Next())
            on = field == "1";
    }

    void Into(void (*apply)(const std::string&))
    {
        if (const auto field = Next())
            apply(*field);
    }

private:
    std::vector<std::string> m_Fields;
    std::size_t m_Next = 0;
};

void SetMediaCode(const std::string& field)
{
    g_MediaCode = field;
    dbglog("g_MediaCode: {}", field);
}

void SetOperatorsType(const std::string& field)
{
    dbglog("g_OperatorsType: {}", field);
    // Text that is not a number gives 0.
    g_OperatorsType = Util::ToInt(Util::ToNumber(field).value_or(0));
}

} // namespace

void ApplyDeviceInfo(const std::string& deviceInfo)
{
    FieldReader fields(deviceInfo);
    fields.Into(g_DeviceId);
    fields.Into(g_subDeviceId);
    fields.Into(g_MacAddress);
    fields.Into(SetMediaCode);
    // These two flags can be turned on here but not off, and a missing field changes nothing. The
    // operator does not short-circuit, so the field is used up even when the flag is already on.
    g_UseSdkExitUI |= fields.Next() == "true";
    g_ShowActiveUI |= fields.Next() == "1";
}

std::optional<std::string> ApplyControlText(const std::string& control)
{
    FieldReader fields(control);
    fields.Into(g_MediaCode);
    fields.Into(SetShowInfo);
    // Taken at its place in the row, so that SetGoumai gets the field after it.
    auto dropGift = fields.Next();
    fields.Into(SetGoumai);
    fields.Into(g_ShowActiveUI);
    fields.Into(g_ShowRequestBtn);
    fields.Into(g_ShowLevelRequestBtn);
    fields.Into(g_ShowAGift);
    fields.Into(g_ShowBGift);
    fields.Into(g_ServiceTel);
    fields.Into(SetOperatorsType);
    fields.Into(g_Channelid);
    fields.Into(g_VersionCode);
    return dropGift;
}

} // namespace hg
