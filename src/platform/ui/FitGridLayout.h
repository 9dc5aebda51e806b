#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {

// Lays out its object's active direct children that have a layout rectangle in a grid of equal cells
// that fills its own rectangle as fully as it can: of every possible number of columns it keeps the one
// that lets the cells be largest, and scales the children to the cells. Three panels in a row on a
// landscape screen become two rows on a portrait one, from the same scene data.
//
// Cells are `cellSize` canvas units before scaling (the largest child's size when zero), `spacing`
// apart; the scale stays at most `maximumScale` (when above zero). Children are placed row by row from
// the top left, a last row that is not full is centred, and their anchors and pivots go to their centres.
// The layout passes run it after its own rectangle is known.
class FitGridLayout final : public Component {
  public:
    Vector2 cellSize;
    Vector2 spacing;
    float maximumScale = 0.f;

    void Arrange();
    // What the last arrangement chose.
    int columns() const { return columns_; }
    float scale() const { return scale_; }

    void OnActivate() override;

    static void Describe(TypeBuilder<FitGridLayout>& type);

  private:
    int columns_ = 0;
    float scale_ = 1.f;
};

}  // namespace platform
