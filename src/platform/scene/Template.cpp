#include "platform/scene/Template.h"

#include "platform/assets/Assets.h"
#include "platform/data/Json.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/SceneDataCompiler.h"
#include "platform/scene/SceneObject.h"

namespace platform {

Template::Template(std::string path, std::shared_ptr<const InstancePlan> plan, Engine* engine)
    : Asset(std::move(path)), plan_(std::move(plan)), engine_(engine) {}

Template::~Template() = default;

const SceneObject* Template::root() const {
    if (prototype_.empty() && engine_ && !plan_->roots.empty())
        prototype_ = Instantiator(*engine_).Build(*plan_);
    return prototype_.empty() ? nullptr : prototype_.front().get();
}

void Template::RegisterLoader(Assets& assets) {
    AssetLoader loader;
    loader.extensions = {".json"};
    loader.decode = [](const AssetFile& file, AssetLoadContext& context) -> std::shared_ptr<const Asset> {
        const auto parsed = ParseJson(file.bytes);
        if (!parsed) {
            context.log.Error(file.file + ": invalid JSON at line " + std::to_string(parsed.error().line) +
                              ", column " + std::to_string(parsed.error().column) + ": " +
                              parsed.error().message);
            return nullptr;
        }
        SceneDataCompiler compiler(context.types, context.assets, context.log);
        const bool isScene = parsed->Find("objects") && !parsed->Find("name");
        auto plan = isScene ? compiler.CompileScene(file.file, *parsed)
                            : compiler.CompileTemplate(file.file, *parsed);
        if (!plan) return nullptr;
        return std::make_shared<Template>(file.resourcePath, std::move(plan), context.engine);
    };
    assets.RegisterLoader<Template>(std::move(loader));
}

}  // namespace platform
