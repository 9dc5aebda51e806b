#include "validation/ContentDocument.h"

#include "platform/assets/Assets.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/LogCapture.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "validation/ProblemList.h"

namespace {

void CollectDepthFirst(platform::SceneObject& object, std::vector<platform::SceneObject*>& into) {
    into.push_back(&object);
    platform::Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        CollectDepthFirst(transform.GetChild(i).sceneObject(), into);
}

}  // namespace

std::unique_ptr<ContentDocument> ContentDocument::Load(platform::Engine& engine,
                                                       const std::string& resourcePath,
                                                       const Location& requestedBy, ProblemList& problems) {
    if (!engine.assets().Exists<platform::Template>(resourcePath)) {
        problems.Add(requestedBy, "no template at resource path '" + resourcePath + "'");
        return nullptr;
    }
    platform::AssetPtr<platform::Template> asset;
    std::vector<std::unique_ptr<platform::SceneObject>> roots;
    {
        // Whatever the compiler and the field binders complain of is a problem of the content.
        platform::LogCapture capture(engine.log());
        asset = engine.assets().Load<platform::Template>(resourcePath);
        if (asset) roots = platform::Instantiator(engine).Build(asset->plan());
        for (const std::string& line : capture.Texts(platform::LogLevel::Error))
            problems.AddLine(line);
    }
    if (!asset) {
        problems.Add(requestedBy, "the template at resource path '" + resourcePath + "' cannot be loaded");
        return nullptr;
    }
    return std::unique_ptr<ContentDocument>(
        new ContentDocument(resourcePath, std::move(asset), std::move(roots)));
}

ContentDocument::ContentDocument(std::string resourcePath, platform::AssetPtr<platform::Template> asset,
                                 std::vector<std::unique_ptr<platform::SceneObject>> roots)
    : resourcePath_(std::move(resourcePath)),
      file_(resourcePath_ + ".json"),
      asset_(std::move(asset)),
      roots_(std::move(roots)) {
    for (const auto& root : roots_)
        CollectDepthFirst(*root, objects_);
}

ContentDocument::~ContentDocument() = default;
