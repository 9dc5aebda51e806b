#pragma once

#include <string>

namespace platform {
class Component;
class SceneObject;
}  // namespace platform

// Where a problem lies: the document, the object in it, the component and its field, written the way
// the scene-data compiler names a place ("Scenes/Main.json: object 'UI/Score': component
// 'ScorePanelController': field 'strikeScaleTweens'"). Empty parts are left out.
struct Location {
    std::string file;
    std::string object;
    std::string component;
    std::string field;

    std::string Text() const;
    Location WithField(std::string name) const;

    // The field of a component of a dormant object of `file`.
    static Location Of(const std::string& file, const platform::Component& component, std::string field);
    static Location Of(const std::string& file, const platform::SceneObject& object);
};
