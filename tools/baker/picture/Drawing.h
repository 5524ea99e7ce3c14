// Takes each picture out of its sheet with just the definitions it needs, so that it is rebaked only when they change.
#pragma once

#include "baker/picture/Sheet.h"

namespace hg::baker {

constexpr const char* kCommonSheet = "common.svg";

struct ViewBox {
    double x, y, width, height;
};

struct Drawing {
    std::string name;
    std::string place;
    std::optional<ViewBox> viewBox; // of a symbol
    std::string markup;
    // Filters that leave their region to the baker: what follows "<filter" in each.
    std::vector<std::string> openFilters;
};

// The sheets under a folder, each parsed once. Files are named relative to the folder.
class Sheets {
public:
    explicit Sheets(fs::path folder) : m_Folder(std::move(folder)) {}

    std::vector<Drawing> Drawings(const fs::path& file);
    // Where the sheet's ids are looked up, in order: itself, the sheets that it uses, the common sheet.
    std::vector<const Sheet*> ScopeOf(const Sheet& sheet);

private:
    const Sheet& Load(const fs::path& file);

    fs::path m_Folder;
    std::map<fs::path, Sheet> m_Sheets;
};

} // namespace hg::baker
