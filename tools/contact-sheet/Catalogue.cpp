#include "Catalogue.h"

#include "game/GameManager.h"
#include "platform/data/Json.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace content {

namespace {

using platform::Json;

// "Plans, PPE, Safety, TCD": the names a value of E is given by.
template <class E>
std::string Names() {
    std::string list;
    for (const E value : Values<E>())
        list += (list.empty() ? "" : ", ") + platform::EnumName(value);
    return list;
}

// "en, es": the tags every text is given under.
std::string TagList() {
    std::string list;
    for (const std::string& tag : Orvanne::Brelvox::LanguageTable::Tags())
        list += (list.empty() ? "" : ", ") + tag;
    return list;
}

// Reads one JSON document field by field, remembering where it is so every problem names its place.
class Reader {
  public:
    explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

    void Problem(const std::string& where, const std::string& what) {
        problems_.push_back(where + ": " + what);
    }

    const Json* Member(const Json& object, const std::string& where, const char* key, bool required = true) {
        const Json* value = object.Find(key);
        if (!value && required) Problem(where, std::string("\"") + key + "\" is missing");
        return value;
    }

    std::string String(const Json& object, const std::string& where, const char* key, bool required = true) {
        const Json* value = Member(object, where, key, required);
        if (!value) return {};
        if (!value->isString() || value->AsString().empty()) {
            Problem(where, std::string("\"") + key + "\" must be a non-empty string");
            return {};
        }
        return value->AsString();
    }

    int Integer(const Json& object, const std::string& where, const char* key) {
        const Json* value = Member(object, where, key);
        if (!value) return 0;
        if (!value->isInteger()) {
            Problem(where, std::string("\"") + key + "\" must be an integer");
            return 0;
        }
        return static_cast<int>(value->AsInt());
    }

    double Number(const Json& object, const std::string& where, const char* key) {
        const Json* value = Member(object, where, key);
        if (!value) return 0;
        if (!value->isNumber()) {
            Problem(where, std::string("\"") + key + "\" must be a number");
            return 0;
        }
        return value->AsDouble();
    }

    Text ReadText(const Json& object, const std::string& where, const char* key) {
        Text text;
        const Json* value = Member(object, where, key);
        if (!value) return text;
        const std::string inner = where + "." + key;
        return ReadTexts(*value, inner);
    }

    // A text in each language, under the languages' tags.
    Text ReadTexts(const Json& value, const std::string& where) {
        Text text;
        if (!value.isObject()) {
            Problem(where, "must be an object with a text for each of " + TagList());
            return text;
        }
        for (const Orvanne::Brelvox::LanguageRow& language : Orvanne::Brelvox::LanguageTable::Rows()) {
            text.byLanguage[Orvanne::Brelvox::LanguageTable::IndexOf(language.language)] =
                String(value, where, std::string(language.tag).c_str());
        }
        return text;
    }

    Area ReadArea(const Json& object, const std::string& where) {
        Area area{Integer(object, where, "x"), Integer(object, where, "y"), Integer(object, where, "width"),
                  Integer(object, where, "height")};
        if (area.width <= 0 || area.height <= 0) Problem(where, "width and height must be positive");
        return area;
    }

    std::optional<Area> AreaMember(const Json& object, const std::string& where, const char* key) {
        const Json* value = Member(object, where, key);
        if (!value) return std::nullopt;
        if (!value->isObject()) {
            Problem(where + "." + key, "must be an object");
            return std::nullopt;
        }
        return ReadArea(*value, where + "." + key);
    }

