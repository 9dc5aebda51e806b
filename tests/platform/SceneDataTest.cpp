#include "platform/assets/Assets.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Callback.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/SceneDataCompiler.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <array>

using namespace platform;
using testing_support::TestEngine;

namespace {

enum class Kind { Plans = 0, PPE = 1, Safety = 2, TCD = 3 };

struct Entry {
    Kind kind = Kind::Plans;
    std::vector<int> numbers;
    static void Describe(StructBuilder<Entry>& type) {
        type.Field("kind", &Entry::kind).Field("numbers", &Entry::numbers);
    }
};

class Target : public Component {
  public:
    int hits = 0;
    std::string lastWord;
    void Hit() { ++hits; }
    void Say(std::string word) { lastWord = std::move(word); }
    static void Describe(TypeBuilder<Target>& type) {
        type.Method("Hit", &Target::Hit).Method("Say", &Target::Say);
    }
};

class Everything : public Component {
  public:
    int count = 0;
    float speed = 0.f;
    bool flag = false;
    std::string label;
    Kind kind = Kind::Plans;
    Vector3 offset;
    Color tint;
    std::vector<float> limits;
    std::array<int, 3> slots{};
    Entry entry;
    std::vector<Entry> entries;
    Ref<SceneObject> other;
    Ref<Transform> otherTransform;
    Ref<Target> target;
    AssetPtr<Sprite> icon;
    std::vector<Callback> onTap;
    std::vector<std::string> createdSeeing;

    void OnCreate() override {
        // References are set before the first hook runs.
        createdSeeing.push_back(target ? "target" : "no target");
    }

    static void Describe(TypeBuilder<Everything>& type) {
        type.Field("count", &Everything::count)
            .Field("speed", &Everything::speed)
            .Field("flag", &Everything::flag)
            .Field("label", &Everything::label)
            .Field("kind", &Everything::kind)
            .Field("offset", &Everything::offset)
            .Field("tint", &Everything::tint)
            .Field("limits", &Everything::limits)
            .Field("slots", &Everything::slots)
            .Field("entry", &Everything::entry)
            .Field("entries", &Everything::entries)
            .Field("other", &Everything::other)
            .Field("otherTransform", &Everything::otherTransform)
            .Field("target", &Everything::target)
            .Field("icon", &Everything::icon)
            .Field("onTap", &Everything::onTap);
    }
};

class Masked : public Component {
  public:
    LayerMask mask = LayerMask::Of({1});
    static void Describe(TypeBuilder<Masked>& type) { type.Field("mask", &Masked::mask); }
};

class Derived : public Everything {
  public:
    int extra = 0;
    static void Describe(TypeBuilder<Derived>& type) {
        type.Base<Everything>().Field("extra", &Derived::extra);
    }
};

constexpr const char* kIconSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"><rect width="4" height="2" fill="#ff0000"/></svg>)";

class SceneDataTest : public ::testing::Test {
  protected:
    SceneDataTest() {
        auto& types = test->types();
        types.RegisterStruct<Entry>("Entry");
        types.Register<Target>("Target");
        types.Register<Everything>("Everything");
        types.Register<Derived>("Derived");
        types.Register<Masked>("Masked");
        test.assets().Add("Icons/Cone.svg", kIconSvg);
    }

    Ref<SceneObject> Instantiate(const std::string& path) {
        const AssetPtr<Template> original = test->assets().Load<Template>(path);
        if (!original) return {};
        return test->scenes().Instantiate(*original);
    }

    std::vector<std::string> Errors() { return test.log().Texts(LogLevel::Error); }

    TestEngine test;
};

}  // namespace

template <>
struct platform::EnumTraits<Kind> {
    static constexpr std::array entries{EnumEntry{Kind::Plans, "Plans"}, EnumEntry{Kind::PPE, "PPE"},
                                        EnumEntry{Kind::Safety, "Safety"}, EnumEntry{Kind::TCD, "TCD"}};
};

