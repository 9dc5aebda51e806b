/*
 * Builds the object tree of one minigame from its catalogue entry and returns it as a JSON
 * document: camera, site picture, parts with their situations, and a canvas with tap areas, cards,
 * plan and clock. The order of the work counts, because walking the situations collects the plan
 * objects that the plan draws later. Objects refer to one another by path, so a name given in one
 * method must match the path written in another. A smaller function makes a backdrop with mirrored
 * copies at both sides.
 */
#include "MinigameTemplate.h"

#include "UiParts.h"
#include "main/ShellPart.h"

#include <algorithm>
#include <map>

namespace scenegen {

namespace {

// World positions and sizes are catalogue pixels divided by this, while canvas positions keep the
// pixels: a 1280 by 720 view is 12.8 by 7.2 world units.
constexpr float kPixelsPerUnit = 100.f;
constexpr float kPlanHiddenY = 2200.f;  // above the top of the tallest canvas (portrait phones)
constexpr const char* kOutOfPlay = "#8c96a0";
constexpr float kCardHeight = 240.f;
constexpr float kCardGap = 40.f;
// The plan's paper: its colour, and how many plan widths it reaches across.
constexpr const char* kPaper = "#1f4f86";
constexpr float kPaperWidths = 4.f;
// The plan's caption along its foot: room for four lines of the site's description, between the
// first minigame's guide at the left and the plan clock at the right.
constexpr float kCaptionHeight = 112.f;
constexpr float kCaptionLeft = 476.f;
constexpr float kCaptionRight = 180.f;

// Positions in a view of the catalogue (pixels from its top left, y down) as offsets from its centre,
// y up: the frame of the plan's canvas units and, divided by the pixels per unit, of the world.
struct ViewFrame {
    float width;
    float height;

    // Both methods return the area's centre, not its corner. In a 1280 by 720 view, an area at
    // (100, 50) sized 200 by 100 gives X = 100 + 100 - 640 = -440 and Y = 360 - (50 + 50) = 260.
    float X(const content::Area& a) const { return static_cast<float>(a.x) + a.width * 0.5f - width * 0.5f; }
    float Y(const content::Area& a) const {
        return height * 0.5f - (static_cast<float>(a.y) + a.height * 0.5f);
    }
};

// The form used in string table keys. The slash is fine there but would split an object path, so
// the root object's name comes from RootName instead.
std::string SceneTypeIndexName(const content::Minigame& game) {
    return platform::EnumName(game.sceneType) + "/Phase" + std::to_string(game.phase);
}

// Every plan object is its own image in the plan, found by the situation (and variant) that shows it.
std::string PlanObjectName(const content::Part& part, const content::Situation& situation, int variant) {
    // A variant below zero stands for the matching piece: part "Door" in situation "Wide" gives
    // "Door.Wide", and its variant 1 gives "Door.Wide.v1". References and objects both take their
    // names from here, so they stay equal.
    std::string name = part.name + "." + situation.name;
    if (variant >= 0) name += ".v" + std::to_string(variant);
    return name;
}

// An empty list gives an empty array, which keeps a variant's place in the lists built from this.
Json ElementsJson(const std::vector<content::Element>& elements) {
    Json list = Json::MakeArray();
    for (const content::Element& element : elements) {
        Json entry = Json::MakeObject();
        entry.AddMember("kind", element.kind);
        entry.AddMember("x", element.x);
        entry.AddMember("y", element.y);
        list.PushBack(std::move(entry));
    }
    return list;
}

// Meant for one Build: a second call would collect the plan objects again and add each of them
// twice. It holds references to its inputs, which must outlive it.
class TemplateBuilder {
  public:
    TemplateBuilder(const content::Minigame& game, const content::General& general, StringTables& texts)
        : game_(game), general_(general), texts_(texts), root_(RootName(game)), frame_{1280.f, 720.f} {
        // Replaces the 1280 by 720 of the initialiser with the catalogue's own view size, which
        // every position below depends on.
        frame_.width = static_cast<float>(game.sceneView.width);
        frame_.height = static_cast<float>(game.sceneView.height);
        ordered_ = game.orderType == ButtonOrderType::AllAvailable_Order;
    }

