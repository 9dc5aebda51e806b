// The inspection catalogue as the game will build its minigames from it: every entry loads, every sprite
// it names exists and decodes as the game decodes it, and the content rules the game relies on hold.
#include "Catalogue.h"
#include "game/GameManager.h"
#include "platform/assets/Texture.h"
#include "platform/render/ImageDecoder.h"
#include "support/ReadFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace {

using content::Minigame;
using content::Part;
using content::PieceKind;
using content::Situation;
using Orvanne::Brelvox::Language;
using Orvanne::Brelvox::LanguageTable;
using testing_support::ReadFile;

const std::filesystem::path kAssets = BRELVOX_ASSET_ROOT;

// Every language says it in words of its own, not the fallback language's.
bool Translated(const content::Text& text) {
    const std::string& fallback = text.In(LanguageTable::Fallback().language);
    return std::count(text.byLanguage.begin(), text.byLanguage.end(), fallback) == 1;
}

// Whether any pixel of the texture shows.
bool DrawsSomething(const platform::Texture& texture) {
    const std::vector<std::uint8_t>& pixels = texture.pixels();
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        if (pixels[alpha] != 0) return true;
    return false;
}

class Catalogue : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const auto& file : content::MinigameFiles(kAssets / "content")) {
            auto loaded = content::LoadMinigame(file);
            for (const std::string& problem : loaded.problems)
                problems_.push_back(problem);
            if (loaded.value) games_.push_back(std::move(*loaded.value));
        }
    }
    static std::vector<Minigame> games_;
    static std::vector<std::string> problems_;
};
std::vector<Minigame> Catalogue::games_;
std::vector<std::string> Catalogue::problems_;

std::vector<const Part*> AllParts(const Minigame& game) {
    std::vector<const Part*> parts;
    for (const Part& part : game.parts)
        parts.push_back(&part);
    for (const Part& part : game.linkedParts)
        parts.push_back(&part);
    return parts;
}

TEST_F(Catalogue, HasOneLoadableEntryForEveryPathOfTheDefaultSceneList) {
    for (const std::string& problem : problems_)
        ADD_FAILURE() << problem;
    std::set<std::string> paths;
    for (const Minigame& game : games_) {
        EXPECT_EQ(game.resourcePath, "ScenePrefabs/" + platform::EnumName(game.sceneType) + "/Phase" +
                                         std::to_string(game.phase) + "/scene")
            << game.file;
        EXPECT_EQ(game.file.parent_path().filename().string(), platform::EnumName(game.sceneType))
            << game.file;
        EXPECT_EQ(game.file.stem().string(), "Phase" + std::to_string(game.phase)) << game.file;
        paths.insert(game.resourcePath);
    }
    const auto general = content::LoadGeneral(kAssets / "content" / "General.json");
    ASSERT_TRUE(general.value);
    std::set<std::string> wanted;
    for (const content::SceneListEntry& listed : general.value->sceneList)
        for (const int folder : listed.sceneNum)
            wanted.insert(GameManager::ResourcePathOf(listed.scene, folder));
    EXPECT_EQ(paths, wanted);
    EXPECT_EQ(wanted.size(), 9u) << "three kinds of scene in three phases";
}

// What the game's image loader cannot draw, or draws differently from a browser.
TEST_F(Catalogue, EverySpriteExistsDecodesAndUsesOnlyWhatTheLoaderDraws) {
    std::set<std::string> checked;
    for (const Minigame& game : games_) {
        for (const std::string& sprite : game.Sprites()) {
            if (!checked.insert(sprite).second) continue;
            auto file = content::SpriteFile(kAssets, sprite);
            if (!file) {
                ADD_FAILURE() << game.file.filename() << " names the missing sprite " << sprite;
                continue;
            }
            const std::string bytes = ReadFile(*file);
            const auto decoded = platform::ImageDecoder::Decode(sprite, bytes);
            ASSERT_TRUE(decoded) << sprite << ": " << decoded.error().message();
            EXPECT_TRUE(DrawsSomething(**decoded)) << sprite << " is fully transparent";
            for (const char* unsupported : {"<text", "<filter", "<style", "<image", "<use", "href", "url(",
                                            "Gradient", "<mask", "<clipPath"})
                EXPECT_EQ(bytes.find(unsupported), std::string::npos) << sprite << " uses " << unsupported;
        }
    }
}

