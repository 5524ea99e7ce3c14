/*
 * Lends its own members to the engine as services. On the way out the Director shuts down while
 * they still stand, and only then are the pointers cleared.
 */
#include "platform/Headless.h"

#include "engine/Director.h"
#include "engine/Resources.h"

namespace hg {

Headless::Headless(const std::string& extraResources)
{
    GetServices() = {.files = &files, .typeface = &font, .clock = &clock};
    if (!extraResources.empty())
        Resources::AddSearchPath(extraResources);
    Resources::AddSearchPath(ResourceFolder());
}

Headless::~Headless()
{
    Director::Get().Shutdown();
    GetServices() = {};
}

void Headless::Tick()
{
    clock.Tick();
    Director::Get().Tick();
}

} // namespace hg