    Json Build() {
        Node root(root_);
        root.Tag("Scene");
        root.With(MinigameComponent());
        // An orthographic size is half the height seen, in world units: 720 / 100 / 2 = 3.6. The
        // camera starts disabled, and the minigame component names it by this node's name.
        root.Add(Node("GameCamera")
                     .At(0, 0, -10)
                     .With(Component("Camera", {{"orthographicSize", Num(frame_.height / kPixelsPerUnit / 2)},
                                                {"depth", 1},
                                                {"backgroundColor", "#20262c"},
                                                {"enabled", false}}))
                     .With(Component("FitSceneView", {{"width", Num(frame_.width / kPixelsPerUnit)},
                                                      {"height", Num(frame_.height / kPixelsPerUnit)}})));
        root.Add(Node("SceneView").With(Component("SpriteRenderer", {{"sprite", game_.sceneView.sprite}})));
        // On screens wider than the site, the site goes on at both sides, mirrored and dimmed: out of play.
        for (const float side : {-1.f, 1.f}) {
            // Each copy lies one full view width from the centre, so it touches the site's edge,
            // and the flip makes the picture run on unbroken at the seam. Order -1 keeps it behind
            // the parts.
            root.Add(Node(side < 0 ? "SceneViewLeft" : "SceneViewRight")
                         .At(side * frame_.width / kPixelsPerUnit, 0)
                         .With(Component("SpriteRenderer", {{"sprite", game_.sceneView.sprite},
                                                            {"flipX", true},
                                                            {"color", kOutOfPlay},
                                                            {"sortingOrder", -1}})));
        }
        // Runs on through both lists, so each part has its own number. SituationNode multiplies it
        // by ten to get sorting orders, and later parts draw over earlier ones.
        int order = 10;
        for (const auto* parts : {&game_.parts, &game_.linkedParts}) {
            for (const content::Part& part : *parts)
                root.Add(PartNode(part, order++));
        }
        // The sign is optional: the result is tested before it is used.
        if (auto sign = InSceneAd(game_, "/" + root_)) root.Add(std::move(*sign));
        // Must stay after the parts: PartNode fills planObjects_ through SituationNode, and the
        // canvas's plan reads it. Built earlier, the plan would lack the objects that the issues
        // point to.
        root.Add(CanvasNode());
        return Document({std::move(root)});
    }

  private:
    // Makes an absolute path from one inside the root. Components on the root or on a part use
    // relative paths instead.
    std::string Path(const std::string& inside) const { return "/" + root_ + "/" + inside; }
    // Relative to the root. It has to follow the nesting made in CanvasNode and TapNode: Canvas,
    // then Taps, then a node named after the part.
    std::string TapPath(const content::Part& part) const { return "Canvas/Taps/" + part.name; }

    // The paths here are relative to the root, which carries this component, so a part's name
    // alone is enough to reach it. The plan and clock paths must match the names given in PlanNode
    // and PlanClockNode.
    Json MinigameComponent() const {
        Json parts = Json::MakeArray();
        for (const content::Part& part : game_.parts)
            parts.PushBack(part.name);
        Json buttons = Json::MakeArray();
        if (game_.orderType == ButtonOrderType::OneByOne) {
            // One button at a time: the first part's miss area, so that the issue's tap (whichever part
            // it is) completes the minigame and a tap on any other part still misses.
            buttons.PushBack(TapPath(game_.parts.front()));
        } else {
            // The linked parts stay out: one that no situation brings into play is never set up.
            for (const content::Part& part : game_.parts)
                buttons.PushBack(TapPath(part) + "/Button");
        }
        const content::Timing& timing = game_.timing;
        return Component("OrderedTapsMinigame",
                         {{"baseTimeLimit", Num(static_cast<float>(timing.baseTimeLimit))},
                          {"minTimeLimit", Num(static_cast<float>(timing.minTimeLimit))},
                          {"delayToStartTimer", Num(static_cast<float>(timing.delayToStartTimer))},
                          {"showPlanDuration", Num(static_cast<float>(timing.showPlanDuration))},
                          {"gameCamera", "GameCamera"},
                          {"orderType", platform::EnumName(game_.orderType)},
                          {"buttons", std::move(buttons)},
                          {"planTween", RefTo("Canvas/Plan", "TweenPosition")},
                          {"timerTween", RefTo("Canvas/PlanClock/Fill", "TweenFill")},
                          {"timerScaleTween", RefTo("Canvas/PlanClock", "TweenScale")},
                          {"timerFillImage", "Canvas/PlanClock/Fill"},
                          {"issueParts", std::move(parts)}});
    }

