// Keeps the skeletons of models and effects loaded from one use to the next.
#pragma once

namespace hg {

class ResPool {
public:
    static ResPool& GetInstance();

    // Models and effects that are on show keep theirs.
    void ClearAll();
};

} // namespace hg
