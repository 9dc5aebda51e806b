/*
 * Builds scene data as JSON values in two layers. Free functions make the small pieces, such as
 * components, references, callbacks and vectors, and Node collects them with a name, a transform
 * and child nodes. A Node is a plain record until ToJson runs, which descends through the
 * children; Document runs it on each root. Node's setters return the node itself so that calls can
 * be chained.
 */
#include "SceneNode.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace scenegen {

// A value within 0.0001 of a whole number becomes an integer, so it must fit an int: 2.00001 is
// written as 2. Others are rounded in double, which drops the float's tail: 0.1f, really about
// 0.10000000149, becomes 1000 / 10000 = 0.1.
Json Num(float value) {
    const float rounded = std::round(value);
    if (std::fabs(value - rounded) < 1e-4f) return Json(static_cast<int>(rounded));
    return Json(std::round(static_cast<double>(value) * 10000.0) / 10000.0);
}

Json Component(const char* type, std::initializer_list<Field> fields) {
    Json component = Json::MakeObject();
    component.AddMember("type", type);
    for (const auto& [name, value] : fields) {
        // "type" names the component; a field of that name would be a mistake of this program.
        if (std::string_view(name) == "type") {
            std::fprintf(stderr, "scenegen: a %s component was given a field named type\n", type);
            std::abort();
        }
        component.AddMember(name, value);
    }
    return component;
}

Json RefTo(const std::string& path, const char* component) {
    Json ref = Json::MakeObject();
    ref.AddMember("ref", path);
    ref.AddMember("component", component);
    return ref;
}

Json Call(const std::string& target, const char* component, const char* method, Json args) {
    Json call = Json::MakeObject();
    call.AddMember("target", target);
    call.AddMember("component", component);
    call.AddMember("method", method);
    if (!args.isNull()) call.AddMember("args", std::move(args));
    return call;
}

Json Vec(float x, float y, float z) {
    return List({Num(x), Num(y), Num(z)});
}

Json Vec2(float x, float y) {
    return List({Num(x), Num(y)});
}

Json List(std::vector<Json> items) {
    return Json(Json::Array(std::move(items)));
}

Json Strings(const std::vector<std::string>& items) {
    Json list = Json::MakeArray();
    for (const std::string& item : items)
        list.PushBack(item);
    return list;
}

Node Node::Placing(std::string templatePath, std::string name) {
    Node placed(std::move(name));
    placed.template_ = std::move(templatePath);
    return placed;
}

Node& Node::At(float x, float y, float z) {
    position_[0] = x;
    position_[1] = y;
    position_[2] = z;
    // Records that a position was given, whatever it is: At(0, 0) on a placement is still written
    // and overrides the template's position.
    positioned_ = true;
    return *this;
}

Node& Node::Scaled(float x, float y, float z) {
    scale_[0] = x;
    scale_[1] = y;
    scale_[2] = z;
    scaled_ = true;
    return *this;
}

Node& Node::Inactive() {
    active_ = false;
    return *this;
}

Node& Node::Tag(std::string tag) {
    tag_ = std::move(tag);
    return *this;
}

Node& Node::With(Json component) {
    components_.push_back(std::move(component));
    return *this;
}

// The child is taken by value, so it must be complete first: later changes to the caller's node
// don't reach the tree.
Node& Node::Add(Node child) {
    children_.push_back(std::move(child));
    return *this;
}

Json Node::ToJson() const {
    Json object = Json::MakeObject();
    if (!template_.empty()) object.AddMember("template", template_);
    object.AddMember("name", name_);
    if (!tag_.empty()) object.AddMember("tag", tag_);
    if (!active_) object.AddMember("active", false);
    const bool placed = !template_.empty();
    Json transform = Json::MakeObject();
    // A plain node states its position even if At() was not called, as [0, 0, 0]. A placement
    // leaves it out in that case, because a written position would replace the template's own.
    if (!placed || positioned_)
        transform.AddMember("position", Vec(position_[0], position_[1], position_[2]));
    if (scaled_) transform.AddMember("scale", Vec(scale_[0], scale_[1], scale_[2]));
    if (!transform.AsObject().empty()) object.AddMember("transform", std::move(transform));
    // A plain node gets a components list even when it is empty; a placement lists only what
    // With() added to it.
    if (!placed || !components_.empty()) object.AddMember("components", Json(Json::Array(components_)));
    if (!children_.empty()) {
        Json children = Json::MakeArray();
        for (const Node& child : children_)
            children.PushBack(child.ToJson());
        object.AddMember("children", std::move(children));
    }
    return object;
}

Json Document(std::vector<Node> roots) {
    Json objects = Json::MakeArray();
    for (const Node& root : roots)
        objects.PushBack(root.ToJson());
    Json document = Json::MakeObject();
    document.AddMember("objects", std::move(objects));
    return document;
}

}  // namespace scenegen
