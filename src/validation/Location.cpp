/*
 * Builds the place a problem is reported at and turns it into text. The component overload fills
 * in the object through the object overload and then adds the component and field.
 */
#include "validation/Location.h"

#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/SceneObject.h"

std::string Location::Text() const {
    std::string text = file;
    // Each part is tested by itself, so a location with only a file and field `x` reads "file:
    // field 'x'".
    if (!object.empty()) text += ": object '" + object + "'";
    if (!component.empty()) text += ": component '" + component + "'";
    if (!field.empty()) text += ": field '" + field + "'";
    return text;
}

Location Location::WithField(std::string name) const {
    Location copy = *this;
    copy.field = std::move(name);
    return copy;
}

Location Location::Of(const std::string& file, const platform::Component& component, std::string field) {
    Location location = Of(file, component.sceneObject());
    // Falls back on the component's own name when it has no registered type.
    location.component = component.type() ? component.type()->name() : component.name();
    location.field = std::move(field);
    return location;
}

Location Location::Of(const std::string& file, const platform::SceneObject& object) {
    return Location{file, object.Path(), {}, {}};
}