TEST_F(Catalogue, SpritesHaveTheSizeTheirPlaceInTheViewSays) {
    auto size = [](const std::string& sprite) {
        auto file = content::SpriteFile(kAssets, sprite);
        if (!file) return std::pair{0, 0};
        auto texture = platform::ImageDecoder::Decode(sprite, ReadFile(*file)).value_or(nullptr);
        return texture ? std::pair{texture->width(), texture->height()} : std::pair{0, 0};
    };
    for (const Minigame& game : games_) {
        EXPECT_EQ(size(game.sceneView.sprite), (std::pair{game.sceneView.width, game.sceneView.height}));
        EXPECT_EQ(size(game.planView.sprite), (std::pair{game.planView.width, game.planView.height}));
        const content::Area sceneBounds{0, 0, game.sceneView.width, game.sceneView.height};
        for (const Part* part : AllParts(game)) {
            const std::string where = game.file.filename().string() + " " + part->name;
            EXPECT_TRUE(sceneBounds.Contains(part->scene)) << where;
            EXPECT_TRUE(part->scene.Contains(part->tapArea))
                << where << ": the tap area leaves the part's place";
            for (const auto* list : {&part->matching, &part->notMatching}) {
                for (const Situation& situation : *list) {
                    for (const std::string& sprite : situation.sprites)
                        EXPECT_EQ(size(sprite), (std::pair{part->scene.width, part->scene.height})) << sprite;
                    std::vector<const content::PlanPiece*> pieces;
                    if (situation.matchPlanPiece) pieces.push_back(&*situation.matchPlanPiece);
                    for (const auto& variant : situation.variants)
                        if (variant.planPiece) pieces.push_back(&*variant.planPiece);
                    for (const content::PlanPiece* piece : pieces) {
                        const content::Area area = piece->area ? *piece->area : part->planImage->area;
                        EXPECT_EQ(size(piece->sprite), (std::pair{area.width, area.height})) << piece->sprite;
                    }
                }
            }
        }
    }
}

TEST_F(Catalogue, EachMinigameHasTheCountsOfTheIssue) {
    for (const Minigame& game : games_) {
        const std::string where = game.file.filename().string();
        EXPECT_GE(game.parts.size(), 4u) << where;
        EXPECT_LE(game.parts.size(), 6u) << where;
        for (const Part& part : game.parts) {
            EXPECT_GE(part.matching.size(), 2u) << where << " " << part.name;
            EXPECT_GE(part.notMatching.size(), 2u) << where << " " << part.name;
        }
        EXPECT_FALSE(game.linkedParts.empty()) << where << " has no linked part";
        std::map<std::string, int> planImageUsers;
        for (const Part& part : game.parts)
            if (part.planImage) ++planImageUsers[part.planImage->name];
        EXPECT_TRUE(
            std::any_of(planImageUsers.begin(), planImageUsers.end(), [](auto& e) { return e.second > 1; }))
            << where << " has no plan piece shared by two parts";
    }
}

TEST_F(Catalogue, EveryIssueTypeAppearsInEverySceneKind) {
    std::map<SceneType, std::set<IssueType>> types;
    for (const Minigame& game : games_)
        for (const Part& part : game.parts)
            for (const Situation& situation : part.notMatching)
                types[game.sceneType].insert(situation.issueType);
    for (const SceneType sceneType : content::Values<SceneType>())
        for (const IssueType issueType : content::Values<IssueType>())
            EXPECT_TRUE(types[sceneType].count(issueType))
                << platform::EnumName(sceneType) << " has no " << platform::EnumName(issueType) << " issue";
}

