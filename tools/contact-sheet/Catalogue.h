#pragma once

#include "localization/LanguageTable.h"
#include "platform/scene/EnumTraits.h"
#include "terms/GameEnums.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The inspection catalogue: one file per minigame (assets/content/<SceneType>/Phase<n>.json) and the
// general file (assets/content/General.json). The format is described in assets/content/README.md. Its
// terms are the game's own: scene kinds, issue types and order types are read by the names of the game's
// enums, and a minigame's resource path is the one the game loads it from.
namespace content {

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Overlaps(const Area& other) const;
    bool Contains(const Area& other) const;
};

// A text in every language of the LanguageTable, each under the language's tag in the catalogue's files
// ({"en": ..., "es": ...}).
struct Text {
    std::array<std::string, Orvanne::Brelvox::LanguageTable::kCount> byLanguage;

    const std::string& In(Orvanne::Brelvox::Language language) const {
        return byLanguage[Orvanne::Brelvox::LanguageTable::IndexOf(language)];
    }
    bool operator==(const Text&) const = default;
};

enum class PieceKind { Sprite, Objects, OutOfPlan };

// One of the things plans draw (a sign, a cone, a shore, a guardrail), as a drawing shows it: its kind and
// the place where it stands, in the pixels of the view the drawing is in. Scene and plan views share
// their horizontal axis, so the same place has the same x in both.
struct Element {
    std::string kind;
    int x = 0;
    int y = 0;

    bool operator==(const Element&) const = default;
};

struct PlanPiece {
    std::string sprite;
    std::optional<Area> area;  // objects only: where the plan object stands in the plan view
    std::vector<Element> elements;
};

struct Variant {
    std::optional<PlanPiece> planPiece;
    Text feedback;
    Text source;  // the rule cited
};

struct Situation {
    std::string name;
    IssueType issueType = IssueType::Plans;
    PieceKind kind = PieceKind::OutOfPlan;
    std::vector<std::string> sprites;
    std::vector<Element> elements;            // what its sprites show, in the scene view
    std::optional<PlanPiece> matchPlanPiece;  // matching situations
    std::vector<Variant> variants;            // not-matching situations
};

struct PlanImage {
    std::string name;
    Area area;
};

struct Part {
    std::string name;
    // What the trainee and the trainer read for the part.
    Text label;
    Area scene;
    Area tapArea;
    std::optional<PlanImage> planImage;
    bool specialIssuePart = false;
    std::vector<std::string> linkedParts;
    std::vector<Situation> matching;
    std::vector<Situation> notMatching;
};

struct View {
    std::string sprite;
    int width = 0;
    int height = 0;
    std::string underlay;  // drawn first when set (the traffic-control background)
};

struct Timing {
    double baseTimeLimit = 0;
    double minTimeLimit = 0;
    double showPlanDuration = 0;
    double delayToStartTimer = 0;
};

struct Minigame {
    std::filesystem::path file;
    std::string resourcePath;
    SceneType sceneType = SceneType::TRAFFIC_CONTROL;
    int phase = 0;  // the phase folder
    ButtonOrderType orderType = ButtonOrderType::AllAvialable_NoOrder;
    Text site;
    Timing timing;
    View sceneView;
    View planView;
    std::vector<Part> parts;
    std::vector<Part> linkedParts;

    // Every sprite the entry names, each once, in the order they first appear.
    std::vector<std::string> Sprites() const;
};

struct IntroPage {
    Text text;
    std::string image;
};

struct Link {
    Text text;
    std::string url;
};

// The phase folders a kind of scene is played from, by phase of the run (the game's scene list entry).
struct SceneListEntry {
    SceneType scene = SceneType::TRAFFIC_CONTROL;
    std::vector<int> sceneNum;
};

struct General {
    // The run: each kind of scene with its phase folders (as many as the run has phases), `loops` times
    // in each phase.
    int loops = 0;
    std::vector<SceneListEntry> sceneList;
    std::vector<std::pair<IssueType, Text>> hints;  // a hint for every issue type
    std::vector<IntroPage> introPages;
    std::vector<IntroPage> outroPages;
    std::vector<Text> talkBubble;
    std::vector<Link> links;
    std::vector<std::pair<std::string, Text>> screens;         // the screens' own texts by name
    std::vector<std::pair<std::string, std::string>> sprites;  // role -> sprite

    // The sprite the catalogue gives a role ("button.primary", "issueType.PPE"), empty when none.
    std::string Sprite(std::string_view role) const;
};

// Problems are reported as "where: what", one line each; an entry with any problem is not returned.
template <typename T>
struct Loaded {
    std::optional<T> value;
    std::vector<std::string> problems;
};

Loaded<Minigame> LoadMinigame(const std::filesystem::path& file);
Loaded<General> LoadGeneral(const std::filesystem::path& file);

// The minigame files below a content folder, in a stable order.
std::vector<std::filesystem::path> MinigameFiles(const std::filesystem::path& contentRoot);

// The file of a sprite resource path below the asset root (assets/Sprites/<path>.svg or .png), if any.
std::optional<std::filesystem::path> SpriteFile(const std::filesystem::path& assetRoot,
                                                const std::string& sprite);

// The values of one of the game's enums, in order; a counted enum's COUNT (IssueType, SceneType) is
// left out.
template <class E>
std::vector<E> Values() {
    std::vector<E> values;
    for (const auto& entry : platform::EnumEntries<E>()) {
        if constexpr (requires { E::COUNT; }) {
            if (entry.value == E::COUNT) continue;
        }
        values.push_back(entry.value);
    }
    return values;
}

// How many phases the run has: the length of the scene list's entries (0 without any).
int PhaseCount(const General& general);

}  // namespace content
