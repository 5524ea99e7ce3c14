#include "core/ObjMgr.h"

#include "core/GameScene.h"

namespace hg {

ObjMgr& ObjMgr::GetInstance()
{
    static ObjMgr manager;
    return manager;
}

GameObject* ObjMgr::GetObject(MaybeId id) const
{
    const GameScene* scene = GsMgr::GetGameScene();
    return scene ? scene->FindObject(id) : nullptr;
}

// The count runs on from battle to battle, so that a late timer's id finds nothing.
ObjectId ObjMgr::GetNextObjectId()
{
    ObjectId id;
    do {
        id = m_NextId;
        m_NextId = id == kLastId ? kFirstId : id + 1;
    } while (GetObject(id));
    return id;
}

void ObjMgr::OnPause(bool pause)
{
    if (GameScene* scene = GsMgr::GetGameScene())
        scene->SetObjectsPaused(pause);
}

void ObjMgr::OnSpeedUp(bool speedUp)
{
    if (GameScene* scene = GsMgr::GetGameScene())
        scene->SetObjectsSpedUp(speedUp);
}

} // namespace hg