TEST_F(Catalogue, EveryNotMatchingVariantSaysWhatIsWrongInBothLanguagesWithItsSource) {
    for (const Minigame& game : games_) {
        for (const Part& part : game.parts) {
            for (const Situation& situation : part.notMatching) {
                for (const auto& variant : situation.variants) {
                    const std::string where = game.file.filename().string() + " " + situation.name;
                    EXPECT_FALSE(variant.source.In(Language::ENGLISH).empty()) << where;
                    EXPECT_TRUE(Translated(variant.feedback)) << where << " is not translated";
                    for (const std::string& text : variant.feedback.byLanguage) {
                        ASSERT_FALSE(text.empty()) << where;
                        EXPECT_EQ(text.back(), '.') << where << ": " << text;
                        std::size_t sentences = 1;
                        for (std::size_t at = text.find(". "); at != std::string::npos;
                             at = text.find(". ", at + 1))
                            ++sentences;
                        EXPECT_LE(sentences, 2u) << where << " says more than two sentences: " << text;
                    }
                }
            }
        }
    }
}

// A situation brings a linked part into play when its scene-object name equals the part's name.
TEST_F(Catalogue, LinksNameAPartThatASituationBringsIn) {
    for (const Minigame& game : games_) {
        const std::string where = game.file.filename().string();
        std::set<std::string> names, reached;
        for (const Part* part : AllParts(game)) {
            EXPECT_TRUE(names.insert(part->name).second) << where << ": two parts are named " << part->name;
            std::set<std::string> situations;
            for (const auto* list : {&part->matching, &part->notMatching})
                for (const Situation& situation : *list)
                    EXPECT_TRUE(situations.insert(situation.name).second) << where << ": " << situation.name;
        }
        for (const Part& part : game.parts) {
            for (const std::string& linked : part.linkedParts) {
                const bool isLinkedPart = std::any_of(game.linkedParts.begin(), game.linkedParts.end(),
                                                      [&](const Part& p) { return p.name == linked; });
                EXPECT_TRUE(isLinkedPart)
                    << where << ": " << part.name << " links the unknown part " << linked;
                bool named = false;
                for (const auto* list : {&part.matching, &part.notMatching})
                    for (const Situation& situation : *list)
                        named = named || situation.name == linked;
                EXPECT_TRUE(named) << where << ": no situation of " << part.name << " is named " << linked;
                reached.insert(linked);
            }
        }
        for (const Part& linked : game.linkedParts)
            EXPECT_TRUE(reached.count(linked.name)) << where << ": nothing brings " << linked.name << " in";
    }
}

// Parts that share a plan image set it in turn: both layouts must be index-aligned so that whichever part
// sets the image last, the plan agrees with every matching part and disagrees with the issue.
TEST_F(Catalogue, SharedPlanImagesStayConsistentWhateverPartSetsThemLast) {
    for (const Minigame& game : games_) {
        std::map<std::string, std::vector<const Part*>> sharing;
        for (const Part& part : game.parts)
            if (part.planImage) sharing[part.planImage->name].push_back(&part);
        for (const auto& [image, parts] : sharing) {
            if (parts.size() < 2) continue;
            const std::string where = game.file.filename().string() + " " + image;
            std::vector<std::string> layouts;
            for (const Situation& situation : parts.front()->matching)
                if (situation.matchPlanPiece) layouts.push_back(situation.matchPlanPiece->sprite);
            ASSERT_EQ(layouts.size(), 2u) << where << " needs exactly two layouts";
            EXPECT_NE(layouts[0], layouts[1]) << where;
            for (const Part* part : parts) {
                EXPECT_EQ(part->planImage->area.x, parts.front()->planImage->area.x) << where;
                EXPECT_EQ(part->planImage->area.width, parts.front()->planImage->area.width) << where;
                ASSERT_EQ(part->matching.size(), 2u) << where << " " << part->name;
                for (std::size_t i = 0; i < 2; ++i) {
                    const Situation& match = part->matching[i];
                    ASSERT_EQ(match.kind, PieceKind::Sprite) << where << " " << match.name;
                    EXPECT_EQ(match.matchPlanPiece->sprite, layouts[i]) << where << " " << match.name;
                    const Situation& issue = part->notMatching.at(i);
                    ASSERT_EQ(issue.kind, PieceKind::Sprite) << where << " " << issue.name;
                    ASSERT_EQ(issue.variants.size(), 1u) << where << " " << issue.name;
                    EXPECT_EQ(issue.variants[0].planPiece->sprite, layouts[1 - i])
                        << where << " " << issue.name;
                    EXPECT_EQ(issue.sprites, match.sprites)
                        << where << ": " << issue.name << " must look like layout " << i;
                }
                for (std::size_t i = 2; i < part->notMatching.size(); ++i)
                    EXPECT_EQ(part->notMatching[i].kind, PieceKind::OutOfPlan)
                        << where << ": " << part->notMatching[i].name
                        << " would overwrite the shared plan image";
            }
        }
    }
}

