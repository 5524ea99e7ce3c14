// Turns a stencil into the boxes through which its content shows. Cutting quads to those boxes needs no render target,
// so it is cheap and the same on every renderer.
#pragma once

#include "platform/Quad.h"

#include <vector>

namespace hg {

struct Stencil {
    std::vector<Quad> shapes;
    PixelBox bounds;
    bool inverted = false;
};

struct Opening {
    PixelBox box;
    // Below 255 along the stencil's edge.
    int alpha = 255;
};

// The stencil is open where it is at least half opaque.
std::vector<Opening> OpeningsOf(const Stencil& stencil);

// Most stencils stand still, so what was traced in one frame is kept for the next.
class StencilCache {
public:
    // Valid until the next call.
    const std::vector<Opening>& Openings(Stencil stencil);
    void ForgetUnused();
    void Clear() { m_Entries.clear(); }

private:
    struct Entry {
        Stencil stencil;
        std::vector<Opening> openings;
        bool used = true;
    };
    std::vector<Entry> m_Entries;
};

} // namespace hg
