// Json to text and back: the one place that needs the JSON library.
#include "engine/Json.h"

#include <nlohmann/json.hpp>

namespace hg {

// Builds a value from the parser's events.
class JsonBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;
    std::string error;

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
        return false;
    }

private:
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

std::optional<Json> Json::Parse(std::string_view text, std::string* error)
{
    JsonBuilder builder;
    if (nlohmann::json::sax_parse(text, &builder))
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
