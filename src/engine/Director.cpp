/*
 * Drives the game from one shared object: a tick delivers HTTP answers, advances the timers, ticks
 * the nodes and closes the frame. Work that would disturb a running loop, such as entering scenes,
 * deferred tasks and retiring removed nodes, waits for EndFrame.
 */
#include "engine/Director.h"

#include "engine/Renderer.h"
#include "engine/Services.h"

#include <utility>

namespace hg {

Director& Director::Get()
{
    static Director g_Director;
    return g_Director;
}

void Director::RunScene(NodePtr scene)
{
    if (scene == m_Scene)
        return;
    // An exit handler may itself start a scene.
    while (m_Scene && !m_Scene->IsRemoved())
        m_Scene->Remove();
    m_Scene = std::move(scene);
    if (m_Scene)
        m_Scene->SetStanding(true, false);
}

void Director::Tick()
{
    ++m_Ticks;
    if (Http* http = GetServices().http)
        http->Deliver();
    g_Scheduler.Advance(kTickSeconds);
    TickNodes();
    EndFrame();
}

// By index, because nodes join the list on the way; their first tick is the next one.
void Director::TickNodes()
{
    std::size_t kept = 0;
    const std::size_t count = m_Ticking.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the node, not its slot, because a node joining during the tick may reallocate
        // the list.
        Node& node = *m_Ticking[i];
        if (node.m_InScene)
            node.Tick(kTickSeconds);
        node.m_Ticking = node.WantsTicks();
        if (node.m_Ticking)
            m_Ticking[kept++].swap(m_Ticking[i]);
    }
    // With five nodes of which two stop, while one joins, slots 3 and 4 go and the newcomer moves
    // from 5 to 3.
    m_Ticking.erase(m_Ticking.begin() + static_cast<std::ptrdiff_t>(kept),
                    m_Ticking.begin() + static_cast<std::ptrdiff_t>(count));
}

void Director::EndFrame()
{
    // An enter handler may itself replace the scene.
    for (NodePtr entered; m_Scene && m_Scene != entered;) {
        entered = m_Scene;
        entered->Enter();
    }
    // The list is taken out first, so a task deferred by a task waits for the next frame.
    for (const auto& task : std::exchange(m_Deferred, {}))
        task();
    BuryRemoved();
}

void Director::BuryRemoved()
{
    // Repeats because retiring a node may remove others.
    while (!m_Removed.empty())
        for (const NodePtr& node : std::exchange(m_Removed, {}))
            if (node->m_Removed)
                node->Retire();
}

void Director::Draw(Renderer& renderer)
{
    if (std::exchange(m_ReleaseTextures, false))
        renderer.ReleaseTextures();
    if (m_Scene)
        m_Scene->Draw({renderer});
}

void Director::Defer(std::function<void()> task)
{
    m_Deferred.push_back(std::move(task));
}

void Director::Shutdown()
{
    RunScene(nullptr);
    EndFrame();
    // Clears the flags too, so that nodes outliving the list are not left marked as being on it.
    for (const NodePtr& node : std::exchange(m_Ticking, {}))
        node->m_Ticking = false;
    g_Scheduler.Clear();
    m_Input = {};
    m_Deferred.clear();
    m_Quitting = false;
}

} // namespace hg