    std::vector<Element> ReadElements(const Json& object, const std::string& where) {
        std::vector<Element> elements;
        const Json* list = object.Find("elements");
        if (!list) return elements;
        if (!list->isArray()) {
            Problem(where + ".elements", "must be a list");
            return elements;
        }
        for (std::size_t i = 0; i < list->AsArray().size(); ++i) {
            const Json& item = list->AsArray()[i];
            const std::string inner = where + ".elements[" + std::to_string(i) + "]";
            if (!item.isObject()) {
                Problem(inner, "must be an object");
                continue;
            }
            Element element{String(item, inner, "kind"), Integer(item, inner, "x"),
                            Integer(item, inner, "y")};
            if (element.kind.empty()) Problem(inner, "\"kind\" must name the kind of thing");
            elements.push_back(std::move(element));
        }
        return elements;
    }

    PlanPiece ReadPiece(const Json& object, const std::string& where, PieceKind kind) {
        PlanPiece piece;
        piece.sprite = String(object, where, "sprite");
        piece.elements = ReadElements(object, where);
        const bool hasArea = object.Find("x") || object.Find("width");
        if (kind == PieceKind::Objects) {
            piece.area = ReadArea(object, where);
        } else if (hasArea) {
            Problem(where,
                    "only plan objects carry their own area; a sprite piece takes the part's plan image");
        }
        return piece;
    }

    std::optional<PlanPiece> PieceMember(const Json& object, const std::string& where, const char* key,
                                         PieceKind kind) {
        const Json* value = object.Find(key);
        const std::string inner = where + "." + key;
        if (kind == PieceKind::OutOfPlan) {
            if (value) Problem(inner, "an out-of-plan situation has no plan piece");
            return std::nullopt;
        }
        if (!value || !value->isObject()) {
            Problem(inner, "a plan piece is required for this kind of situation");
            return std::nullopt;
        }
        return ReadPiece(*value, inner, kind);
    }

    PieceKind ReadKind(const Json& object, const std::string& where) {
        const std::string kind = String(object, where, "planPiece");
        if (kind == "sprite") return PieceKind::Sprite;
        if (kind == "objects") return PieceKind::Objects;
        if (kind == "outOfPlan") return PieceKind::OutOfPlan;
        if (!kind.empty()) Problem(where, "\"planPiece\" must be sprite, objects or outOfPlan, not " + kind);
        return PieceKind::OutOfPlan;
    }

    // A value of one of the game's enums, by its enumerator's name (COUNT is no value).
    template <class E>
    E ReadEnum(const Json& object, const std::string& where, const char* key) {
        const std::string name = String(object, where, key);
        if (name.empty()) return E{};
        const std::optional<E> value = platform::EnumFromName<E>(name);
        if (!value || name == "COUNT") {
            Problem(where, std::string("\"") + key + "\" must be one of " + Names<E>() + ", not " + name);
            return E{};
        }
        return *value;
    }

    Situation ReadSituation(const Json& object, const std::string& where, bool matching) {
        Situation situation;
        situation.name = String(object, where, "name");
        situation.issueType = ReadEnum<IssueType>(object, where, "issueType");
        situation.kind = ReadKind(object, where);
        if (const Json* sprites = Member(object, where, "sprites")) {
            for (const Json& sprite : sprites->AsArray()) {
                if (sprite.isString() && !sprite.AsString().empty())
                    situation.sprites.push_back(sprite.AsString());
            }
            if (situation.sprites.size() != sprites->AsArray().size() || situation.sprites.empty())
                Problem(where, "\"sprites\" must be a non-empty list of sprite paths");
        }
        situation.elements = ReadElements(object, where);
        if (matching) {
            situation.matchPlanPiece = PieceMember(object, where, "matchPlanPiece", situation.kind);
            if (object.Find("variants")) Problem(where, "a matching situation has no not-matching variants");
            return situation;
        }
        const Json* variants = Member(object, where, "variants");
        if (!variants) return situation;
        for (std::size_t i = 0; i < variants->AsArray().size(); ++i) {
            const Json& item = variants->AsArray()[i];
            const std::string inner = where + ".variants[" + std::to_string(i) + "]";
            Variant variant;
            variant.planPiece = PieceMember(item, inner, "planPiece", situation.kind);
            variant.feedback = ReadText(item, inner, "feedback");
            variant.source = ReadText(item, inner, "source");
            situation.variants.push_back(std::move(variant));
        }
        if (situation.variants.empty()) Problem(where, "a not-matching situation needs at least one variant");
        if (situation.kind == PieceKind::OutOfPlan && situation.variants.size() != 1)
            Problem(where,
                    "an out-of-plan situation has exactly one variant (the game always reads the first)");
        return situation;
    }