    // Each situation becomes a child node, and the component lists the children by name, split
    // into those that match the plan and those that are issues. The component is attached after
    // both loops, once its lists are full.
    Node PartNode(const content::Part& part, int order) {
        Node node(part.name);
        Json matching = Json::MakeArray();
        Json issues = Json::MakeArray();
        Json issuePart = Component("IssuePart", {});
        for (const content::Situation& situation : part.matching) {
            matching.PushBack(situation.name);
            node.Add(SituationNode(part, situation, true, order));
        }
        for (const content::Situation& situation : part.notMatching) {
            issues.PushBack(situation.name);
            node.Add(SituationNode(part, situation, false, order));
        }
        issuePart.AddMember("potentialIssueSituations", std::move(issues));
        issuePart.AddMember("potentialMatchSituations", std::move(matching));
        // One step up from the part is the root, where the canvas lies beside the parts. The path
        // ends at the inner button, not at the miss area around it.
        issuePart.AddMember("button", "../" + TapPath(part) + "/Button");
        if (part.planImage)
            issuePart.AddMember("partOfPlan", "../Canvas/Plan/PlanImages/" + part.planImage->name);
        issuePart.AddMember("specialIssuePart", part.specialIssuePart);
        issuePart.AddMember(
            "label", texts_.Reference("Parts/" + SceneTypeIndexName(game_) + "/" + part.name, part.label));
        node.With(std::move(issuePart));
        // Linked parts are siblings under the same root, hence one step up and the name; the game
        // is the root itself.
        if (!part.linkedParts.empty()) {
            Json links = Json::MakeArray();
            for (const std::string& linked : part.linkedParts)
                links.PushBack("../" + linked);
            node.With(Component("LinkedIssue", {{"linkedParts", std::move(links)}, {"game", ".."}}));
        }
        // A marker at the centre of the tap area, in world units. The part's miss area names it as
        // its obj, so renaming it breaks SetButtonLocation in TapNode.
        node.Add(Node("TapPoint")
                     .At(frame_.X(part.tapArea) / kPixelsPerUnit, frame_.Y(part.tapArea) / kPixelsPerUnit));
        return node;
    }

