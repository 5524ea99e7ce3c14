/*
 * Reads JSON into nodes that share ownership of a whole document and point at one value in it.
 * Load fetches the text, Parse turns it into a tree, and Adopt puts that tree on the heap, where
 * later lookups hand on the same owner. A lookup on an empty node gives an empty answer, so chains
 * need no checks, while the Require methods and Refuse throw with the place of the error. Changes
 * are made on copies, never in a shared document.
 */
#include "core/Config.h"

#include "engine/Resources.h"

#include <fmt/core.h>

namespace hg {

// Nodes hold bare pointers into `root`, so it must neither move nor change while one of them
// exists.
struct ConfigNode::File {
    std::string name;
    Json root;
};

namespace {

// The keys and indices that lead from `from` down to `target`.
std::optional<std::string> PathTo(const Json& from, const Json* target)
{
    // Compares addresses, not contents, since equal values may stand in several places. Each step
    // down adds its key and a slash, so the second item under "Rows" gives "Rows/1/".
    if (&from == target)
        return "";
    for (const auto& [key, member] : from.Members())
        if (const auto rest = PathTo(member, target))
            return key + '/' + *rest;
    for (std::size_t index = 0; index < from.Items().size(); ++index)
        if (const auto rest = PathTo(from[index], target))
            return std::to_string(index) + '/' + *rest;
    return std::nullopt;
}

} // namespace

ConfigNode ConfigNode::Load(const std::string& file)
{
    const auto text = Resources::ReadText(file);
    if (!text)
        throw ConfigError(file + ": cannot be read");
    return Parse(*text, file);
}

ConfigNode ConfigNode::Parse(std::string_view text, const std::string& file)
{
    std::string error;
    auto root = Json::Parse(text, &error);
    if (!root)
        throw ConfigError(file + ": " + error);
    return Adopt(std::move(*root), file);
}

ConfigNode ConfigNode::Adopt(Json root, const std::string& file)
{
    const auto owner = std::make_shared<const File>(File{file, std::move(root)});
    // Points into the shared File, not at the argument, which has been moved from and ends with
    // this call.
    return {owner, &owner->root};
}

ConfigNode ConfigNode::Join(const std::vector<ConfigNode>& tables, const std::string& name)
{
    Json root = Json::Object();
    // Each table must be a node that is true, for its value is read unchecked. The rows are
    // copied, so the result does not keep its sources alive, and its errors carry the joined name.
    for (const ConfigNode& table : tables)
        for (const auto& [key, row] : table.m_Value->Members())
            root.Set(key, row);
    return Adopt(std::move(root), name);
}

ConfigNode ConfigNode::WithDefault(std::string_view key, const std::string& value) const
{
    if (!m_Value || Has(key))
        return *this;
    // The document is shared and const, so the key goes into a copy. This node becomes the root of
    // that copy, and paths in later errors start from here.
    Json copy = *m_Value;
    copy.Set(key, value);
    return Adopt(std::move(copy), m_File->name);
}

ConfigNode ConfigNode::GetChildByName(std::string_view key) const
{
    if (!m_Value)
        return {};
    const Json& child = (*m_Value)[key];
    // A key set to null counts as absent. A child shares the owner, so it stays valid after its
    // parent node is gone.
    return child.IsNull() ? ConfigNode{} : ConfigNode{m_File, &child};
}

ConfigNode ConfigNode::GetChildByIndex(int index) const
{
    if (!m_Value || index < 0 || index >= std::ssize(m_Value->Items()))
        return {};
    return {m_File, &m_Value->Items()[index]};
}

int ConfigNode::GetInt(std::string_view key) const
{
    return m_Value ? (*m_Value)[key].AsInt() : 0;
}

double ConfigNode::GetFloat(std::string_view key, double absent) const
{
    return m_Value ? (*m_Value)[key].AsDouble(absent) : absent;
}

std::string ConfigNode::GetString(std::string_view key) const
{
    return m_Value ? (*m_Value)[key].AsString() : std::string();
}

int ConfigNode::GetArrayCount(std::string_view key) const
{
    return m_Value ? static_cast<int>((*m_Value)[key].Items().size()) : 0;
}

std::string ConfigNode::GetStringFromArray(std::string_view key, int index) const
{
    // A missing key or an index out of range ends in "", as each call in the chain accepts an
    // empty node.
    return GetChildByName(key).GetChildByIndex(index).AsString();
}

int ConfigNode::GetIntFromArray(std::string_view key, int index) const
{
    // The cast drops the fraction: 2.7 becomes 2.
    return static_cast<int>(GetChildByName(key).GetChildByIndex(index).AsNumber());
}

std::vector<std::string> ConfigNode::GetStrings(std::string_view key) const
{
    std::vector<std::string> strings;
    for (const ConfigNode& element : GetChildren(key))
        strings.push_back(element.AsString());
    return strings;
}

std::vector<ConfigNode> ConfigNode::GetChildren(std::string_view key) const
{
    return GetChildByName(key).Elements();
}

std::vector<ConfigNode> ConfigNode::Elements() const
{
    std::vector<ConfigNode> elements;
    if (m_Value)
        for (const Json& item : m_Value->Items())
            elements.push_back({m_File, &item});
    return elements;
}

std::vector<std::string> ConfigNode::Keys() const
{
    std::vector<std::string> keys;
    if (m_Value)
        for (const auto& member : m_Value->Members())
            keys.push_back(member.first);
    return keys;
}

std::string ConfigNode::AsString() const
{
    return m_Value ? m_Value->AsString() : std::string();
}

double ConfigNode::AsNumber(double absent) const
{
    return m_Value ? m_Value->AsDouble(absent) : absent;
}

std::string ConfigNode::RequireString(std::string_view key) const
{
    std::string text = GetString(key);
    // An empty text is refused just like a missing one.
    if (text.empty())
        Refuse(key, "a text is needed");
    return text;
}

double ConfigNode::RequirePositive(std::string_view key) const
{
    // An absent key reads as 0 and is therefore refused too.
    const double number = GetFloat(key);
    if (number <= 0)
        Refuse(key, "a number above 0 is needed");
    return number;
}

void ConfigNode::Refuse(std::string_view key, std::string_view problem) const
{
    // An empty node knows no file, so its message can name only the key.
    if (!m_File)
        throw ConfigError(fmt::format("{}: {}", key, problem));
    // The path is searched for only now, so nodes need not carry it. A bad "Type" in the row
    // "Slow" of a file named a.json reads "a.json: Slow/Type: " and then the problem.
    const std::string path = PathTo(m_File->root, m_Value).value_or("");
    throw ConfigError(fmt::format("{}: {}{}: {}", m_File->name, path, key, problem));
}

} // namespace hg