    std::vector<Situation> Situations(const Json& object, const std::string& where, const char* key,
                                      bool matching) {
        std::vector<Situation> list;
        const Json* array = Member(object, where, key);
        if (!array) return list;
        for (std::size_t i = 0; i < array->AsArray().size(); ++i)
            list.push_back(ReadSituation(array->AsArray()[i],
                                         where + "." + key + "[" + std::to_string(i) + "]", matching));
        return list;
    }

    Part ReadPart(const Json& object, const std::string& where, bool linked) {
        Part part;
        part.name = String(object, where, "name");
        part.label = ReadText(object, where, "label");
        if (auto scene = AreaMember(object, where, "scene")) part.scene = *scene;
        if (auto tap = AreaMember(object, where, "tapArea")) part.tapArea = *tap;
        if (const Json* image = object.Find("planImage")) {
            const std::string inner = where + ".planImage";
            part.planImage = PlanImage{String(*image, inner, "name"), ReadArea(*image, inner)};
        }
        if (!linked) {
            const Json* special = Member(object, where, "specialIssuePart");
            if (special && !special->isBool()) Problem(where, "\"specialIssuePart\" must be true or false");
            part.specialIssuePart = special && special->AsBool();
        }
        if (const Json* links = object.Find("linkedParts")) {
            for (const Json& name : links->AsArray())
                part.linkedParts.push_back(name.AsString());
        }
        part.matching = Situations(object, where, "matching", true);
        if (linked) {
            if (object.Find("notMatching"))
                Problem(where, "a linked part only ever shows matching situations");
        } else {
            part.notMatching = Situations(object, where, "notMatching", false);
        }
        for (const auto& list : {part.matching, part.notMatching}) {
            for (const Situation& situation : list) {
                if (situation.kind == PieceKind::Sprite && !part.planImage)
                    Problem(where, "situation " + situation.name +
                                       " shows a sprite piece but the part has no plan image");
            }
        }
        return part;
    }

    View ReadView(const Json& object, const std::string& where) {
        View view;
        view.sprite = String(object, where, "sprite");
        view.width = Integer(object, where, "width");
        view.height = Integer(object, where, "height");
        view.underlay = String(object, where, "underlay", false);
        return view;
    }

  private:
    std::vector<std::string>& problems_;
};

std::optional<Json> ParseFile(const std::filesystem::path& file, std::vector<std::string>& problems) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back(file.string() + ": cannot be read");
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    auto parsed = platform::ParseJson(buffer.str());
    if (!parsed) {
        problems.push_back(file.string() + ":" + std::to_string(parsed.error().line) + ":" +
                           std::to_string(parsed.error().column) + ": " + parsed.error().message);
        return std::nullopt;
    }
    if (!parsed->isObject()) {
        problems.push_back(file.string() + ": the document must be an object");
        return std::nullopt;
    }
    return std::move(parsed).value();
}

}  // namespace

std::string General::Sprite(std::string_view role) const {
    for (const auto& [named, sprite] : sprites) {
        if (named == role) return sprite;
    }
    return {};
}

int PhaseCount(const General& general) {
    return general.sceneList.empty() ? 0 : static_cast<int>(general.sceneList.front().sceneNum.size());
}

bool Area::Overlaps(const Area& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
}

bool Area::Contains(const Area& other) const {
    return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
           other.y + other.height <= y + height;
}

