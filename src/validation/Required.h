#pragma once

#include "platform/scene/Ref.h"
#include "validation/ProblemList.h"

#include <string>
#include <vector>

// Small shared wordings, so that every check says the same thing the same way.
namespace required {

template <class T>
bool Reference(ProblemList& problems, const Location& at, const platform::Ref<T>& reference) {
    if (reference) return true;
    problems.Add(at, "is not set");
    return false;
}

// A list that must have at least `count` entries, each of them set.
template <class T>
void References(ProblemList& problems, const Location& at, const std::vector<platform::Ref<T>>& list,
                std::size_t count) {
    if (list.size() < count)
        problems.Add(at,
                     "has " + std::to_string(list.size()) + " entries, fewer than " + std::to_string(count));
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) problems.Add(at.WithField(at.field + "[" + std::to_string(i) + "]"), "is not set");
    }
}

}  // namespace required
