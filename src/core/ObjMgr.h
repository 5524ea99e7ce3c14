// The running battle's objects by id, and the pause and speed that they all share.
#pragma once

#include "core/GameObject.h"

namespace hg {

class ObjMgr {
public:
    static ObjMgr& GetInstance();

    // Null once the object is gone, and outside a battle.
    GameObject* GetObject(MaybeId id) const;
    // Also null when the object is of another class: Get<Tower>(id).
    template <class T>
    T* Get(MaybeId id) const
    {
        return dynamic_cast<T*>(GetObject(id));
    }

    // An id that no live object has.
    ObjectId GetNextObjectId();

    // Holds every object, the waves and the clock. A hero's skill counter runs on while the scene itself is not paused.
    void OnPause(bool pause);
    // Plays every object's animation at double speed.
    void OnSpeedUp(bool speedUp);

private:
    static constexpr ObjectId kFirstId = 10000;
    static constexpr ObjectId kLastId = 799999;

    ObjectId m_NextId = kFirstId;
};

} // namespace hg
