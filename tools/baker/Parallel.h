// A loop spread over every processor.
#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace hg::baker {

// The step must not throw.
template <class Step>
void ForEachIndex(size_t count, const Step& step)
{
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++)
                step(index);
        });
}

} // namespace hg::baker
