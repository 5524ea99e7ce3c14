/*
 * Holds a JSON value whose reads fall back to a default and whose writes change its type when
 * needed. Storage for each type sits side by side and m_Type says which is in force; the rest
 * stays zero or empty, which Count and the comparison rely on.
 */
#include "engine/Json.h"

#include <algorithm>
#include <climits>

namespace hg {
namespace {

// One shared null that lives on after the call, so lookups can return a reference even when
// nothing is found. It also lets them be chained: with "a" absent, json["a"]["b"] is simply null.
const Json& Null()
{
    static const Json null;
    return null;
}

// A linear search that gives the first match, so with duplicate keys the later ones are not seen
// by lookups.
auto FindMember(auto& members, std::string_view key)
{
    return std::ranges::find(members, key, &Json::Member::first);
}

} // namespace

Json::Json() = default;
Json::Json(Type type) : m_Type(type) {}
Json::Json(bool value) : m_Type(Type::Bool), m_Int(value) {}
Json::Json(double value) : m_Type(Type::Real), m_Real(value) {}
Json::Json(std::string value) : m_Type(Type::String), m_Text(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// By value, so that a value can be given one of its own parts.
Json& Json::operator=(Json other) noexcept
{
    m_Type = other.m_Type;
    m_Int = other.m_Int;
    m_Real = other.m_Real;
    m_Text.swap(other.m_Text);
    m_Items.swap(other.m_Items);
    m_Members.swap(other.m_Members);
    return *this;
}

Json Json::Array(std::vector<Json> items)
{
    Json array(Type::Array);
    array.m_Items = std::move(items);
    return array;
}

Json Json::Object(std::initializer_list<Member> members)
{
    Json object(Type::Object);
    object.m_Members = members;
    return object;
}

bool Json::AsBool(bool fallback) const
{
    return IsBool() ? m_Int != 0 : fallback;
}

int Json::AsInt(int fallback) const
{
    const std::int64_t value = AsInt64(fallback);
    // Checked before narrowing: 3000000000 gives the fallback instead of a wrapped number.
    return value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const
{
    constexpr double kLimit = 0x1p63;
    // The upper bound is exclusive because 2^63 itself does not fit, while -2^63 does. NaN fails
    // both comparisons and gives the fallback.
    if (m_Type == Type::Real && m_Real >= -kLimit && m_Real < kLimit)
        return static_cast<std::int64_t>(m_Real);
    return m_Type == Type::Int ? m_Int : fallback;
}

double Json::AsDouble(double fallback) const
{
    if (m_Type == Type::Int)
        return static_cast<double>(m_Int);
    return m_Type == Type::Real ? m_Real : fallback;
}

std::string Json::AsString(std::string_view fallback) const
{
    return IsString() ? m_Text : std::string(fallback);
}

bool Json::Has(std::string_view key) const
{
    return FindMember(m_Members, key) != m_Members.end();
}

const Json& Json::operator[](std::string_view key) const
{
    const auto member = FindMember(m_Members, key);
    return member != m_Members.end() ? member->second : Null();
}

const Json& Json::operator[](std::size_t index) const
{
    return index < m_Items.size() ? m_Items[index] : Null();
}

Json& Json::Slot(std::string_view key)
{
    // Whatever a value of another type held is discarded here.
    if (!IsObject())
        *this = Object();
    const auto member = FindMember(m_Members, key);
    return member != m_Members.end() ? member->second : m_Members.emplace_back(key, Json()).second;
}

void Json::Erase(std::string_view key)
{
    // Removes every member with the key, duplicates included, so no hidden one surfaces
    // afterwards.
    m_Members.remove_if([key](const Member& member) { return member.first == key; });
}

std::vector<Json>& Json::EditItems()
{
    if (!IsArray())
        *this = Array();
    return m_Items;
}

bool Json::operator==(const Json& other) const
{
    // Mixed numbers are compared as doubles, so large integers may be rounded first: the integer
    // 9007199254740993 equals the real 9007199254740992.0.
    if (m_Type != other.m_Type)
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    const auto sameInOther = [&](const Member& member) {
        // Has is needed because an absent member reads as null; without it {"a": null} would equal
        // {"b": null}.
        return other.Has(member.first) && other[member.first] == member.second;
    };
    return m_Int == other.m_Int && m_Real == other.m_Real && m_Text == other.m_Text && m_Items == other.m_Items &&
           m_Members.size() == other.m_Members.size() && std::ranges::all_of(m_Members, sameInOther);
}

} // namespace hg
