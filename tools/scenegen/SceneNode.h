#pragma once

#include "platform/data/Json.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace scenegen {

using platform::Json;

// One field of a component: its name and value.
using Field = std::pair<const char*, Json>;

// A component of scene data: {"type": ..., fields...}.
Json Component(const char* type, std::initializer_list<Field> fields = {});
// A reference to a component on an object: {"ref": path, "component": type}.
Json RefTo(const std::string& path, const char* component);
// A callback: a method of a component on an object, with optional arguments.
Json Call(const std::string& target, const char* component, const char* method, Json args = Json());
// A number as a file should read it: whole numbers as integers, others to four decimals.
Json Num(float value);
Json Vec(float x, float y, float z = 0.f);
Json Vec2(float x, float y);
Json List(std::vector<Json> items);
Json Strings(const std::vector<std::string>& items);

// A scene object of scene data, built up and then turned into its document form.
class Node {
  public:
    explicit Node(std::string name) : name_(std::move(name)) {}
    // A placement of the template at `templatePath` under this name; it keeps the template's transform
    // unless At() moves it.
    static Node Placing(std::string templatePath, std::string name);

    Node& At(float x, float y, float z = 0.f);
    Node& Scaled(float x, float y, float z = 1.f);
    Node& Inactive();
    Node& Tag(std::string tag);
    Node& With(Json component);
    Node& Add(Node child);

    const std::string& name() const { return name_; }
    Json ToJson() const;

  private:
    std::string name_;
    std::string template_;
    std::string tag_;
    bool active_ = true;
    float position_[3] = {0.f, 0.f, 0.f};
    float scale_[3] = {1.f, 1.f, 1.f};
    bool scaled_ = false;
    bool positioned_ = false;
    std::vector<Json> components_;
    std::vector<Node> children_;
};

// A document of scene data: its root objects.
Json Document(std::vector<Node> roots);

}  // namespace scenegen