    // Besides returning the node, this adds to planObjects_ each plan piece that is an object of
    // its own. The node starts inactive.
    Node SituationNode(const content::Part& part, const content::Situation& situation, bool matching,
                       int order) {
        Node node(situation.name);
        node.Inactive();
        Json issue = Component("Issue", {{"issueType", platform::EnumName(situation.issueType)},
                                         {"spriteAsPlanPart", situation.kind == content::PieceKind::Sprite},
                                         {"outOfPlan", situation.kind == content::PieceKind::OutOfPlan}});
        // Seen from a situation: one step up is the part, two is the root.
        const std::string planObjects = "../../Canvas/Plan/PlanObjects/";
        // A piece of kind Sprite is given as a sprite name, for the plan image shared through the
        // part. Any other kind gets an object of its own, so its name is written into the issue
        // and also stored with the piece for PlanNode to build.
        if (matching && situation.matchPlanPiece) {
            if (situation.kind == content::PieceKind::Sprite) {
                issue.AddMember("matchPlanPartSprite", situation.matchPlanPiece->sprite);
            } else {
                issue.AddMember("matchPlanPartObj", planObjects + PlanObjectName(part, situation, -1));
                planObjects_.push_back({PlanObjectName(part, situation, -1), *situation.matchPlanPiece});
            }
        }
        // Filled step by step and attached at the end only if something was put in, so a situation
        // without drawn elements carries no such component.
        Json shown = Component("ShownElements", {});
        bool showsAny = !situation.elements.empty();
        if (showsAny) shown.AddMember("elements", ElementsJson(situation.elements));
        // Only sprite pieces need this: a piece with its own plan object gets its elements on that
        // object in PlanNode.
        if (matching && situation.matchPlanPiece && situation.kind == content::PieceKind::Sprite &&
            !situation.matchPlanPiece->elements.empty()) {
            shown.AddMember("matchPlanElements", ElementsJson(situation.matchPlanPiece->elements));
            showsAny = true;
        }
        if (!matching && situation.kind == content::PieceKind::Sprite) {
            Json variants = Json::MakeArray();
            bool any = false;
            for (const content::Variant& variant : situation.variants) {
                // Gives the reference below something to bind to when a variant has no plan piece,
                // without copying the elements of one that has.
                const std::vector<content::Element> none;
                const auto& elements = variant.planPiece ? variant.planPiece->elements : none;
                any = any || !elements.empty();
                Json drawing = Json::MakeObject();
                drawing.AddMember("elements", ElementsJson(elements));
                // Added even when empty, so that entry i belongs to variant i. If only the last of
                // three variants has elements, the list still holds three entries.
                variants.PushBack(std::move(drawing));
            }
            // With no elements in any variant the whole list is left out.
            if (any) {
                shown.AddMember("variantPlanElements", std::move(variants));
                showsAny = true;
            }
        }
        if (!matching) {
            Json descriptions = Json::MakeArray();
            Json sources = Json::MakeArray();
            Json sprites = Json::MakeArray();
            Json objects = Json::MakeArray();
            for (std::size_t v = 0; v < situation.variants.size(); ++v) {
                const content::Variant& variant = situation.variants[v];
                // Feedback and source share this key under different prefixes, and the variant's
                // number ends it. Renaming a part or situation, or reordering variants, therefore
                // moves texts to other keys.
                const std::string key = SceneTypeIndexName(game_) + "/" + part.name + "/" + situation.name +
                                        "/" + std::to_string(v);
                descriptions.PushBack(texts_.Reference("Feedback/" + key, variant.feedback));
                sources.PushBack(texts_.Reference("Source/" + key, variant.source));
                // Comes after the two texts, so a variant without a plan piece still has its
                // feedback and source.
                if (!variant.planPiece) continue;
                if (situation.kind == content::PieceKind::Sprite) {
                    sprites.PushBack(variant.planPiece->sprite);
                } else {
                    // The same name goes into the issue's path and into planObjects_, which is
                    // what joins the issue to the object built later.
                    const std::string name = PlanObjectName(part, situation, static_cast<int>(v));
                    objects.PushBack(planObjects + name);
                    planObjects_.push_back({name, *variant.planPiece});
                }
            }
            issue.AddMember("notMatchDescriptions", std::move(descriptions));
            issue.AddMember("notMatchSources", std::move(sources));
            // A situation has a single kind, so at most one of these two lists is filled; an empty
            // one is left out.
            if (sprites.size()) issue.AddMember("notMatchPlanPartsSprite", std::move(sprites));
            if (objects.size()) issue.AddMember("notMatchPlanPartsObj", std::move(objects));
        }
        node.With(std::move(issue));
        if (showsAny) node.With(std::move(shown));
        // Layers of one picture, all at the part's centre, the later over the earlier. The first
        // part has order 10, so its sprites sort at 100, 101 and so on, and the next part's start
        // at 110: an eleventh sprite would share a layer with the next part.
        for (std::size_t i = 0; i < situation.sprites.size(); ++i) {
            node.Add(
                Node("Sprite" + std::to_string(i))
                    .At(frame_.X(part.scene) / kPixelsPerUnit, frame_.Y(part.scene) / kPixelsPerUnit)
                    .With(Component("SpriteRenderer", {{"sprite", situation.sprites[i]},
                                                       {"sortingOrder", order * 10 + static_cast<int>(i)}})));
        }
        return node;
    }

    // The reference resolution is the view's size in pixels, so ViewFrame's offsets serve as
    // canvas positions unchanged. Children draw in the order they are added: the plan covers the
    // taps and cards, and the clock lies over the plan.
    Node CanvasNode() {
        Node canvas("Canvas");
        canvas.With(Component(
            "UICanvas", {{"referenceResolution", Vec2(frame_.width, frame_.height)}, {"sortingOrder", 1}}));
        // Linked parts get tap areas too, since every part's component points to a button here.
        // Where areas overlap, the later part lies on top.
        Node taps("Taps");
        taps.With(RectFill());
        for (const auto* list : {&game_.parts, &game_.linkedParts})
            for (const content::Part& part : *list)
                taps.Add(TapNode(part));
        canvas.Add(std::move(taps));
        canvas.Add(SiteCard());
        canvas.Add(Legend());
        canvas.Add(PlanNode());
        canvas.Add(PlanClockNode());
        return canvas;
    }