namespace {

TEST_F(SceneDataTest, EveryKindOfFieldIsSetByName) {
    test.assets().Add("Prefabs/Site.json", R"({
        "name": "Site", "tag": "Scene", "transform": {"position": [1, 2, 3], "scale": 2},
        "components": [{"type": "Everything", "count": 7, "speed": 1.5, "flag": true, "label": "Trench",
            "kind": "Safety", "offset": [1, 2], "tint": "#ff000080", "limits": [0.5, 1], "slots": [4, 5],
            "entry": {"kind": "TCD", "numbers": [1, 2]},
            "entries": [{"kind": "PPE"}, {"numbers": [9]}],
            "other": "Cone", "otherTransform": {"ref": "Cone"}, "target": {"ref": "Cone", "component": "Target"},
            "icon": "Icons/Cone",
            "onTap": [{"target": "Cone", "component": "Target", "method": "Say", "args": ["stop"]},
                      {"target": "/Site/Cone", "method": "Hit"}]}],
        "children": [{"name": "Cone", "active": false, "components": [{"type": "Target"}]}]
    })");
    const Ref<SceneObject> site = Instantiate("Prefabs/Site");
    ASSERT_TRUE(site);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    const auto& e = *site->GetComponent<Everything>();
    EXPECT_EQ(site->tag(), "Scene");
    EXPECT_EQ(site->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(site->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(e.count, 7);
    EXPECT_FLOAT_EQ(e.speed, 1.5f);
    EXPECT_TRUE(e.flag);
    EXPECT_EQ(e.label, "Trench");
    EXPECT_EQ(e.kind, Kind::Safety);
    EXPECT_EQ(e.offset, Vector3(1, 2, 0));
    EXPECT_FLOAT_EQ(e.tint.a, 128.f / 255.f);
    EXPECT_EQ(e.limits, (std::vector<float>{0.5f, 1.f}));
    EXPECT_EQ(e.slots, (std::array<int, 3>{4, 5, 0}));
    EXPECT_EQ(e.entry.kind, Kind::TCD);
    EXPECT_EQ(e.entry.numbers, (std::vector<int>{1, 2}));
    ASSERT_EQ(e.entries.size(), 2u);
    EXPECT_EQ(e.entries[0].kind, Kind::PPE);
    EXPECT_EQ(e.entries[1].numbers, std::vector<int>{9});

    SceneObject* cone =
        site->transform().Find("Cone") ? &site->transform().Find("Cone")->sceneObject() : nullptr;
    ASSERT_NE(cone, nullptr);
    EXPECT_EQ(e.other.get(), cone);
    EXPECT_EQ(e.otherTransform.get(), &cone->transform());
    EXPECT_EQ(e.target.get(), cone->GetComponent<Target>());
    EXPECT_EQ(e.createdSeeing, std::vector<std::string>{"target"});
    ASSERT_TRUE(e.icon);
    EXPECT_EQ(e.icon->texture()->width(), 4);

    InvokeAll(e.onTap);
    EXPECT_EQ(cone->GetComponent<Target>()->lastWord, "stop");
    EXPECT_EQ(cone->GetComponent<Target>()->hits, 1);
}

TEST_F(SceneDataTest, FieldsOfARegisteredBaseTypeApplyToTheDerivedType) {
    test.assets().Add("Prefabs/D.json",
                      R"({"name": "D", "components": [{"type": "Derived", "count": 3, "extra": 4}]})");
    const Ref<SceneObject> d = Instantiate("Prefabs/D");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetComponent<Derived>()->count, 3);
    EXPECT_EQ(d->GetComponent<Derived>()->extra, 4);
    EXPECT_EQ(d->GetComponent("Everything"), d->GetComponent<Derived>());
}

TEST_F(SceneDataTest, PlacedTemplatesTakeOverridesAndStayIndependentCopies) {
    test.assets().Add("Prefabs/Cone.json",
                      R"({"name": "Cone", "components": [{"type": "Everything", "count": 1,
        "label": "plain", "target": {"ref": "Base", "component": "Target"}}],
        "children": [{"name": "Base", "components": [{"type": "Target"}]}]})");
    test.assets().Add("Prefabs/Row.json", R"({"name": "Row", "components": [{"type": "Target"}], "children": [
        {"template": "Prefabs/Cone", "name": "First"},
        {"template": "Prefabs/Cone", "name": "Second", "transform": {"position": [5, 0, 0]},
         "override": {"Everything": {"count": 2, "other": "/Row"}, "Base": {"active": false}}}]})");
    const Ref<SceneObject> row = Instantiate("Prefabs/Row");
    ASSERT_TRUE(row);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    SceneObject& first = row->transform().GetChild(0).sceneObject();
    SceneObject& second = row->transform().GetChild(1).sceneObject();
    EXPECT_EQ(first.name(), "First");
    EXPECT_EQ(second.name(), "Second");
    EXPECT_EQ(first.GetComponent<Everything>()->count, 1);
    EXPECT_EQ(second.GetComponent<Everything>()->count, 2);
    EXPECT_EQ(second.GetComponent<Everything>()->label, "plain");
    EXPECT_EQ(second.GetComponent<Everything>()->other.get(), row.get());
    EXPECT_EQ(second.transform().localPosition(), Vector3(5, 0, 0));
    // Each copy's reference reaches its own child, not the other copy's.
    EXPECT_EQ(first.GetComponent<Everything>()->target.get(),
              first.transform().Find("Base")->sceneObject().GetComponent<Target>());
    EXPECT_EQ(second.GetComponent<Everything>()->target.get(),
              second.transform().Find("Base")->sceneObject().GetComponent<Target>());
    EXPECT_FALSE(second.transform().Find("Base")->sceneObject().activeSelf());
}

