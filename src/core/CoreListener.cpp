#include "core/CoreListener.h"

namespace hg {
namespace {

CoreListener* g_Listener = nullptr;

} // namespace

void SetCoreListener(CoreListener* listener)
{
    g_Listener = listener;
}

CoreListener& Listener()
{
    static CoreListener nobody;
    return g_Listener ? *g_Listener : nobody;
}

} // namespace hg
