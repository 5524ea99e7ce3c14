/*
 * Keeps the list of loaded modules and runs their initialisers, in load order when reloading.
 */
#include "Modules.h"

#include "util/DebugLog.h"

#include <algorithm>

namespace hg {

void Load(const std::string& name, void (*initialise)())
{
    if (std::ranges::count(g_LoadFileNames, name, &LoadedModule::name) > 0)
        return;
    if (initialise)
        initialise();
    g_LoadFileNames.push_back({name, initialise});
}

void ReloadAll()
{
    dbglog("-----------------ReloadAll begin-----------------------");
    // Goes through a copy, because an initialiser may call Load, and growing the list would break
    // the iteration.
    for (const LoadedModule& loaded : std::vector(g_LoadFileNames)) {
        if (loaded.initialise)
            loaded.initialise();
        dbglog("{}", loaded.name);
    }
    dbglog("-----------------ReloadAll end-----------------------");
}

} // namespace hg
