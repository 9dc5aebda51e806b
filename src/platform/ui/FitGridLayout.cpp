#include "platform/ui/FitGridLayout.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/UiRegistry.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};

struct Grid {
    int columns = 0;
    int rows = 0;
    float scale = 0.f;
};

// The number of columns that lets `count` cells of `cell` (with `spacing`) be largest inside `area`.
Grid BestGrid(int count, Vector2 cell, Vector2 spacing, Vector2 area) {
    Grid best;
    for (int columns = 1; columns <= count; ++columns) {
        const int rows = (count + columns - 1) / columns;
        const float width =
            static_cast<float>(columns) * cell.x + static_cast<float>(columns - 1) * spacing.x;
        const float height = static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * spacing.y;
        const float scale = std::min(area.x / width, area.y / height);
        if (scale > best.scale) best = {columns, rows, scale};
    }
    return best;
}

}  // namespace

void FitGridLayout::Arrange() {
    const LayoutRectangle* own = GetComponent<LayoutRectangle>();
    if (!own) return;
    std::vector<LayoutRectangle*> cells;
    Vector2 cell = cellSize;
    const Transform& parent = transform();
    for (int i = 0; i < parent.childCount(); ++i) {
        SceneObject& child = parent.GetChild(i).sceneObject();
        LayoutRectangle* layout = child.activeSelf() ? child.GetComponent<LayoutRectangle>() : nullptr;
        if (!layout) continue;
        cells.push_back(layout);
        if (cellSize.x <= 0.f) cell.x = std::max(cell.x, layout->sizeDelta().x);
        if (cellSize.y <= 0.f) cell.y = std::max(cell.y, layout->sizeDelta().y);
    }
    const Vector2 area = own->size();
    if (cells.empty() || cell.x <= 0.f || cell.y <= 0.f || area.x <= 0.f || area.y <= 0.f) return;

    const Grid grid = BestGrid(static_cast<int>(cells.size()), cell, spacing, area);
    columns_ = grid.columns;
    scale_ = maximumScale > 0.f ? std::min(grid.scale, maximumScale) : grid.scale;
    const Vector2 pitch = (cell + spacing) * scale_;
    const float top = (static_cast<float>(grid.rows) - 1.f) * pitch.y * 0.5f;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int row = static_cast<int>(i) / grid.columns;
        const int column = static_cast<int>(i) % grid.columns;
        const int inRow = std::min(grid.columns, static_cast<int>(cells.size()) - row * grid.columns);
        LayoutRectangle& layout = *cells[i];
        if (layout.anchorMin() != kCentre || layout.anchorMax() != kCentre)
            layout.SetAnchors(kCentre, kCentre);
        if (layout.pivot() != kCentre) layout.SetPivot(kCentre);
        const float left = -(static_cast<float>(inRow) - 1.f) * pitch.x * 0.5f;
        layout.SetAnchoredPosition(
            {left + static_cast<float>(column) * pitch.x, top - static_cast<float>(row) * pitch.y});
        layout.transform().SetLocalScale({scale_, scale_, 1.f});
    }
}

void FitGridLayout::OnActivate() {
    engine().Service<UiRegistry>().LayoutChanged();
}

void FitGridLayout::Describe(TypeBuilder<FitGridLayout>& type) {
    type.Field("cellSize", &FitGridLayout::cellSize)
        .Field("spacing", &FitGridLayout::spacing)
        .Field("maximumScale", &FitGridLayout::maximumScale)
        .Method("Arrange", &FitGridLayout::Arrange);
}

}  // namespace platform
