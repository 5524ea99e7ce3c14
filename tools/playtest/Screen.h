// Reads the running scene as a player would see it.
// A path is names or tags joined by '/', each at any depth below the one before; shown nodes on top come first.
#pragma once

#include "engine/Json.h"
#include "engine/Node.h"

namespace hg::Screen {

std::vector<NodePtr> FindAll(std::string_view path);
// Null when there is none.
NodePtr Find(std::string_view path);
// Throws `PlaytestError` when there is none.
NodePtr Get(std::string_view path);
bool IsShown(std::string_view path);

// Every visible text in draw order; a rich text is one.
std::vector<std::string> Texts();
// The visible texts at and below a node, joined.
std::string TextOf(std::string_view path);
// Whether some visible text contains this one.
bool Shows(std::string_view text);

Vec2 CenterOf(const Node& node);
// The node and everything below it, as the `tree` command prints them.
Json Describe(const Node& node);

} // namespace hg::Screen