    // The part's miss area takes every tap on the part; the part's own button, laid over it, comes only
    // when the part shows the issue.
    Node TapNode(const content::Part& part) {
        // Used both for the component and for the reference passed to ButtonHit, which looks the
        // component up by this type; the two must agree.
        const char* buttonType = ordered_ ? "OrderedButton" : "OrderedButtonBase";
        const bool oneByOne = game_.orderType == ButtonOrderType::OneByOne;
        Node miss(part.name);
        // The miss area reports itself to the minigame's ButtonHit, through absolute paths. It is
        // available at all times and fails on press, so a tap on a part without the issue counts
        // as a miss.
        miss.With(Rect(static_cast<float>(part.tapArea.width), static_cast<float>(part.tapArea.height)))
            .With(TapArea())
            .With(Button({Call("/" + root_, "OrderedTapsMinigame", "ButtonHit",
                               List({RefTo(Path(TapPath(part)), buttonType)}))}))
            .With(Component(buttonType, {{"failOnPress", true}, {"alwaysAvailable", true}}))
            .With(Component("SetButtonLocation", {{"thebutton", Path(TapPath(part))},
                                                  {"obj", Path(part.name + "/TapPoint")},
                                                  {"theCam", Path("GameCamera")},
                                                  {"canvas", Path("Canvas")}}));
        // A child filling the miss area, so it takes the taps there once it has grown. It starts
        // at scale zero, the tween's first value, and covers nothing until then. Its own call list
        // is empty.
        Node button("Button");
        button.With(RectFill())
            .With(TapArea())
            .With(Button({}))
            // Every part's button counts as a wrong one until the part is set up as the issue.
            .With(Component(buttonType, {{"failOnPress", true}, {"alwaysAvailable", oneByOne}}))
            .With(ScaleTween(Vec(0, 0, 1), Vec(1, 1, 1), 0.15f));
        button.Scaled(0, 0, 1);
        miss.Add(std::move(button));
        return miss;
    }

    Node PlanNode() {
        Node plan("Plan");
        // The resting place and the tween's start are the same value; if they differed, the plan
        // would jump when the tween begins.
        plan.At(0, kPlanHiddenY);
        plan.With(Rect(frame_.width, frame_.height))
            .With(PositionTween(Vec(0, kPlanHiddenY), Vec(0, 0), 0.5f, {{"method", "EaseOut"}}));
        // On screens wider than the plan, its paper goes on at both sides: nothing of the site shows
        // beside it.
        plan.Add(Node("Paper")
                     .With(Rect(frame_.width * kPaperWidths, frame_.height))
                     .With(Component("UIImage", {{"color", kPaper}, {"catchesPointerInput", false}})));
        plan.Add(Node("View").With(RectFill()).With(Image(game_.planView.sprite)));
        Node images("PlanImages");
        images.With(RectFill());
        std::map<std::string, bool> made;
        for (const content::Part& part : game_.parts) {
            // Parts may share a plan image, so one node is made for each name, with the area and
            // first sprite of the first part that names it. Looking a name up in the map adds it
            // as false, which is why a new name passes.
            if (!part.planImage || made[part.planImage->name]) continue;
            made[part.planImage->name] = true;
            const content::Area& area = part.planImage->area;
            // Until a part sets it, the image shows the first layout of the plan.
            const std::string first = part.matching.empty() || !part.matching.front().matchPlanPiece
                                          ? ""
                                          : part.matching.front().matchPlanPiece->sprite;
            images.Add(Node(part.planImage->name)
                           .At(frame_.X(area), frame_.Y(area))
                           .With(Rect(static_cast<float>(area.width), static_cast<float>(area.height)))
                           .With(Image(first, {{"catchesPointerInput", false}})));
        }
        // One inactive object for each piece SituationNode stored, under the stored name.
        Node objects("PlanObjects");
        objects.With(RectFill());
        for (const auto& [name, piece] : planObjects_) {
            // Each stored piece must have an area, as it is read without a test. Sprite pieces
            // need none: they use the area of the plan image.
            const content::Area& area = *piece.area;
            Node object(name);
            object.Inactive()
                .At(frame_.X(area), frame_.Y(area))
                .With(Rect(static_cast<float>(area.width), static_cast<float>(area.height)))
                .With(Image(piece.sprite, {{"catchesPointerInput", false}}));
            if (!piece.elements.empty())
                object.With(Component("ShownElements", {{"elements", ElementsJson(piece.elements)}}));
            objects.Add(std::move(object));
        }
        // Images go in before objects, and both before the title and caption, which therefore stay
        // readable on top.
        plan.Add(std::move(images));
        plan.Add(std::move(objects));
        plan.Add(Node("Title")
                     .At(0, -16)
                     .With(RectAt(0.5f, 1, 300, 56))
                     .With(Label("${UI/plan}", 36, "#ffffff", "MiddleCenter", "Bold"))
                     .With(Localized()));
        // SiteCard asks for the same key with the same text, so both places show one entry.
        const std::string site = texts_.Reference("Site/" + SceneTypeIndexName(game_), game_.site);
        // The strip is anchored to both ends of the plan's foot, so a width of 0 in sizeDelta
        // means the full width. The text inside loses both margins: on a 1280 wide plan, 1280 -
        // 476 - 180 = 624 units remain, moved right by (476 - 180) / 2 = 148, so that it runs from
        // 476 to 1100.
        plan.Add(Node("Site")
                     .At(0, 0)
                     .With(Component("LayoutRectangle", {{"anchorMin", Vec2(0, 0)},
                                                         {"anchorMax", Vec2(1, 0)},
                                                         {"pivot", Vec2(0.5f, 0)},
                                                         {"sizeDelta", Vec2(0, kCaptionHeight)}}))
                     .With(Component("RawImage", {{"color", "#0b2545cc"}, {"catchesPointerInput", false}}))
                     .Add(Node("Text")
                              // Left of it the first minigame's guide speaks; right of it stands the clock.
                              .At((kCaptionLeft - kCaptionRight) * 0.5f, 0)
                              .With(Component("LayoutRectangle",
                                              {{"anchorMin", Vec2(0, 0)},
                                               {"anchorMax", Vec2(1, 1)},
                                               {"sizeDelta", Vec2(-(kCaptionLeft + kCaptionRight), -12)}}))
                              .With(Label(site, 20, "#ffffff", "MiddleLeft"))
                              .With(Localized())));
        return plan;
    }