TEST_F(SceneDataTest, TemplateRootCanBeReadWithoutMakingAnInstance) {
    test.assets().Add("Prefabs/Q.json",
                      R"({"name": "Q", "components": [{"type": "Everything", "limits": [1, 2, 3]}]})");
    const AssetPtr<Template> q = test->assets().Load<Template>("Prefabs/Q");
    ASSERT_TRUE(q && q->root());
    const auto* everything = q->root()->GetComponent<Everything>();
    ASSERT_NE(everything, nullptr);
    EXPECT_EQ(everything->limits.size(), 3u);
    EXPECT_TRUE(everything->createdSeeing.empty());  // never created: no hooks
    EXPECT_EQ(test->scenes().FindObjectOfType<Everything>(true), nullptr);
}

TEST_F(SceneDataTest, LayersAreHandedDownUnlessAnObjectSaysItsOwn) {
    test.assets().Add("Prefabs/Button.json", R"({"name": "Button", "children": [{"name": "Label"}]})");
    test.assets().Add("Prefabs/Badge.json", R"({"name": "Badge", "layer": 3})");
    test.assets().Add("Prefabs/Minigame.json", R"({
        "name": "Minigame", "layer": 8,
        "components": [{"type": "Masked", "mask": [0, 8, 31]}],
        "children": [
            {"name": "Part", "components": [{"type": "Masked", "mask": "Nothing"}]},
            {"name": "Overlay", "layer": 0, "children": [{"name": "Inside"}]},
            {"template": "Prefabs/Button", "name": "Next"},
            {"template": "Prefabs/Badge"}]
    })");
    const Ref<SceneObject> game = Instantiate("Prefabs/Minigame");
    ASSERT_TRUE(game);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    const auto layerOf = [&](const char* path) {
        return game->transform().Find(path)->sceneObject().layer();
    };
    EXPECT_EQ(game->layer(), 8);
    EXPECT_EQ(layerOf("Part"), 8);
    EXPECT_EQ(layerOf("Overlay"), 0);
    EXPECT_EQ(layerOf("Overlay/Inside"), 0);
    EXPECT_EQ(layerOf("Next"), 8);
    EXPECT_EQ(layerOf("Next/Label"), 8);
    EXPECT_EQ(layerOf("Badge"), 3);
    EXPECT_EQ(game->GetComponent<Masked>()->mask, LayerMask::Of({0, 8, 31}));
    EXPECT_EQ(game->transform().Find("Part")->sceneObject().GetComponent<Masked>()->mask,
              LayerMask::Nothing());

    game->SetLayer(32);
    EXPECT_EQ(game->layer(), 8);
    EXPECT_EQ(Errors().size(), 1u);
}

struct BadDataCase {
    const char* name;
    const char* document;
    const char* error;
};

void PrintTo(const BadDataCase& c, std::ostream* out) {
    *out << c.name;
}

