/*
 * Interns texts in a node-based set, whose element addresses survive later inserts.
 */
#include "TextPool.h"

namespace report {

const std::string* TextPool::Intern(std::string_view text) {
    auto found = texts_.find(text);
    if (found == texts_.end()) found = texts_.emplace(text).first;
    return &*found;
}

}  // namespace report
