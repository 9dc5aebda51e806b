#pragma once

#include "platform/assets/Asset.h"
#include "platform/scene/SceneObject.h"
#include "validation/Location.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Engine;
class Template;
}  // namespace platform

class ProblemList;

// A scene or template document loaded the way the game loads it (through the engine's assets and its
// scene-data compiler), held as dormant object trees: in no scene, never active, no hook ever called,
// every field as the scene data set it. What the compiler complains of goes to the problem list.
class ContentDocument {
  public:
    // The document at `resourcePath`, or none when no template is there (reported at `requestedBy`).
    static std::unique_ptr<ContentDocument> Load(platform::Engine& engine, const std::string& resourcePath,
                                                 const Location& requestedBy, ProblemList& problems);
    ~ContentDocument();
    ContentDocument(const ContentDocument&) = delete;
    ContentDocument& operator=(const ContentDocument&) = delete;

    const std::string& resourcePath() const { return resourcePath_; }
    // The file as the compiler names it: the resource path with its extension.
    const std::string& file() const { return file_; }
    const std::vector<std::unique_ptr<platform::SceneObject>>& roots() const { return roots_; }
    // The first root, as an instance of a template would be; none for an empty document.
    platform::SceneObject* root() const { return roots_.empty() ? nullptr : roots_.front().get(); }

    // Every component of type T in the document, depth first in root and sibling order.
    template <class T>
    std::vector<T*> Find() const {
        std::vector<T*> found;
        for (platform::SceneObject* object : objects_) {
            for (T* match : object->GetComponents<T>())
                found.push_back(match);
        }
        return found;
    }

    Location At(const platform::Component& component, std::string field) const {
        return Location::Of(file_, component, std::move(field));
    }
    Location At(const platform::SceneObject& object) const { return Location::Of(file_, object); }
    Location AtDocument() const { return Location{file_, {}, {}, {}}; }

  private:
    ContentDocument(std::string resourcePath, platform::AssetPtr<platform::Template> asset,
                    std::vector<std::unique_ptr<platform::SceneObject>> roots);

    std::string resourcePath_;
    std::string file_;
    platform::AssetPtr<platform::Template> asset_;
    std::vector<std::unique_ptr<platform::SceneObject>> roots_;
    std::vector<platform::SceneObject*> objects_;
};