class BadSceneData : public SceneDataTest, public ::testing::WithParamInterface<BadDataCase> {};

TEST_P(BadSceneData, IsLoggedWithFileObjectAndFieldAndSkipped) {
    const BadDataCase& c = GetParam();
    test.assets().Add("Prefabs/Bad.json", c.document);
    const Ref<SceneObject> bad = Instantiate("Prefabs/Bad");
    EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
    if (std::string(c.name) != "invalid_json") {
        ASSERT_TRUE(bad);
        EXPECT_EQ(bad->name(), "Bad");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneData,
    ::testing::Values(
        BadDataCase{"unknown_component", R"({"name": "Bad", "components": [{"type": "Crane"}]})",
                    "Prefabs/Bad.json: object 'Bad': unknown component type 'Crane'"},
        BadDataCase{"unknown_field", R"({"name": "Bad", "components": [{"type": "Everything", "cuont": 1}]})",
                    "Prefabs/Bad.json: object 'Bad': component 'Everything': field 'cuont': unknown field"},
        BadDataCase{"wrong_type",
                    R"({"name": "Bad", "components": [{"type": "Everything", "count": "seven"}]})",
                    "Prefabs/Bad.json: object 'Bad': component 'Everything': field 'count': expected a whole "
                    "number, found the text \"seven\""},
        BadDataCase{
            "huge_number", R"({"name": "Bad", "components": [{"type": "Everything", "count": 1e300}]})",
            "Prefabs/Bad.json: object 'Bad': component 'Everything': field 'count': the number 1e+300 is "
            "out of range"},
        BadDataCase{
            "bad_enum", R"({"name": "Bad", "components": [{"type": "Everything", "kind": "Rebar"}]})",
            "Prefabs/Bad.json: object 'Bad': component 'Everything': field 'kind': expected one of Plans, "
            "PPE, Safety, TCD, found the text \"Rebar\""},
        BadDataCase{
            "bad_list_entry",
            R"({"name": "Bad", "components": [{"type": "Everything", "entries": [{"kind": 3}]}]})",
            "Prefabs/Bad.json: object 'Bad': component 'Everything': field 'entries[0].kind': expected one "
            "of Plans, PPE, Safety, TCD, found the number 3"},
        BadDataCase{
            "unresolved_reference",
            R"({"name": "Bad", "components": [{"type": "Everything", "other": "Missing/Child"}]})",
            "Prefabs/Bad.json: object 'Bad': component 'Everything': field 'other': no object at path "
            "'Missing/Child'"},
        BadDataCase{
            "missing_component_on_target",
            R"({"name": "Bad", "components": [{"type": "Everything", "target": {"ref": ".", "component": "Target"}}]})",
            "Prefabs/Bad.json: object 'Bad': component 'Everything': field 'target': object '.' has no "
            "component 'Target'"},
        BadDataCase{
            "unknown_method",
            R"({"name": "Bad", "components": [{"type": "Target"}, {"type": "Everything", "onTap": [{"target": ".", "component": "Target", "method": "Explode"}]}]})",
            "Prefabs/Bad.json: object 'Bad': component 'Everything': field 'onTap[0]': Target has no "
            "method 'Explode' that scene data may call"},
        BadDataCase{
            "missing_asset",
            R"({"name": "Bad", "components": [{"type": "Everything", "icon": "Icons/Nope"}]})",
            "Prefabs/Bad.json: object 'Bad': component 'Everything': field 'icon': no sprite at resource "
            "path 'Icons/Nope'"},
        BadDataCase{
            "layer_out_of_range", R"({"name": "Bad", "layer": 32})",
            "Prefabs/Bad.json: object 'Bad': field 'layer': a layer is a whole number from 0 to 31, found "
            "the number 32"},
        BadDataCase{
            "bad_mask", R"({"name": "Bad", "components": [{"type": "Masked", "mask": [2, -1]}]})",
            "Prefabs/Bad.json: object 'Bad': component 'Masked': field 'mask': a layer is a whole number "
            "from 0 to 31, found the number -1"},
        BadDataCase{"invalid_json", "{\"name\": \"Bad\",\n  \"components\": [}",
                    "Prefabs/Bad.json: invalid JSON at line 2, column 18: syntax error while parsing value - "
                    "unexpected '}'; expected '[', '{', or a literal"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneDataTest, ScenesLoadByNameWithEveryRootInPlaceBeforeTheFirstHook) {
    test.assets().Add("Scenes/Yard.json", R"({"objects": [
        {"name": "Gate", "components": [{"type": "Everything", "target": {"ref": "/Crane", "component": "Target"}}]},
        {"name": "Crane", "components": [{"type": "Target"}]}]})");
    EXPECT_TRUE(test->scenes().CanLoadScene("Yard"));
    EXPECT_FALSE(test->scenes().CanLoadScene("Harbour"));
    test->scenes().LoadScene("Yard");
    test.Step();
    SceneObject* gate = test->scenes().Find("Gate");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->GetComponent<Everything>()->createdSeeing, std::vector<std::string>{"target"});
    EXPECT_TRUE(test->scenes().IsLoaded("Yard"));
}

