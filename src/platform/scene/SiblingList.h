#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

class SceneObject;
class SiblingList;

// Where a scene object sits among its siblings: only its sibling list changes it.
class SiblingPlace {
  public:
    SiblingList* list() const { return list_; }

  private:
    friend class SiblingList;
    SiblingList* list_ = nullptr;
    std::size_t index_ = 0;
};

// The scene objects that one parent, or the root level of one scene, owns, in sibling order. Each
// object knows its place, so taking one out costs the same however many there are: it leaves a gap,
// and the next read closes every gap in one pass. Destroying N objects therefore costs O(N), not
// O(N^2), whether they are roots or children. Only the scene graph adds, takes out and moves.
class SiblingList {
  public:
    using Items = std::vector<std::unique_ptr<SceneObject>>;

    SiblingList() = default;
    ~SiblingList();
    SiblingList(const SiblingList&) = delete;
    SiblingList& operator=(const SiblingList&) = delete;

    std::size_t size() const { return Current().size(); }
    bool empty() const { return size() == 0; }
    SceneObject& at(std::size_t index) const { return *Current()[index]; }
    Items::const_iterator begin() const { return Current().begin(); }
    Items::const_iterator end() const { return Current().end(); }
    // The object's index in sibling order.
    std::size_t IndexOf(const SceneObject& object) const;

    void Append(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Remove(SceneObject& object);
    // Moves an object of this list to `index`; past the end, or negative, to the end.
    void Move(SceneObject& object, int index);

  private:
    const Items& Current() const {
        if (gaps_ > 0) CloseGaps();
        return items_;
    }
    void CloseGaps() const;
    void Renumber(std::size_t from) const;

    // Gaps are closed by reads, which do not change what the list holds.
    mutable Items items_;
    mutable std::size_t gaps_ = 0;
};

}  // namespace platform
