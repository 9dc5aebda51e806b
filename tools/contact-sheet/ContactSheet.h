#pragma once

#include "Canvas.h"
#include "Catalogue.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace content {

// Renders one PNG per minigame: the scene and plan views, then every situation of every part beside
// its plan piece, with the feedback texts of the not-matching variants underneath.
class ContactSheet {
  public:
    ContactSheet(std::filesystem::path assetRoot, const platform::AssetPtr<platform::FontData>& font);

    // Whether the font's texts can be drawn.
    bool fontLoaded() const;
    // Writes the sheet of `game` to `file`; returns the problems met (missing or undecodable sprites).
    std::vector<std::string> Render(const Minigame& game, const std::filesystem::path& file);

  private:
    struct Row {
        const Part* part;
        const Situation* situation;
        const Variant* variant;  // none for a matching situation
        int variantIndex;
    };

    // Canvases as large as the scene and the plan, where their pieces are put together before they
    // are drawn smaller on the sheet.
    struct Views {
        Canvas scene;
        Canvas plan;
    };

    platform::AssetPtr<platform::Texture> Sprite(const std::string& sprite);
    platform::AssetPtr<platform::Texture> SceneCrop(Canvas& scene, const Minigame& game, const Part& part,
                                                    const Situation& situation, PixelRect crop);
    platform::AssetPtr<platform::Texture> PlanCrop(Canvas& plan, const Minigame& game, const Part& part,
                                                   const PlanPiece* piece, PixelRect crop);
    // The view's picture, or none (and a problem noted) when it cannot be read.
    platform::AssetPtr<platform::Texture> Snapshot(Canvas& view, PixelRect area);
    void DrawOverview(Canvas& canvas, Views& views, const Minigame& game, int top);
    int RowHeight(Canvas& measure, const Row& row);
    void DrawRow(Canvas& canvas, Views& views, const Minigame& game, const Row& row, int top);

    std::filesystem::path assetRoot_;
    Typeface body_;
    Typeface heading_;
    Typeface title_;
    std::map<std::string, std::shared_ptr<platform::Texture>> textures_;
    std::vector<std::string> problems_;
};

}  // namespace content