    // Screens taller than the site (a phone held upright) show, above it, what the site is, and below it,
    // the kinds of issue to look for; elsewhere both lie beyond the screen's edge.
    Node SiteCard() {
        // The card's centre: for a 720 high view, 360 + 40 + 120 = 520, so the card spans 400 to
        // 640 and leaves a gap of 40 above the site.
        const float y = frame_.height * 0.5f + kCardGap + kCardHeight * 0.5f;
        Node card("SiteCard");
        card.At(0, y)
            .With(Rect(frame_.width - 80, kCardHeight))
            .With(Image("Inspection/UI/Panel", {{"catchesPointerInput", false}}));
        card.Add(CardTitle("${UI/site}"));
        // Lowered by 24 and 70 shorter than the card, which keeps it clear of the title.
        card.Add(
            Node("Text")
                .At(0, -24)
                .With(Rect(frame_.width - 160, kCardHeight - 70))
                .With(Label(texts_.Reference("Site/" + SceneTypeIndexName(game_), game_.site), 30, "#24303f"))
                .With(Localized()));
        return card;
    }

    Node Legend() const {
        // SiteCard's height mirrored below the site: -520 for a 720 high view.
        const float y = -(frame_.height * 0.5f + kCardGap + kCardHeight * 0.5f);
        Node card("Legend");
        card.At(0, y)
            .With(Rect(frame_.width - 80, kCardHeight))
            .With(Image("Inspection/UI/Panel", {{"catchesPointerInput", false}}));
        card.Add(CardTitle("${UI/lookFor}"));
        int i = 0;
        for (const IssueType issueType : content::Values<IssueType>()) {
            const std::string type = platform::EnumName(issueType);
            // Columns 300 apart, centred on -450, -150, 150 and 450. Four types fill the card
            // evenly; a fifth would be centred on 750, past the card's edge at 600 in a 1280 wide
            // view.
            const float x = -450.f + 300.f * static_cast<float>(i++);
            // The icon spans x - 132 to x - 48 and the label x - 45 to x + 135, so a column takes
            // 267 of its 300 units.
            card.Add(
                Node("Icon" + type)
                    .At(x - 90, -24)
                    .With(Rect(84, 84))
                    .With(Image(general_.Sprite("issueType." + type), {{"catchesPointerInput", false}})));
            card.Add(Node("Label" + type)
                         .At(x + 45, -24)
                         .With(Rect(180, 84))
                         .With(Label("${Enum/IssueType/" + type + "}", 24, "#24303f", "MiddleLeft", "Bold"))
                         .With(Localized()));
        }
        return card;
    }

