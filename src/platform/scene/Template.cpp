#include "platform/scene/Template.h"

#include "platform/assets/Assets.h"
#include "platform/assets/Sprite.h"
#include "platform/data/Json.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/SceneDataCompiler.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

namespace {

// The strings of the scene data that name an image: resource paths ("Folder/Name") with a file behind.
std::vector<std::string> ImagePaths(const Json& data, const Assets& assets) {
    std::vector<std::string> paths;
    std::vector<const Json*> pending{&data};
    while (!pending.empty()) {
        const Json& value = *pending.back();
        pending.pop_back();
        if (value.isArray()) {
            for (const Json& item : value.AsArray())
                pending.push_back(&item);
        } else if (value.isObject()) {
            for (const Json::Member& member : value.AsObject())
                pending.push_back(&member.value);
        } else if (value.isString()) {
            const std::string& text = value.AsString();
            const bool pathLike = text.find('/') != std::string::npos && text.front() != '/' &&
                                  text.front() != '.' && text.find("${") == std::string::npos;
            if (pathLike && assets.Exists<Sprite>(text)) paths.push_back(text);
        }
    }
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

// Decoding its images is most of what loading a template costs; they are decoded side by side first (on
// the loads' threads: the one loading the template takes its share), so that the compiler, which asks
// for them one at a time, finds them in the cache. The caller holds them until it has compiled, so that
// nothing drops them from the cache meanwhile.
std::vector<AssetPtr<Sprite>> PreloadImages(const Json& data, AssetLoadContext& context) {
    const std::vector<std::string> paths = ImagePaths(data, context.assets);
    std::vector<AssetPtr<Sprite>> loaded(paths.size());
    context.executor.ForEach(paths.size(),
                             [&](std::size_t i) { loaded[i] = context.assets.Load<Sprite>(paths[i]); });
    return loaded;
}

}  // namespace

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
        const std::vector<AssetPtr<Sprite>> preloaded = PreloadImages(*parsed, context);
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
