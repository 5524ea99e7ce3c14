// Module initialisers: each runs once, and again when the debug panel reloads everything.
#pragma once

#include <string>
#include <vector>

namespace hg {

struct LoadedModule {
    std::string name;
    void (*initialise)();
};

// In the order of their first load.
inline std::vector<LoadedModule> g_LoadFileNames;

// Does nothing for a name already loaded. A module without state of its own needs no initialiser.
void Load(const std::string& name, void (*initialise)() = nullptr);
void ReloadAll();

} // namespace hg
