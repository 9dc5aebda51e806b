#include "ContactSheet.h"

#include "platform/render/ImageDecoder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

namespace content {

namespace {

constexpr int kSheetWidth = 1800;
constexpr int kMargin = 24;
constexpr int kSceneTileW = 420;
constexpr int kPlanTileW = 300;
constexpr int kTileH = 236;
constexpr int kTextX = kMargin + kSceneTileW + 16 + kPlanTileW + 24;
constexpr int kTextW = kSheetWidth - kTextX - kMargin;
constexpr int kOverviewH = 472;
constexpr int kCropMargin = 40;

constexpr Rgba kPaper{246, 244, 238};
constexpr Rgba kInk{28, 28, 28};
constexpr Rgba kMuted{96, 96, 96};
constexpr Rgba kMatch{46, 140, 64};
constexpr Rgba kIssue{200, 40, 32};
constexpr Rgba kTapArea{0, 180, 230};
constexpr Rgba kPlanArea{255, 210, 60};
constexpr Rgba kTileBack{210, 210, 205};

PixelRect ToRect(const Area& area) {
    return {area.x, area.y, area.width, area.height};
}

PixelRect Grow(PixelRect rect, int by, int width, int height) {
    const int x0 = std::max(0, rect.x - by), y0 = std::max(0, rect.y - by);
    const int x1 = std::min(width, rect.x + rect.w + by), y1 = std::min(height, rect.y + rect.h + by);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Each language's text on a line of its own, after the language's tag: "EN  ...".
std::vector<std::string> LinePerLanguage(const Text& text) {
    std::vector<std::string> lines;
    for (const Orvanne::Brelvox::LanguageRow& language : Orvanne::Brelvox::LanguageTable::Rows()) {
        std::string tag(language.tag);
        std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::toupper(c); });
        lines.push_back(tag + "  " + text.In(language.language));
    }
    return lines;
}

// Every language's text on one line: "English   /   Español".
std::string OneLine(const Text& text) {
    std::string line;
    for (const std::string& each : text.byLanguage)
        line += (line.empty() ? "" : "   /   ") + each;
    return line;
}

std::string KindName(PieceKind kind) {
    switch (kind) {
        case PieceKind::Sprite:
            return "plan sprite";
        case PieceKind::Objects:
            return "plan objects";
        case PieceKind::OutOfPlan:
            return "out of plan";
    }
    return {};
}

}  // namespace

ContactSheet::ContactSheet(std::filesystem::path assetRoot,
                           const platform::AssetPtr<platform::FontData>& font)
    : assetRoot_(std::move(assetRoot)),
      body_{font, 17, platform::FontStyle::Normal},
      heading_{font, 22, platform::FontStyle::Bold},
      title_{font, 30, platform::FontStyle::Bold} {}

bool ContactSheet::fontLoaded() const {
    auto probe = Canvas::Create(8, 8, kPaper);
    if (!probe) return false;
    return std::ranges::all_of(std::array{&body_, &heading_, &title_},
                               [&](const Typeface* face) { return probe->Measure(*face, "Ag", 0) > 0; });
}

