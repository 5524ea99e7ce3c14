// Builds a tree of widgets from a layout file; docs/formats/layouts.md describes the file.
#pragma once

#include "engine/Node.h"

namespace hg::Layout {

// Never null: a file that is missing or malformed is logged as an error, with its name, and gives an empty panel.
NodePtr Load(std::string_view file);

} // namespace hg::Layout
