// The memory that models and effects keep from one use to the next.
#pragma once

namespace hg {

class ResPool {
public:
    static ResPool& GetInstance();

    // Frees their pixels. What is still on show is loaded again when it is next drawn.
    void ClearAll();
};

} // namespace hg
