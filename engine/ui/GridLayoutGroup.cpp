/*
 * Places the active children in equal cells, in child order. SetLayout first settles how many
 * columns and rows there are, then how many of them the children really use, aligns that used
 * block inside the padding, and finally turns each child's index into a column and row.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_CLASS(GridLayoutGroup, LayoutGroup)
    .Field(ENGINE_FIELD(GridLayoutGroup, cellSize))
    .Field(ENGINE_FIELD(GridLayoutGroup, spacing))
    .Field(ENGINE_FIELD(GridLayoutGroup, startCorner))
    .Field(ENGINE_FIELD(GridLayoutGroup, startAxis))
    .Field(ENGINE_FIELD(GridLayoutGroup, constraint))
    .Field(ENGINE_FIELD(GridLayoutGroup, constraintCount));

void GridLayoutGroup::SetLayout() {
  auto* self = GetComponent<RectTransform>();
  if (!self) return;
  std::vector<RectTransform*> kids;
  Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& g = t.GetChild(i)->gameObject();
    if (!g.activeSelf() || g.destroyed()) continue;
    if (auto* r = g.GetComponent<RectTransform>()) kids.push_back(r);
  }
  int n = static_cast<int>(kids.size());
  if (n == 0) return;

  Vector2 size = self->size();
  int count = std::max(1, constraintCount);
  int cellsX, cellsY;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = count;
    // Division rounding up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    cellsY = (n + cellsX - 1) / cellsX;
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = count;
    cellsX = (n + cellsY - 1) / cellsY;
  } else {
    float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
    // N cells have only N - 1 gaps, so one spacing is added before dividing: width 320, cells of
    // 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps rounding from losing a cell
    // that fits exactly. A step of zero or less cannot be divided by, so all children go in one
    // line.
    cellsX = stepX <= 0 ? n : std::max(1, int(std::floor((size.x - padding.horizontal() + spacing.x + 0.001f) / stepX)));
    cellsY = stepY <= 0 ? n : std::max(1, int(std::floor((size.y - padding.vertical() + spacing.y + 0.001f) / stepY)));
  }

  int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
  int perMain, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMain = cellsX;
    // Unused columns are left out, so that two children in a five-column grid are centred as a
    // block of two.
    actualX = std::clamp(cellsX, 1, n);
    actualY = std::clamp(cellsY, 1, (n + perMain - 1) / perMain);
  } else {
    perMain = cellsY;
    actualY = std::clamp(cellsY, 1, n);
    actualX = std::clamp(cellsX, 1, (n + perMain - 1) / perMain);
  }
  Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
  Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};

  for (int i = 0; i < n; ++i) {
    int x = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
    int y = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
    // Mirrored within the used columns: with 3 columns, the fourth child has x = 0 and moves to 2,
    // so a short last row hugs the right edge.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(*kids[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
    SetChildAlongAxis(*kids[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
  }
}

}  // namespace engine
