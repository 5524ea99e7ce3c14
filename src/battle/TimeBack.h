// Keeps a snapshot of the battle as it was at the start of the wave, and rewinds to it.
#pragma once

#include "core/ObjectId.h"

#include <memory>

namespace hg {

class Tower;
struct WaveSnapshot;

class TimeBack {
public:
    static TimeBack& GetInstance();
    ~TimeBack();

    void Init();
    // Replaces the snapshot, unless the home has fallen.
    void StartRecord();
    // False, with the battle unchanged, when there is no snapshot. The snapshot can be used again.
    bool Restart();

    bool HasSnapshot() const { return m_GameScene != nullptr; }
    // While this holds, towers that are created were built before and must not be counted again.
    bool IsRestarting() const { return m_IsRestarting; }

    // What the player collects or buys during the wave outlives a rewind.
    void RemoveGift(ObjectId id);
    void SetTowerLevel(const Tower& tower, int level);
    void AddTreeLift(int life);

private:
    TimeBack();

    std::unique_ptr<WaveSnapshot> m_GameScene;
    bool m_IsRestarting = false;
};

} // namespace hg
