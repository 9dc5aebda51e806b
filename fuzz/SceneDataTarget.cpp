// Arbitrary text as a template for the scene-data compiler: what comes out is instantiated and run for
// a few frames. Whatever the text, the engine must log and go on, never crash.

#include "FuzzTargets.h"
#include "platform/assets/Assets.h"
#include "platform/assets/MemoryAssetSource.h"
#include "platform/assets/Sprite.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/ManualExecutor.h"
#include "platform/scene/Callback.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/touch/PresentationLayer.h"

#include <string>

using namespace platform;

// Outside the anonymous namespace: clang spells that namespace with a "(", which the enumerator count
// of EnumTraits takes for a value that is not an enumerator.
namespace fuzzing::scene_data {
enum class Mode { Off, On, Blinking };
}  // namespace fuzzing::scene_data

using fuzzing::scene_data::Mode;

namespace {

struct Pair {
    Mode mode = Mode::Off;
    std::vector<float> values;
    Ref<SceneObject> object;
    static void Describe(StructBuilder<Pair>& type) {
        type.Field("mode", &Pair::mode).Field("values", &Pair::values).Field("object", &Pair::object);
    }
};

class Probe : public Component {
  public:
    int number = 0;
    float amount = 0.f;
    bool flag = false;
    std::string text;
    Mode mode = Mode::Off;
    Vector3 where;
    Quaternion turn;
    Color tint;
    std::array<int, 2> pair{};
    std::vector<Pair> pairs;
    Ref<SceneObject> other;
    Ref<Transform> place;
    Ref<Probe> peer;
    AssetPtr<Sprite> icon;
    AssetPtr<Template> spawn;
    std::vector<Callback> onPoke;

    void Poke(int times) { number += times; }
    void OnStart() override {
        InvokeAll(onPoke);
        if (spawn && number < 2) engine().scenes().Instantiate(*spawn, &transform());
    }

    static void Describe(TypeBuilder<Probe>& type) {
        type.Field("number", &Probe::number)
            .Field("amount", &Probe::amount)
            .Field("flag", &Probe::flag)
            .Field("text", &Probe::text)
            .Field("mode", &Probe::mode)
            .Field("where", &Probe::where)
            .Field("turn", &Probe::turn)
            .Field("tint", &Probe::tint)
            .Field("pair", &Probe::pair)
            .Field("pairs", &Probe::pairs)
            .Field("other", &Probe::other)
            .Field("place", &Probe::place)
            .Field("peer", &Probe::peer)
            .Field("icon", &Probe::icon)
            .Field("spawn", &Probe::spawn)
            .Field("onPoke", &Probe::onPoke)
            .Method("Poke", &Probe::Poke);
    }
};

}  // namespace

template <>
struct platform::EnumTraits<Mode> {
    static constexpr std::array entries{EnumEntry{Mode::Off, "Off"}, EnumEntry{Mode::On, "On"},
                                        EnumEntry{Mode::Blinking, "Blinking"}};
};

void fuzzing::SceneData(std::string_view bytes) {
    auto assets = std::make_unique<MemoryAssetSource>();
    assets->Add("Prefabs/Fuzz.json", std::string(bytes));
    assets->Add("Prefabs/Child.json", R"({"name": "Child", "components": [{"type": "Probe", "number": 1}]})");
    assets->Add(
        "Icons/Dot.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"><rect width="2" height="2"/></svg>)");
    EngineSettings settings;
    settings.assetSource = std::move(assets);
    settings.executor = std::make_unique<ManualExecutor>();
    settings.console = Log::Console::None;
    Engine engine(std::move(settings));
    AddPresentationLayer(engine);  // SVG sprites among the references
    engine.types().RegisterStruct<Pair>("Pair");
    engine.types().Register<Probe>("Probe");

    if (const AssetPtr<Template> fuzzed = engine.assets().Load<Template>("Prefabs/Fuzz")) {
        if (fuzzed->root()) fuzzed->root()->GetComponent<Probe>();
        if (const Ref<SceneObject> instance = engine.scenes().Instantiate(*fuzzed)) {
            engine.Step();
            engine.scenes().Destroy(*instance);
        }
        engine.Step();
    }
}