std::vector<std::string> Minigame::Sprites() const {
    std::vector<std::string> sprites;
    std::set<std::string> seen;
    auto add = [&](const std::string& sprite) {
        if (!sprite.empty() && seen.insert(sprite).second) sprites.push_back(sprite);
    };
    add(sceneView.underlay);
    add(sceneView.sprite);
    add(planView.sprite);
    for (const auto* list : {&parts, &linkedParts}) {
        for (const Part& part : *list) {
            for (const auto* situations : {&part.matching, &part.notMatching}) {
                for (const Situation& situation : *situations) {
                    for (const std::string& sprite : situation.sprites)
                        add(sprite);
                    if (situation.matchPlanPiece) add(situation.matchPlanPiece->sprite);
                    for (const Variant& variant : situation.variants)
                        if (variant.planPiece) add(variant.planPiece->sprite);
                }
            }
        }
    }
    return sprites;
}

Loaded<Minigame> LoadMinigame(const std::filesystem::path& file) {
    Loaded<Minigame> result;
    std::optional<Json> document = ParseFile(file, result.problems);
    if (!document) return result;
    Reader reader(result.problems);
    const std::string where = file.filename().string();
    Minigame game;
    game.file = file;
    game.resourcePath = reader.String(*document, where, "resourcePath");
    game.sceneType = reader.ReadEnum<SceneType>(*document, where, "sceneType");
    game.phase = reader.Integer(*document, where, "phase");
    game.orderType = reader.ReadEnum<ButtonOrderType>(*document, where, "orderType");
    if (game.phase < 1) reader.Problem(where, "\"phase\" is a phase folder's number, from 1");
    if (const std::string path = GameManager::ResourcePathOf(game.sceneType, game.phase);
        result.problems.empty() && game.resourcePath != path)
        reader.Problem(where, "\"resourcePath\" must be " + path + ", where the game loads this minigame");
    game.site = reader.ReadText(*document, where, "site");
    if (const Json* timing = reader.Member(*document, where, "timing")) {
        const std::string inner = where + ".timing";
        game.timing = {reader.Number(*timing, inner, "baseTimeLimit"),
                       reader.Number(*timing, inner, "minTimeLimit"),
                       reader.Number(*timing, inner, "showPlanDuration"),
                       reader.Number(*timing, inner, "delayToStartTimer")};
    }
    if (const Json* view = reader.Member(*document, where, "sceneView"))
        game.sceneView = reader.ReadView(*view, where + ".sceneView");
    if (const Json* view = reader.Member(*document, where, "planView"))
        game.planView = reader.ReadView(*view, where + ".planView");
    for (auto [key, linked] : {std::pair{"parts", false}, std::pair{"linkedParts", true}}) {
        const Json* parts = reader.Member(*document, where, key);
        if (!parts) continue;
        for (std::size_t i = 0; i < parts->AsArray().size(); ++i) {
            Part part = reader.ReadPart(parts->AsArray()[i],
                                        where + "." + key + "[" + std::to_string(i) + "]", linked);
            (linked ? game.linkedParts : game.parts).push_back(std::move(part));
        }
    }
    if (result.problems.empty()) result.value = std::move(game);
    return result;
}

