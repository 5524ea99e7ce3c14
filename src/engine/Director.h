// Holds the running scene and advances the game, one fixed tick at a time.
#pragma once

#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace hg {

class Renderer;

inline constexpr int kTicksPerSecond = 60;
inline constexpr double kTickSeconds = 1.0 / kTicksPerSecond;

class Director {
public:
    static Director& Get();

    // Any node can be a scene. The old one exits and the new one is the running scene at once; its enter events come
    // at the end of the frame. Null leaves no scene.
    void RunScene(NodePtr scene);
    const NodePtr& Scene() const { return m_Scene; }

    Input& GetInput() { return m_Input; }

    // One frame: HTTP answers, timers, nodes, and then the frame's end.
    void Tick();
    std::int64_t TickCount() const { return m_Ticks; }
    void Draw(Renderer& renderer);

    // Runs once, when this frame ends.
    void Defer(std::function<void()> task);
    // Lets the renderer free its textures before it next draws.
    void ReleaseTextures() { m_ReleaseTextures = true; }

    // Asks the main loop to end after this frame.
    void Quit() { m_Quitting = true; }
    bool IsQuitting() const { return m_Quitting; }
    // Removes the scene, ends the frame and forgets every timer and task.
    void Shutdown();

private:
    friend class Node;
    void TickNodes();
    void EndFrame();
    void BuryRemoved();

    NodePtr m_Scene;
    Input m_Input;
    std::vector<NodePtr> m_Ticking;
    std::vector<NodePtr> m_Removed;
    std::vector<std::function<void()>> m_Deferred;
    std::int64_t m_Ticks = 0;
    bool m_ReleaseTextures = false;
    bool m_Quitting = false;
};

// Null before the first scene.
inline NodePtr RunningScene()
{
    return Director::Get().Scene();
}

} // namespace hg
