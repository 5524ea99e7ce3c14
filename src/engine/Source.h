// For the engine's own loaders: strict reading of resource files, and a cache for what they make.
#pragma once

#include "engine/Geometry.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace hg {

// Thrown while a file is read, and caught by `ReadSource`.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Each throws when the value is not of that form; `what` names it in the message.
double ToNumber(const Json& value, std::string_view what);
Vec2 ToVec2(const Json& value, std::string_view what);
Color ToColor(const Json& value, std::string_view what);
std::string ToText(const Json& value, std::string_view what);
const std::vector<Json>& ToList(const Json& value, std::string_view what);
const Picture& ToPicture(std::string_view path);
// Throws when the file is missing or is not JSON.
Json ToJson(std::string_view file);

// The members of one object. A member that is present must have the form asked for.
class Fields {
public:
    Fields(const Json& object, std::string_view what);

    bool Has(std::string_view key) const { return m_Object.Has(key); }
    // Null when absent.
    const Json& Raw(std::string_view key);
    double Number(std::string_view key, double fallback);
    int Int(std::string_view key, int fallback);
    bool Flag(std::string_view key, bool fallback = false);
    std::string Text(std::string_view key);
    Vec2 Point(std::string_view key, Vec2 fallback = {});
    // One number stands for both.
    Vec2 Pair(std::string_view key, Vec2 fallback);
    Size Extent(std::string_view key, Size fallback = {});
    Color Tint(std::string_view key, Color fallback = kWhite);
    const std::vector<Json>& List(std::string_view key);
    const std::list<Json::Member>& Table(std::string_view key);
    // The "blend" key.
    bool Additive();

    // Throws when the object has a member that nobody asked for: most likely a slip of the pen.
    void RefuseOthers() const;

private:
    const Json& m_Object;
    std::vector<std::string_view> m_Asked;
};

// What `read` makes of the file's JSON; null, with an error that names the file, when that fails.
template <class Read>
auto ReadSource(std::string_view file, Read read) -> decltype(read(Json()))
{
    try {
        return read(ToJson(file));
    } catch (const SourceError& error) {
        Log::Error("{}: {}", file, error.what());
        return nullptr;
    }
}

// Reads each good file once, and keeps the result for the life of the process.
template <class T>
const T* CachedSource(std::string_view file, T (*read)(const Json& json, std::string_view file))
{
    static std::map<std::string, std::unique_ptr<T>, std::less<>> cache;
    file = Resources::Name(file);
    if (const auto known = cache.find(file); known != cache.end())
        return known->second.get();
    auto made = ReadSource(file, [&](const Json& json) { return std::make_unique<T>(read(json, file)); });
    return made ? cache.emplace(file, std::move(made)).first->second.get() : nullptr;
}

} // namespace hg
