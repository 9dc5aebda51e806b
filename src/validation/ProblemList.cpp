/*
 * Turns findings into lines and keeps the first of equal ones by searching the whole list before
 * appending.
 */
#include "validation/ProblemList.h"

#include <algorithm>

void ProblemList::Add(const Location& where, std::string_view problem) {
    AddLine(where.Text() + ": " + std::string(problem));
}

void ProblemList::AddLine(std::string line) {
    if (std::find(lines_.begin(), lines_.end(), line) == lines_.end()) lines_.push_back(std::move(line));
}
