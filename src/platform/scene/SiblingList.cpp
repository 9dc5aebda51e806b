#include "platform/scene/SiblingList.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace platform {

SiblingList::~SiblingList() = default;

std::size_t SiblingList::IndexOf(const SceneObject& object) const {
    Current();
    return object.transform().siblingPlace().index_;
}

void SiblingList::Append(std::unique_ptr<SceneObject> object) {
    SiblingPlace& place = object->transform().siblingPlace();
    place.list_ = this;
    place.index_ = items_.size();
    items_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> SiblingList::Remove(SceneObject& object) {
    SiblingPlace& place = object.transform().siblingPlace();
    std::unique_ptr<SceneObject> owned = std::move(items_[place.index_]);
    place.list_ = nullptr;
    ++gaps_;
    return owned;
}

void SiblingList::Move(SceneObject& object, int index) {
    Current();
    const std::size_t from = object.transform().siblingPlace().index_;
    std::unique_ptr<SceneObject> owned = std::move(items_[from]);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(from));
    const auto count = static_cast<int>(items_.size());
    const std::size_t to = static_cast<std::size_t>(index < 0 || index > count ? count : index);
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(to), std::move(owned));
    Renumber(std::min(from, to));
}

void SiblingList::CloseGaps() const {
    std::erase(items_, nullptr);
    gaps_ = 0;
    Renumber(0);
}

void SiblingList::Renumber(std::size_t from) const {
    for (std::size_t i = from; i < items_.size(); ++i)
        items_[i]->transform().siblingPlace().index_ = i;
}

}  // namespace platform
