/*
 * Turns JSON values into engine types, throwing a SourceError at the first value of the wrong
 * form; ReadSource catches it and logs it with the file's name. A loader wraps an object in Fields
 * and reads its members, which notes their keys in m_Asked. RefuseOthers compares the object with
 * that list, so it must come after the last read. Fields holds a reference to the object and views
 * of the keys, so both must outlive it.
 */
#include "engine/Source.h"

#include <algorithm>
#include <charconv>

namespace hg {
namespace {

[[noreturn]] void Refuse(std::string_view what, std::string_view form)
{
    throw SourceError(fmt::format("\"{}\" must be {}", what, form));
}

} // namespace

double ToNumber(const Json& value, std::string_view what)
{
    constexpr double kLimit = 1e9;
    // The limit also keeps a number within the range of int, which the cast in Fields::Int relies
    // on.
    if (!value.IsNumber() || std::abs(value.AsDouble()) > kLimit)
        Refuse(what, "a number");
    return value.AsDouble();
}

Vec2 ToVec2(const Json& value, std::string_view what)
{
    if (value.Items().size() != 2)
        Refuse(what, "two numbers");
    return {ToNumber(value[0], what), ToNumber(value[1], what)};
}

Color ToColor(const Json& value, std::string_view what)
{
    std::string text = value.AsString();
    // A colour without an alpha is opaque: "#ffcc00" becomes "#ffcc00ff", which yields 255, 204,
    // 0, 255.
    if (text.size() == std::string_view("#rrggbb").size())
        text += "ff";
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must stop exactly at the end, so a stray letter after some good digits is refused
    // too.
    if (text.size() != std::string_view("#rrggbbaa").size() || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        Refuse(what, "a colour such as \"#ffcc00\"");
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xff); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

std::string ToText(const Json& value, std::string_view what)
{
    if (!value.IsString())
        Refuse(what, "a text");
    return value.AsString();
}

const std::vector<Json>& ToList(const Json& value, std::string_view what)
{
    if (!value.IsArray())
        Refuse(what, "a list");
    return value.Items();
}

const Picture& ToPicture(std::string_view path)
{
    const Picture* picture = Resources::FindPicture(path);
    if (!picture)
        throw SourceError(fmt::format("it needs the picture {}", path));
    return *picture;
}

Json ToJson(std::string_view file)
{
    const auto text = Resources::ReadText(file);
    if (!text)
        throw SourceError(fmt::format("there is no file {}", file));
    std::string error;
    auto json = Json::Parse(*text, &error);
    if (!json)
        throw SourceError(error);
    return std::move(*json);
}

Fields::Fields(const Json& object, std::string_view what) : m_Object(object)
{
    if (!object.IsObject())
        Refuse(what, "an object");
}

const Json& Fields::Raw(std::string_view key)
{
    // The key is noted whether or not the object has it.
    m_Asked.push_back(key);
    return m_Object[key];
}

double Fields::Number(std::string_view key, double fallback)
{
    return Has(key) ? ToNumber(Raw(key), key) : fallback;
}

int Fields::Int(std::string_view key, int fallback)
{
    // The fraction is cut off towards zero, so 2.7 gives 2.
    return static_cast<int>(Number(key, fallback));
}

bool Fields::Flag(std::string_view key, bool fallback)
{
    if (Has(key) && !m_Object[key].IsBool())
        Refuse(key, "true or false");
    return Raw(key).AsBool(fallback);
}

std::string Fields::Text(std::string_view key)
{
    return Has(key) ? ToText(Raw(key), key) : std::string();
}

Vec2 Fields::Point(std::string_view key, Vec2 fallback)
{
    return Has(key) ? ToVec2(Raw(key), key) : fallback;
}

Vec2 Fields::Pair(std::string_view key, Vec2 fallback)
{
    // An absent key is not a number either, so it goes on to Point and gets the fallback.
    return m_Object[key].IsNumber() ? Vec2{Number(key, 0), Number(key, 0)} : Point(key, fallback);
}

Size Fields::Extent(std::string_view key, Size fallback)
{
    const Vec2 extent = Point(key, {fallback.width, fallback.height});
    // Zero is a valid size. The fallback passes through the same test.
    if (extent.x < 0 || extent.y < 0)
        Refuse(key, "a size");
    return {extent.x, extent.y};
}

Color Fields::Tint(std::string_view key, Color fallback)
{
    return Has(key) ? ToColor(Raw(key), key) : fallback;
}

const std::vector<Json>& Fields::List(std::string_view key)
{
    // An absent key is no error: the caller gets the items of the null value.
    return Has(key) ? ToList(Raw(key), key) : Raw(key).Items();
}

const std::list<Json::Member>& Fields::Table(std::string_view key)
{
    if (Has(key) && !m_Object[key].IsObject())
        Refuse(key, "an object");
    return Raw(key).Members();
}

bool Fields::Additive()
{
    // Text answers an absent key with an empty string, which here means the normal blend.
    const std::string blend = Text("blend");
    if (!blend.empty() && blend != "add" && blend != "normal")
        Refuse("blend", R"("add" or "normal")");
    return blend == "add";
}

void Fields::RefuseOthers() const
{
    for (const auto& [key, value] : m_Object.Members())
        if (std::ranges::find(m_Asked, key) == m_Asked.end())
            throw SourceError(fmt::format("\"{}\" means nothing here", key));
}

} // namespace hg
