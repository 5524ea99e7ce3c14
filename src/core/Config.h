// Read-only access to the tables under res/config and to level files, in and outside a battle.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hg {

class Json;

// A table or level that cannot be played. The message names its file and key.
struct ConfigError : std::runtime_error {
    using runtime_error::runtime_error;
};

// One place in a configuration file; cheap to copy, and it keeps its file alive.
// Whatever is absent reads as 0, "" or a node that is false, so lookups can be chained.
class ConfigNode {
public:
    ConfigNode() = default;

    // Throws ConfigError when the file is missing or is not JSON.
    static ConfigNode Load(const std::string& file);
    static ConfigNode Parse(std::string_view text, const std::string& file);
    // One table with the rows of several.
    static ConfigNode Join(const std::vector<ConfigNode>& tables, const std::string& name);

    // A copy of this node that has the key, unless it has it already.
    ConfigNode WithDefault(std::string_view key, const std::string& value) const;

    explicit operator bool() const { return m_Value != nullptr; }

    ConfigNode GetChildByName(std::string_view key) const;
    ConfigNode GetChildByIndex(int index) const; // from 0
    int GetInt(std::string_view key) const;
    double GetFloat(std::string_view key, double absent = 0) const;
    std::string GetString(std::string_view key) const;
    bool Has(std::string_view key) const { return bool(GetChildByName(key)); }

    // The array under a key.
    int GetArrayCount(std::string_view key) const;
    std::string GetStringFromArray(std::string_view key, int index) const;
    int GetIntFromArray(std::string_view key, int index) const;
    std::vector<std::string> GetStrings(std::string_view key) const;
    std::vector<ConfigNode> GetChildren(std::string_view key) const;

    // This node's own value.
    std::vector<ConfigNode> Elements() const;
    std::vector<std::string> Keys() const;
    std::string AsString() const;
    double AsNumber(double absent = 0) const;

    // These throw ConfigError, naming the file and the key.
    std::string RequireString(std::string_view key) const;
    double RequirePositive(std::string_view key) const;
    [[noreturn]] void Refuse(std::string_view key, std::string_view problem) const;

private:
    struct File;
    static ConfigNode Adopt(Json root, const std::string& file);
    ConfigNode(std::shared_ptr<const File> file, const Json* value) : m_File(std::move(file)), m_Value(value) {}

    std::shared_ptr<const File> m_File;
    const Json* m_Value = nullptr;
};

} // namespace hg
