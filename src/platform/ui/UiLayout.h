#pragma once

namespace platform {

class Engine;
class SceneObject;

// Lays out every live canvas top-down, so each layout rectangle sees its parent's new rectangle.
class UiLayout {
  public:
    // Lays out everything now.
    static void Run(Engine& engine);
    // Lays out only when the screen or a layout input changed since the last run.
    static void EnsureCurrent(Engine& engine);
    // Lays out one subtree whose parent is already laid out.
    static void RunSubtree(SceneObject& root);
};

}  // namespace platform