    // Shared by both cards, which have the same height: 120 - 16.8 - 4 puts the title 99.2 above
    // the card's centre.
    static Node CardTitle(const std::string& text) {
        Node title("Title");
        title.At(0, kCardHeight * 0.5f - kCardHeight * 0.07f - 4)
            .With(Rect(600, 40))
            .With(Label(text, 28, "#ffffff", "MiddleCenter", "Bold"))
            .With(Localized());
        return title;
    }

    Node PlanClockNode() const {
        Node clock("PlanClock");
        // Centred 110 from the right edge and 130 above the foot, at (530, -230) in a 1280 by 720
        // view. Half its width of 140 added to 110 gives 180, the caption's right margin, so move
        // both together. It starts at scale zero, where its tween begins.
        clock.At(frame_.width * 0.5f - 110, -frame_.height * 0.5f + 130).Scaled(0, 0, 1);
        clock.With(Rect(140, 140))
            .With(ScaleTween(Vec(0, 0, 1), Vec(1, 1, 1), 0.3f, {{"method", "BounceOut"}}));
        clock.Add(Node("Dial")
                      .With(RectFill())
                      .With(Image("Inspection/UI/PlanClock_Dial", {{"catchesPointerInput", false}})));
        // The minigame component refers to this node and its TweenFill by path. The tween starts
        // disabled, so the dial does not fill by itself.
        clock.Add(Node("Fill")
                      .With(RectFill(14))
                      .With(Image("Inspection/UI/PlanClock_Fill", {{"imageType", "Filled"},
                                                                   {"fillMethod", "Radial360"},
                                                                   {"catchesPointerInput", false}}))
                      .With(Component("TweenFill", {{"from", 0},
                                                    {"to", 1},
                                                    {"duration", 1},
                                                    {"ignoreTimeScale", false},
                                                    {"enabled", false}})));
        clock.Add(Node("Hand")
                      .With(RectFill())
                      .With(Image("Inspection/UI/PlanClock_Hand", {{"catchesPointerInput", false}})));
        return clock;
    }

    const content::Minigame& game_;
    const content::General& general_;
    StringTables& texts_;
    std::string root_;
    ViewFrame frame_;
    bool ordered_;
    // Names with copies of their pieces, in the order found: SituationNode adds to the list,
    // PlanNode reads it.
    std::vector<std::pair<std::string, content::PlanPiece>> planObjects_;
};

}  // namespace

// Names the root object, which absolute paths begin with. It joins with an underscore, as in
// "_Phase2", because a slash would read as a step in a path.
std::string RootName(const content::Minigame& game) {
    return platform::EnumName(game.sceneType) + "_Phase" + std::to_string(game.phase);
}

// A new builder for each call, so plan objects of one minigame do not reach the next.
Json MinigameTemplate(const content::Minigame& game, const content::General& general, StringTables& texts) {
    return TemplateBuilder(game, general, texts).Build();
}

Json TrafficControlBackground(const std::string& sprite) {
    Node root("TrafficControlBackground");
    root.At(0, 0, 1).With(Component("SpriteRenderer", {{"sprite", sprite}, {"sortingOrder", -10}}));
    for (const float side : {-1.f, 1.f}) {
        // The distance is fixed at 12.8, so the copies meet the middle picture only if it is 1280
        // pixels wide at 100 pixels per unit. Orders -10 and -11 keep all three behind a
        // minigame's own side pictures at -1.
        root.Add(
            Node(side < 0 ? "Left" : "Right")
                .At(side * 12.8f, 0)
                .With(Component(
                    "SpriteRenderer",
                    {{"sprite", sprite}, {"flipX", true}, {"color", kOutOfPlay}, {"sortingOrder", -11}})));
    }
    return Document({std::move(root)});
}

}  // namespace scenegen
