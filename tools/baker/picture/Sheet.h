// One parsed SVG file and its ids.
#pragma once

#include "baker/Files.h"

#include <map>
#include <memory>

// NOLINTBEGIN(bugprone-reserved-identifier): the XML library's own names.
struct _xmlDoc;
struct _xmlNode;
// NOLINTEND(bugprone-reserved-identifier)

namespace hg::baker {

using Element = _xmlNode;

struct Sheet {
    explicit Sheet(const fs::path& file);

    // "file:line"
    std::string PlaceOf(const Element* element) const;

    std::string path;
    std::shared_ptr<_xmlDoc> document;
    const Element* root = nullptr;
    std::map<std::string, const Element*> ids;
    std::vector<const Element*> styles;
    std::vector<const Element*> pictures;
};

std::string_view TagOf(const Element* element);
// Empty if the element lacks it.
std::string AttributeOf(const Element* element, const char* name);

} // namespace hg::baker
