// A box of equal cells that its children fill from the top left, row by row, when it enters the scene.
#pragma once

#include "engine/Widget.h"

namespace hg {

struct GridSize {
    int columns = 0;
    int rows = 0;
};

class GridLayOut : public Panel {
public:
    static Ptr<GridLayOut> CreateGridLayOut(GridSize grid, Size cell);

    // Tags the children 0, 1, 2...
    void AppendChild(NodePtr child);
    // The centre of a cell, counted from 1.
    Vec2 GetPosByIndex(int index) const;

protected:
    void Entered() override;

private:
    GridSize m_GridSize;
    Size m_CellSize;
    int m_CurIndex = 0;
};

} // namespace hg