TEST_F(SceneDataTest, PlacingATemplateInsideItselfIsAnError) {
    test.assets().Add("Prefabs/Loop.json", R"({"name": "Loop", "children": [{"template": "Prefabs/Loop"}]})");
    const Ref<SceneObject> loop = Instantiate("Prefabs/Loop");
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->transform().childCount(), 0);
    EXPECT_FALSE(Errors().empty());
}

// Found by a tester: each of these ended the program. Now each is refused with a message.
TEST_F(SceneDataTest, AChainOfTemplatesPastTheNestingLimitIsCutWhereItGoesTooDeep) {
    constexpr int kChain = 10'000;
    for (int i = 0; i < kChain; ++i) {
        const std::string next =
            i + 1 < kChain ? R"(, "children": [{"template": "Chain/T)" + std::to_string(i + 1) + R"("}])"
                           : "";
        test.assets().Add("Chain/T" + std::to_string(i) + ".json",
                          R"({"name": "T)" + std::to_string(i) + "\"" + next + "}");
    }
    const Ref<SceneObject> chain = Instantiate("Chain/T0");
    ASSERT_TRUE(chain);
    int depth = 1;
    for (const Transform* at = &chain->transform(); at->childCount() > 0; at = &at->GetChild(0))
        ++depth;
    EXPECT_EQ(depth, Assets::kMaxNesting);
    EXPECT_TRUE(test.log().ContainsFragment("is placed " + std::to_string(Assets::kMaxNesting) +
                                            " resources deep, more than the limit"));
}

// Each template places the one below it twice, so the one at the top would make 2^24 objects.
TEST_F(SceneDataTest, ATemplateThatWouldMakeTooManyObjectsIsRefusedNotExpanded) {
    for (int level = 0; level < 24; ++level) {
        const std::string below = "Doubling/L" + std::to_string(level + 1);
        const std::string children = level + 1 < 24 ? R"(, "children": [{"template": ")" + below +
                                                          R"("}, {"template": ")" + below + R"("}])"
                                                    : "";
        test.assets().Add("Doubling/L" + std::to_string(level) + ".json",
                          R"({"name": "L)" + std::to_string(level) + "\"" + children + "}");
    }
    const AssetPtr<Template> top = test->assets().Load<Template>("Doubling/L0");
    ASSERT_TRUE(top);
    EXPECT_LE(top->plan().objects.size(), static_cast<std::size_t>(SceneDataCompiler::kMaxObjects));
    EXPECT_TRUE(test.log().ContainsFragment("Doubling/L8.json: the template would make more than " +
                                            std::to_string(SceneDataCompiler::kMaxObjects) +
                                            " objects; it is refused"));
}

TEST_F(SceneDataTest, DeeplyNestedChildrenAreRefusedByTheReaderNotTheStack) {
    std::string deep;
    for (int i = 0; i < 100'000; ++i)
        deep += R"({"name": "c", "children": [)";
    test.assets().Add("Prefabs/Deep.json", deep);
    EXPECT_FALSE(Instantiate("Prefabs/Deep"));
    EXPECT_TRUE(test.log().ContainsFragment("Prefabs/Deep.json: invalid JSON at line 1, column "));
    EXPECT_TRUE(test.log().ContainsFragment("nested deeper than 256 levels"));
}

}  // namespace