Loaded<General> LoadGeneral(const std::filesystem::path& file) {
    Loaded<General> result;
    std::optional<Json> document = ParseFile(file, result.problems);
    if (!document) return result;
    Reader reader(result.problems);
    const std::string where = file.filename().string();
    General general;
    general.loops = reader.Integer(*document, where, "loops");
    if (general.loops < 1) reader.Problem(where, "\"loops\" must be 1 or more");
    if (const Json* list = reader.Member(*document, where, "sceneList")) {
        for (std::size_t i = 0; i < list->AsArray().size(); ++i) {
            const std::string inner = where + ".sceneList[" + std::to_string(i) + "]";
            const Json& item = list->AsArray()[i];
            SceneListEntry entry{reader.ReadEnum<SceneType>(item, inner, "scene"), {}};
            if (const Json* phases = reader.Member(item, inner, "sceneNum")) {
                for (const Json& folder : phases->AsArray())
                    entry.sceneNum.push_back(folder.isInteger() ? static_cast<int>(folder.AsInt()) : 0);
            }
            if (entry.sceneNum.empty() || std::any_of(entry.sceneNum.begin(), entry.sceneNum.end(),
                                                      [](int folder) { return folder < 1; }))
                reader.Problem(inner, "\"sceneNum\" must list a phase folder (from 1) for each phase");
            if (!general.sceneList.empty() &&
                entry.sceneNum.size() != general.sceneList.front().sceneNum.size())
                reader.Problem(inner, "every entry must have as many phases as the first");
            general.sceneList.push_back(std::move(entry));
        }
        if (general.sceneList.empty()) reader.Problem(where + ".sceneList", "the run needs a kind of scene");
    }
    if (const Json* hints = reader.Member(*document, where, "hints")) {
        for (const IssueType type : Values<IssueType>()) {
            const std::string name = platform::EnumName(type);
            general.hints.emplace_back(type, reader.ReadText(*hints, where + ".hints", name.c_str()));
        }
    }
    for (auto [key, pages] :
         {std::pair{"introPages", &general.introPages}, std::pair{"outroPages", &general.outroPages}}) {
        const Json* list = reader.Member(*document, where, key);
        if (!list) continue;
        for (std::size_t i = 0; i < list->AsArray().size(); ++i) {
            const std::string inner = where + "." + key + "[" + std::to_string(i) + "]";
            const Json& page = list->AsArray()[i];
            pages->push_back({reader.ReadText(page, inner, "text"), reader.String(page, inner, "image")});
        }
    }
    if (const Json* links = reader.Member(*document, where, "links")) {
        for (std::size_t i = 0; i < links->AsArray().size(); ++i) {
            const std::string inner = where + ".links[" + std::to_string(i) + "]";
            const Json& link = links->AsArray()[i];
            Link read{reader.ReadText(link, inner, "text"), reader.String(link, inner, "url")};
            if (!read.url.empty() && read.url.rfind("https://", 0) != 0)
                reader.Problem(inner, "a link must be an https address");
            general.links.push_back(std::move(read));
        }
    }
    if (const Json* screens = reader.Member(*document, where, "screens")) {
        for (const auto& member : screens->AsObject())
            general.screens.emplace_back(member.key,
                                         reader.ReadText(*screens, where + ".screens", member.key.c_str()));
    }
    if (const Json* lines = reader.Member(*document, where, "talkBubble")) {
        for (std::size_t i = 0; i < lines->AsArray().size(); ++i) {
            const std::string inner = where + ".talkBubble[" + std::to_string(i) + "]";
            general.talkBubble.push_back(reader.ReadTexts(lines->AsArray()[i], inner));
        }
    }
    if (const Json* sprites = reader.Member(*document, where, "sprites")) {
        for (const auto& member : sprites->AsObject())
            general.sprites.emplace_back(member.key, member.value.AsString());
    }
    if (result.problems.empty()) result.value = std::move(general);
    return result;
}

std::vector<std::filesystem::path> MinigameFiles(const std::filesystem::path& contentRoot) {
    std::vector<std::filesystem::path> files;
    for (const SceneType sceneType : Values<SceneType>()) {
        const std::filesystem::path folder = contentRoot / platform::EnumName(sceneType);
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<std::filesystem::path> SpriteFile(const std::filesystem::path& assetRoot,
                                                const std::string& sprite) {
    for (const char* extension : {".svg", ".png"}) {
        std::filesystem::path file = assetRoot / "Sprites" / (sprite + extension);
        if (std::filesystem::is_regular_file(file)) return file;
    }
    return std::nullopt;
}

}  // namespace content
