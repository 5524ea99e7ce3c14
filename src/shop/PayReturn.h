// What to do when a purchase pop-up closes or its purchase ends: usually, reopen the screen that asked.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace hg {

// Copies share their function, so it runs at most once however many hands it passes through.
class PayReturnTable {
public:
    // A kind marks a continuation that a pop-up must recognise.
    enum class Kind { Plain, OpenReplayUI };

    PayReturnTable() = default;
    explicit PayReturnTable(std::function<void()> fun, Kind kind = Kind::Plain)
        : m_Fun(std::make_shared<std::function<void()>>(std::move(fun))), m_Kind(kind)
    {
    }

    // Whether there is still something to run.
    explicit operator bool() const { return m_Fun && *m_Fun; }
    Kind GetKind() const { return m_Kind; }

    void Run() const
    {
        if (*this)
            std::exchange(*m_Fun, nullptr)();
    }

private:
    std::shared_ptr<std::function<void()>> m_Fun;
    Kind m_Kind = Kind::Plain;
};

} // namespace hg
