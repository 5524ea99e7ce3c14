/*
 * Sizes a box for its cells, tags children in the order of appending and places them when it
 * enters the scene.
 */
#include "Ui/widgets/GridLayOut.h"

#include <algorithm>

namespace hg {

Ptr<GridLayOut> GridLayOut::CreateGridLayOut(GridSize grid, Size cell)
{
    auto layout = std::make_shared<GridLayOut>();
    layout->m_GridSize = grid;
    layout->m_CellSize = cell;
    layout->SetSize({grid.columns * cell.width, grid.rows * cell.height});
    return layout;
}

void GridLayOut::AppendChild(NodePtr child)
{
    Add(std::move(child), 0, m_CurIndex++);
}

Vec2 GridLayOut::GetPosByIndex(int index) const
{
    const int columns = std::max(m_GridSize.columns, 1);
    const int column = (index - 1) % columns;
    const int row = (index - 1) / columns;
    // In a grid of 5 columns and 3 rows, index 7 is column 1, row 1, so its centre lies 1.5 cells
    // from the left and 1.5 from the bottom.
    return {(column + 0.5) * m_CellSize.width, (m_GridSize.rows - row - 0.5) * m_CellSize.height};
}

void GridLayOut::Entered()
{
    int index = 1;
    for (const auto& child : Children())
        child->SetPosition(GetPosByIndex(index++));
}

} // namespace hg