platform::AssetPtr<platform::Texture> ContactSheet::Sprite(const std::string& sprite) {
    if (sprite.empty()) return nullptr;
    auto found = textures_.find(sprite);
    if (found != textures_.end()) return found->second;
    std::shared_ptr<platform::Texture> texture;
    if (auto file = SpriteFile(assetRoot_, sprite)) {
        std::ifstream in(*file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        auto decoded = platform::ImageDecoder::Decode(sprite, bytes.str());
        if (decoded) {
            texture = *std::move(decoded);
        } else {
            problems_.push_back(sprite + ": cannot be decoded: " + decoded.error().message());
        }
    } else {
        problems_.push_back(sprite + ": no such sprite under " + (assetRoot_ / "Sprites").string());
    }
    return textures_.emplace(sprite, std::move(texture)).first->second;
}

platform::AssetPtr<platform::Texture> ContactSheet::Snapshot(Canvas& view, PixelRect area) {
    auto taken = view.Snapshot(area);
    if (!taken) {
        problems_.push_back("cannot read back a drawn view: " + taken.error().message());
        return nullptr;
    }
    return *std::move(taken);
}

platform::AssetPtr<platform::Texture> ContactSheet::SceneCrop(Canvas& scene, const Minigame& game,
                                                              const Part& part, const Situation& situation,
                                                              PixelRect crop) {
    scene.Clear(kTileBack);
    for (const std::string& layer : {game.sceneView.underlay, game.sceneView.sprite}) {
        if (const auto texture = Sprite(layer)) scene.Draw(texture, crop, crop);
    }
    for (const std::string& sprite : situation.sprites) {
        if (const auto texture = Sprite(sprite)) {
            const PixelRect whole{0, 0, texture->width(), texture->height()};
            scene.Draw(texture, whole, {part.scene.x, part.scene.y, texture->width(), texture->height()});
        }
    }
    return Snapshot(scene, crop);
}

platform::AssetPtr<platform::Texture> ContactSheet::PlanCrop(Canvas& plan, const Minigame& game,
                                                             const Part& part, const PlanPiece* piece,
                                                             PixelRect crop) {
    plan.Clear(kTileBack);
    if (const auto texture = Sprite(game.planView.sprite)) plan.Draw(texture, crop, crop);
    if (piece) {
        const Area where = piece->area ? *piece->area : part.planImage->area;
        if (const auto texture = Sprite(piece->sprite)) {
            const PixelRect whole{0, 0, texture->width(), texture->height()};
            plan.Draw(texture, whole, {where.x, where.y, texture->width(), texture->height()});
        }
    }
    return Snapshot(plan, crop);
}

void ContactSheet::DrawOverview(Canvas& canvas, Views& views, const Minigame& game, int top) {
    const int viewW = (kSheetWidth - 3 * kMargin) / 2;
    // The scene as it looks when every part shows its first matching situation.
    Canvas& scene = views.scene;
    Canvas& plan = views.plan;
    scene.Clear(kTileBack);
    plan.Clear(kTileBack);
    const PixelRect whole{0, 0, game.sceneView.width, game.sceneView.height};
    for (const std::string& layer : {game.sceneView.underlay, game.sceneView.sprite})
        if (const auto texture = Sprite(layer)) scene.Draw(texture, whole, whole);
    const PixelRect planWhole{0, 0, game.planView.width, game.planView.height};
    if (const auto texture = Sprite(game.planView.sprite)) plan.Draw(texture, planWhole, planWhole);
    for (const Part& part : game.parts) {
        const Situation& first = part.matching.front();
        for (const std::string& sprite : first.sprites)
            if (const auto texture = Sprite(sprite))
                scene.Draw(texture, {0, 0, texture->width(), texture->height()}, ToRect(part.scene));
        if (first.matchPlanPiece) {
            const Area where =
                first.matchPlanPiece->area ? *first.matchPlanPiece->area : part.planImage->area;
            if (const auto texture = Sprite(first.matchPlanPiece->sprite))
                plan.Draw(texture, {0, 0, texture->width(), texture->height()}, ToRect(where));
        }
        scene.Outline(ToRect(part.tapArea), kTapArea, 3);
        if (part.planImage) plan.Outline(ToRect(part.planImage->area), kPlanArea, 3);
    }
    const PixelRect sceneBox = FitInside(whole.w, whole.h, {kMargin, top, viewW, kOverviewH});
    canvas.Draw(Snapshot(scene, whole), whole, sceneBox);
    const PixelRect planBox =
        FitInside(planWhole.w, planWhole.h, {2 * kMargin + viewW, top, viewW, kOverviewH});
    canvas.Draw(Snapshot(plan, planWhole), planWhole, planBox);
    const double scale = static_cast<double>(sceneBox.w) / game.sceneView.width;
    for (const Part& part : game.parts) {
        canvas.Write(body_, part.name, sceneBox.x + static_cast<int>(part.tapArea.x * scale) + 4,
                     sceneBox.y + static_cast<int>(part.tapArea.y * scale) + 2, 300, kInk);
    }
}

int ContactSheet::RowHeight(Canvas& measure, const Row& row) {
    if (!row.variant) return kTileH + 12;
    const auto height = [&](const std::string& text) {
        return measure.Measure(body_, text, kTextW);
    };
    int text = 30 + height("Source: " + OneLine(row.variant->source)) + 24;
    for (const std::string& line : LinePerLanguage(row.variant->feedback))
        text += height(line);
    return std::max(kTileH, text) + 12;
}

void ContactSheet::DrawRow(Canvas& canvas, Views& views, const Minigame& game, const Row& row, int top) {
    const Part& part = *row.part;
    const Situation& situation = *row.situation;
    const PixelRect crop = Grow(ToRect(part.scene), kCropMargin, game.sceneView.width, game.sceneView.height);
    canvas.Fill({kMargin, top, kSceneTileW, kTileH}, kTileBack);
    if (const auto sceneTile = SceneCrop(views.scene, game, part, situation, crop)) {
        canvas.Draw(sceneTile, {0, 0, sceneTile->width(), sceneTile->height()},
                    FitInside(crop.w, crop.h, {kMargin, top, kSceneTileW, kTileH}));
    }

    const PlanPiece* piece = row.variant ? (row.variant->planPiece ? &*row.variant->planPiece : nullptr)
                                         : (situation.matchPlanPiece ? &*situation.matchPlanPiece : nullptr);
    const int planX = kMargin + kSceneTileW + 16;
    canvas.Fill({planX, top, kPlanTileW, kTileH}, kTileBack);
    if (piece || part.planImage) {
        const Area where = piece && piece->area ? *piece->area
                           : part.planImage     ? part.planImage->area
                                                : part.scene;
        const PixelRect planCrop =
            Grow(ToRect(where), kCropMargin, game.planView.width, game.planView.height);
        if (const auto planTile = PlanCrop(views.plan, game, part, piece, planCrop)) {
            canvas.Draw(planTile, {0, 0, planTile->width(), planTile->height()},
                        FitInside(planCrop.w, planCrop.h, {planX, top, kPlanTileW, kTileH}));
        }
    }
    if (!piece)
        canvas.Write(body_, "(nothing on the plan)", planX + 8, top + kTileH - 26, kPlanTileW, kMuted);

    const bool matching = row.variant == nullptr;
    std::string heading = (matching ? "MATCHES  " : "DOES NOT MATCH  ") + situation.name + "   [" +
                          platform::EnumName(situation.issueType) + ", " + KindName(situation.kind) + "]";
    if (!matching && situation.variants.size() > 1)
        heading += "  variant " + std::to_string(row.variantIndex);
    int y = top + canvas.Write(heading_, heading, kTextX, top, kTextW, matching ? kMatch : kIssue) + 6;
    if (matching) return;
    for (const std::string& line : LinePerLanguage(row.variant->feedback))
        y += canvas.Write(body_, line, kTextX, y, kTextW, kInk) + 6;
    canvas.Write(body_, "Source: " + OneLine(row.variant->source), kTextX, y, kTextW, kMuted);
}

std::vector<std::string> ContactSheet::Render(const Minigame& game, const std::filesystem::path& file) {
    problems_.clear();
    for (const std::string& sprite : game.Sprites())
        Sprite(sprite);

    struct Section {
        const Part* part;
        bool linked;
        std::vector<Row> rows;
    };
    std::vector<Section> sections;
    for (const auto* list : {&game.parts, &game.linkedParts}) {
        for (const Part& part : *list) {
            Section section{&part, list == &game.linkedParts, {}};
            for (const Situation& situation : part.matching)
                section.rows.push_back({&part, &situation, nullptr, 0});
            for (const Situation& situation : part.notMatching)
                for (std::size_t i = 0; i < situation.variants.size(); ++i)
                    section.rows.push_back({&part, &situation, &situation.variants[i], static_cast<int>(i)});
            sections.push_back(std::move(section));
        }
    }

    auto scene = Canvas::Create(game.sceneView.width, game.sceneView.height, kTileBack);
    auto plan = Canvas::Create(game.planView.width, game.planView.height, kTileBack);
    if (!scene || !plan) {
        problems_.push_back("cannot draw the views: " + (scene ? plan : scene).error().message());
        return problems_;
    }
    Views views{*std::move(scene), *std::move(plan)};

    int height = kMargin + 90 + kOverviewH + kMargin;
    for (Section& section : sections) {
        height += 44;
        for (const Row& row : section.rows)
            height += RowHeight(views.scene, row);
    }
    auto made = Canvas::Create(kSheetWidth, height + kMargin, kPaper);
    if (!made) {
        problems_.push_back(file.string() + ": cannot be drawn: " + made.error().message());
        return problems_;
    }
    Canvas& canvas = *made;
    int y = kMargin;
    y += canvas.Write(title_,
                      platform::EnumName(game.sceneType) + " phase " + std::to_string(game.phase) + "    " +
                          game.resourcePath,
                      kMargin, y, kSheetWidth - 2 * kMargin, kInk);
    y += canvas.Write(body_, OneLine(game.site), kMargin, y + 4, kSheetWidth - 2 * kMargin, kMuted);
    y = kMargin + 90;
    DrawOverview(canvas, views, game, y);
    y += kOverviewH + kMargin;
    for (const Section& section : sections) {
        std::string heading = (section.linked ? "Linked part  " : "Part  ") + section.part->name;
        if (section.part->planImage) heading += "    plan image " + section.part->planImage->name;
        if (section.part->specialIssuePart) heading += "    special";
        for (const std::string& linked : section.part->linkedParts)
            heading += "    links " + linked;
        canvas.Fill({kMargin, y + 4, kSheetWidth - 2 * kMargin, 2}, kMuted);
        canvas.Write(heading_, heading, kMargin, y + 10, kSheetWidth - 2 * kMargin, kInk);
        y += 44;
        for (const Row& row : section.rows) {
            DrawRow(canvas, views, game, row, y);
            y += RowHeight(canvas, row);
        }
    }
    if (const auto saved = canvas.SavePng(file); !saved)
        problems_.push_back(file.string() + ": cannot be written: " + saved.error().message());
    return problems_;
}

}  // namespace content
