// Json to text and back: the one place that needs the JSON library.
#include "engine/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>

namespace hg {

// Builds a value from the parser's events.
class JsonBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;
    std::string error;
    bool overflow = false; // a number beyond a double's range

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override
    {
        return value <= INT64_MAX ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }

    bool key(string_t& key) override
    {
        m_Key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) override
    {
        const std::string_view reason = failure.what();
        error = reason.substr(reason.find(' ') + 1);
        overflow = failure.id == kNumberOverflow;
        return false;
    }

private:
    static constexpr int kNumberOverflow = 406; // the library's id for it
    // Copying, comparing and freeing a value all recurse.
    static constexpr std::size_t kMaxDepth = 64;

    Json& Place(Json value)
    {
        if (m_Open.empty())
            return result = std::move(value);
        Json& parent = *m_Open.back();
        if (parent.IsArray())
            return parent.m_Items.emplace_back(std::move(value));
        return parent.m_Members.emplace_back(std::move(m_Key), std::move(value)).second;
    }

    bool Put(Json value)
    {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container)
    {
        if (m_Open.size() == kMaxDepth) {
            error = "nested too deeply";
            return false;
        }
        m_Open.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close()
    {
        m_Open.pop_back();
        return true;
    }

    std::vector<Json*> m_Open;
    std::string m_Key;
};

namespace {

// Where the string that opens here ends, past its closing quote.
std::size_t StringEnd(std::string_view text, std::size_t quote)
{
    std::size_t at = quote + 1;
    for (; at < text.size() && text[at] != '"'; ++at)
        if (text[at] == '\\')
            ++at;
    return std::min(at + 1, text.size());
}

std::string_view Capped(std::string_view number)
{
    const std::string digits(number);
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    if (!std::isinf(value) || end != digits.c_str() + digits.size())
        return number;
    return value > 0 ? "1.7976931348623157e308" : "-1.7976931348623157e308";
}

// The text with each number too large for a double written as the largest one of its sign, so that a check of its
// range still finds the nearest value in range, as it would for any other number.
std::string WithHugeNumbersCapped(std::string_view text)
{
    std::string capped;
    capped.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char first = text[at];
        if (first == '"' || first == '-' || (first >= '0' && first <= '9')) {
            const std::size_t end = first == '"' ? StringEnd(text, at)
                                                 : std::min(text.find_first_not_of("0123456789+-.eE", at), text.size());
            const std::string_view token = text.substr(at, end - at);
            capped += first == '"' ? token : Capped(token);
            at = end;
        } else {
            capped += first;
            ++at;
        }
    }
    return capped;
}

nlohmann::ordered_json ToLibrary(const Json& value)
{
    switch (value.GetType()) {
    case Json::Type::Null:
        break;
    case Json::Type::Bool:
        return value.AsBool();
    case Json::Type::Int:
        return value.AsInt64();
    case Json::Type::Real:
        return value.AsDouble();
    case Json::Type::String:
        return value.AsString();
    case Json::Type::Array: {
        auto array = nlohmann::ordered_json::array();
        for (const Json& item : value.Items())
            array.push_back(ToLibrary(item));
        return array;
    }
    case Json::Type::Object: {
        nlohmann::ordered_json::object_t object;
        object.reserve(value.Count());
        for (const auto& [key, member] : value.Members())
            object.emplace_back(key, ToLibrary(member));
        return object;
    }
    }
    return nullptr;
}

} // namespace

// A number beyond a double's range reads as the largest finite double of its sign: a hand-edited save then loses
// only that number's excess, not the whole file.
std::optional<Json> Json::Parse(std::string_view text, std::string* error)
{
    JsonBuilder builder;
    bool parsed = nlohmann::json::sax_parse(text, &builder);
    if (!parsed && builder.overflow) {
        builder = {};
        parsed = nlohmann::json::sax_parse(WithHugeNumbersCapped(text), &builder);
    }
    if (parsed)
        return std::move(builder.result);
    if (error)
        *error = std::move(builder.error);
    return std::nullopt;
}

std::string Json::Dump(std::optional<int> indent) const
{
    return ToLibrary(*this).dump(indent.value_or(-1), ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace hg