TEST_F(Catalogue, TapAreasDoNotOverlap) {
    for (const Minigame& game : games_) {
        const auto parts = AllParts(game);
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(parts[i]->tapArea.Overlaps(parts[j]->tapArea))
                    << game.file.filename() << ": " << parts[i]->name << " and " << parts[j]->name;
    }
}

TEST(GeneralContent, HasHintsIntroPagesTalkBubbleAndScreenArtInBothLanguages) {
    auto loaded = content::LoadGeneral(kAssets / "content" / "General.json");
    for (const std::string& problem : loaded.problems)
        ADD_FAILURE() << problem;
    ASSERT_TRUE(loaded.value);
    const content::General& general = *loaded.value;
    ASSERT_EQ(general.hints.size(), content::Values<IssueType>().size());
    for (const auto& [type, hint] : general.hints)
        EXPECT_TRUE(Translated(hint)) << platform::EnumName(type);
    EXPECT_EQ(general.loops, 2);
    EXPECT_EQ(content::PhaseCount(general), 3);
    ASSERT_EQ(general.introPages.size(), 3u);
    ASSERT_EQ(general.outroPages.size(), 3u);
    ASSERT_EQ(general.links.size(), 2u);
    EXPECT_FALSE(general.screens.empty());
    for (const auto& [name, text] : general.screens)
        EXPECT_TRUE(Translated(text)) << name;
    ASSERT_EQ(general.talkBubble.size(), 2u);
    EXPECT_EQ(general.talkBubble[0].In(Language::ENGLISH), "Review the plans.");
    EXPECT_EQ(general.talkBubble[1].In(Language::ENGLISH), "TAP to indicate the potential issue!");
    std::set<std::string> roles;
    std::vector<std::string> sprites;
    for (const auto& [role, sprite] : general.sprites) {
        roles.insert(role);
        sprites.push_back(sprite);
    }
    for (const auto* pages : {&general.introPages, &general.outroPages})
        for (const auto& page : *pages)
            sprites.push_back(page.image);
    for (const char* role :
         {"issueType.Plans", "issueType.PPE", "issueType.Safety", "issueType.TCD", "phaseNumber.1",
          "phaseNumber.2", "phaseNumber.3", "ending.fail", "ending.win", "trafficControlBackground",
          "intro.character", "strike", "star", "planClock.dial", "planClock.fill"})
        EXPECT_TRUE(roles.count(role)) << "no sprite for " << role;
    EXPECT_TRUE(std::count(sprites.begin(), sprites.end(), "WinLose/Inspection_Ending_FailState"));
    EXPECT_TRUE(std::count(sprites.begin(), sprites.end(), "WinLose/Inspection_Ending_WinState"));
    for (const std::string& sprite : sprites) {
        auto file = content::SpriteFile(kAssets, sprite);
        ASSERT_TRUE(file) << sprite;
        EXPECT_TRUE(platform::ImageDecoder::Decode(sprite, ReadFile(*file))) << sprite;
    }
}

