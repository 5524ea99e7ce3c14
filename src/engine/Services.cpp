/*
 * Hands out the one changeable set of services, made on first use.
 */
#include "engine/Services.h"

namespace hg {

Services& GetServices()
{
    static Services services;
    return services;
}

} // namespace hg
