#pragma once

#include "platform/scene/SiblingList.h"

#include <string>

namespace platform {

// A loaded scene: a name and the root objects that belong to it. Objects marked to survive scene
// changes live in the engine's persistent scene instead.
class Scene {
  public:
    Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool persistent() const { return persistent_; }
    const SiblingList& rootObjects() const { return roots_; }

    // An unloaded scene is forgotten once its objects are gone.
    bool unloading() const { return unloading_; }
    void MarkUnloading() { unloading_ = true; }

  private:
    friend class SceneGraph;

    std::string name_;
    bool persistent_;
    bool unloading_ = false;
    SiblingList roots_;
};

}  // namespace platform