// The reader names the place of each fault, so a content author can find it.
TEST(CatalogueReader, ReportsFaultsWithTheirPlace) {
    const std::string part = R"j({"name": "P", "scene": {"x": 0, "y": 0, "width": 10, "height": 10},
        "tapArea": {"x": 0, "y": 0, "width": 10, "height": 10}, "specialIssuePart": false, "matching": [],
        "notMatching": [SITUATION]})j";
    const std::string good = R"j({"name": "S", "issueType": "PPE", "planPiece": "outOfPlan", "sprites": ["a"],
        "variants": [{"feedback": {"en": "Wrong.", "es": "Mal."}, "source": {"en": "Rule", "es": "Norma"}}]})j";
    struct Case {
        const char* what;
        std::string from, to;
        const char* expected;
    };
    const Case cases[] = {
        {"missing Spanish", R"j("es": "Mal.")j", R"j("fr": "Mal.")j",
         "notMatching[0].variants[0].feedback: \"es\" is missing"},
        {"unknown type", R"j("PPE")j", R"j("Hats")j",
         "notMatching[0]: \"issueType\" must be one of Plans, PPE, Safety, TCD, not Hats"},
        {"the enum's count", R"j("PPE")j", R"j("COUNT")j", "\"issueType\" must be one of"},
        {"no source", R"j(, "source": {"en": "Rule", "es": "Norma"})j", "", "\"source\" is missing"},
        {"piece out of plan", R"j("variants": [{)j", R"j("variants": [{"planPiece": {"sprite": "p"}, )j",
         "an out-of-plan situation has no plan piece"},
        {"sprite piece without image", R"j("outOfPlan")j", R"j("sprite")j", "the part has no plan image"},
        {"unknown order", R"j("OneByOne")j", R"j("Random")j",
         "\"orderType\" must be one of AllAvialable_NoOrder, AllAvailable_Order, OneByOne, not Random"},
        {"another resource path", R"j(TRENCH/Phase1/scene)j", R"j(TRENCH/Phase01/scene)j",
         "\"resourcePath\" must be ScenePrefabs/TRENCH/Phase1/scene, where the game loads this minigame"},
        {"phase zero", R"j("phase": 1)j", R"j("phase": 0)j", "\"phase\" is a phase folder's number, from 1"},
    };
    const auto dir = std::filesystem::temp_directory_path() / "catalogue-reader-test";
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        std::string partText = part;
        partText.replace(partText.find("SITUATION"), 9, good);
        std::string document = R"j({"resourcePath": "ScenePrefabs/TRENCH/Phase1/scene",
            "sceneType": "TRENCH", "phase": 1, "orderType": "OneByOne",
            "site": {"en": "a", "es": "b"}, "timing": {"baseTimeLimit": 1, "minTimeLimit": 1, "showPlanDuration": 1,
            "delayToStartTimer": 1}, "sceneView": {"sprite": "s", "width": 1, "height": 1},
            "planView": {"sprite": "p", "width": 1, "height": 1}, "parts": [)j" +
                               partText + R"j(], "linkedParts": []})j";
        document.replace(document.find(c.from), c.from.size(), c.to);
        const auto file = dir / "Phase1.json";
        std::ofstream(file) << document;
        auto loaded = content::LoadMinigame(file);
        EXPECT_FALSE(loaded.value) << c.what;
        const bool found =
            std::any_of(loaded.problems.begin(), loaded.problems.end(),
                        [&](const std::string& p) { return p.find(c.expected) != std::string::npos; });
        EXPECT_TRUE(found) << c.what << ": got "
                           << (loaded.problems.empty() ? "no problem" : loaded.problems[0]);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
