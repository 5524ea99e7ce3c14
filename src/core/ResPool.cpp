/*
 * Gives access to one shared pool, whose clearing releases the Director's textures.
 */
#include "core/ResPool.h"

#include "engine/Director.h"

namespace hg {

ResPool& ResPool::GetInstance()
{
    static ResPool pool;
    return pool;
}

void ResPool::ClearAll()
{
    Director::Get().ReleaseTextures();
}

} // namespace hg
