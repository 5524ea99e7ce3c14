// How whatever outlives a call refers to a battle object.
#pragma once

#include <optional>

namespace hg {

// From 10000 to 799999, so that an id can double as a node tag.
using ObjectId = int;
using MaybeId = std::optional<ObjectId>;

} // namespace hg
