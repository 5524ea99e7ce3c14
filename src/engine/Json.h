// A JSON value that is cheap to include. Reading never throws: what is absent or of another type gives a default.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hg {

class Json {
public:
    enum class Type { Null, Bool, Int, Real, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json();
    Json(bool value);
    Json(std::integral auto value) : Json(Type::Int) { m_Int = static_cast<std::int64_t>(value); }
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    static Json Array(std::vector<Json> items = {});
    static Json Object(std::initializer_list<Member> members = {});

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    // Nothing when the text is not JSON, is not UTF-8 or nests absurdly deep; `error` then says why.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    // On one line, unless an indent is given.
    std::string Dump(std::optional<int> indent = {}) const;

    Type GetType() const { return m_Type; }
    bool IsNull() const { return m_Type == Type::Null; }
    bool IsBool() const { return m_Type == Type::Bool; }
    bool IsNumber() const { return m_Type == Type::Int || m_Type == Type::Real; }
    bool IsString() const { return m_Type == Type::String; }
    bool IsArray() const { return m_Type == Type::Array; }
    bool IsObject() const { return m_Type == Type::Object; }

    bool AsBool(bool fallback = false) const;
    // Fractions are cut towards zero; a number beyond the type's range gives the fallback.
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    // An array's items; none for any other type.
    const std::vector<Json>& Items() const { return m_Items; }
    // An object's members in the order of the file; none for any other type.
    const std::list<Member>& Members() const { return m_Members; }
    std::size_t Count() const { return m_Items.size() + m_Members.size(); }
    bool Has(std::string_view key) const;
    // Null when absent. Looking never adds.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    // The member to write to, made when absent; a value that is no object becomes one. It stays where it is while
    // other members come and go.
    Json& Slot(std::string_view key);
    void Set(std::string_view key, Json value) { Slot(key) = std::move(value); }
    void Erase(std::string_view key);
    // The items to write to; a value that is no array becomes one.
    std::vector<Json>& EditItems();
    void Push(Json value) { EditItems().push_back(std::move(value)); }

    // The order of members does not matter, and 1 equals 1.0.
    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;
    explicit Json(Type type);

    Type m_Type = Type::Null;
    std::int64_t m_Int = 0;
    double m_Real = 0;
    std::string m_Text;
    std::vector<Json> m_Items;
    std::list<Member> m_Members;
};

} // namespace hg
