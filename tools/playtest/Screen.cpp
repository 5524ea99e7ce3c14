/*
 * Walks the running scene's node tree to find nodes by path, gather visible texts and describe
 * nodes as JSON. The lookups rest on one search, which collects in draw order and then puts shown
 * and topmost nodes first. Nothing is cached, so each call reads the tree as it stands, and
 * without a running scene the searches find nothing.
 */
#include "playtest/Screen.h"

#include "engine/Director.h"
#include "playtest/Driver.h"

#include <algorithm>

namespace hg::Screen {
namespace {

bool Matches(const Node& node, std::string_view step)
{
    // The check on `kNoTag` keeps untagged nodes from answering to the number that means "no tag".
    return node.Name() == step || (node.Tag() != kNoTag && std::to_string(node.Tag()) == step);
}

// Adds the matches at and below the node, in draw order.
void Collect(const NodePtr& node, std::string_view path, std::vector<NodePtr>& found)
{
    const size_t slash = path.find('/');
    const bool matches = Matches(*node, path.substr(0, slash));
    const bool isLastStep = slash == std::string_view::npos;
    if (matches && isLastStep)
        found.push_back(node);
    // Below a match the children look for the rest of the path, elsewhere still for the whole of
    // it: for "a/b", all below a node "a" is searched for "b".
    for (const NodePtr& child : node->Children())
        Collect(child, matches && !isLastStep ? path.substr(slash + 1) : path, found);
}

void CollectTexts(const Node& node, std::vector<std::string>& texts)
{
    if (!node.IsVisible())
        return;
    NodeSummary summary = node.Summary();
    const auto children = summary.speaksForChildren ? std::vector<NodePtr>{} : node.Children();
    auto child = children.begin();
    // Children with a negative z-order are drawn behind their parent, so their texts come before
    // its own. This relies on the children being sorted by z-order.
    for (; child != children.end() && (*child)->ZOrder() < 0; ++child)
        CollectTexts(**child, texts);
    // Zero opacity silences only the node's own text; its children are still visited.
    if (!summary.text.empty() && node.Opacity() > 0)
        texts.push_back(std::move(summary.text));
    for (; child != children.end(); ++child)
        CollectTexts(**child, texts);
}

Json Rounded(double value)
{
    return std::round(value * 10) / 10;
}

} // namespace

std::vector<NodePtr> FindAll(std::string_view path)
{
    std::vector<NodePtr> found;
    if (const NodePtr scene = RunningScene(); scene && !path.empty())
        Collect(scene, path, found);
    std::ranges::reverse(found);
    // Being stable, this keeps the topmost first within both the shown and the hidden.
    std::stable_partition(found.begin(), found.end(), [](const NodePtr& node) { return node->IsShown(); });
    return found;
}

NodePtr Find(std::string_view path)
{
    const std::vector<NodePtr> found = FindAll(path);
    return found.empty() ? nullptr : found.front();
}

NodePtr Get(std::string_view path)
{
    if (NodePtr node = Find(path))
        return node;
    throw PlaytestError("no node matches '" + std::string(path) + "'");
}

bool IsShown(std::string_view path)
{
    const NodePtr node = Find(path);
    return node && node->IsShown();
}

std::vector<std::string> Texts()
{
    std::vector<std::string> texts;
    if (const NodePtr scene = RunningScene())
        CollectTexts(*scene, texts);
    return texts;
}

std::string TextOf(std::string_view path)
{
    std::vector<std::string> texts;
    // Only this node and those below it are checked for visibility, not its parents.
    CollectTexts(*Get(path), texts);
    std::string joined;
    for (const std::string& text : texts)
        joined += text;
    return joined;
}

bool Shows(std::string_view text)
{
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

Vec2 CenterOf(const Node& node)
{
    return node.ToScreen(node.Center());
}

Json Describe(const Node& node)
{
    const Rect box = node.ScreenBox();
    Json json = Json::Object({{"name", node.Name()},
                              {"tag", node.Tag()},
                              {"visible", node.IsVisible()},
                              {"x", Rounded(box.Center().x)},
                              {"y", Rounded(box.Center().y)},
                              {"w", Rounded(box.width)},
                              {"h", Rounded(box.height)}});
    const NodeSummary summary = node.Summary();
    if (!summary.text.empty())
        json.Set("text", summary.text);
    if (!summary.picture.empty())
        json.Set("picture", summary.picture);
    if (summary.percent)
        json.Set("percent", *summary.percent);
    json.Set("children", Json::Array());
    if (!summary.speaksForChildren)
        for (const NodePtr& child : node.Children())
            json.Slot("children").Push(Describe(*child));
    return json;
}

} // namespace hg::Screen
