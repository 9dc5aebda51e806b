#include "validation/ContentLibrary.h"

#include "validation/ProblemList.h"

ContentLibrary::ContentLibrary(platform::Engine& engine, ProblemList& problems)
    : engine_(engine), problems_(problems) {}

const ContentDocument* ContentLibrary::Get(const std::string& resourcePath, const Location& requestedBy) {
    auto found = documents_.find(resourcePath);
    if (found == documents_.end()) {
        found =
            documents_
                .emplace(resourcePath, ContentDocument::Load(engine_, resourcePath, requestedBy, problems_))
                .first;
        order_.push_back(resourcePath);
    } else if (!found->second) {
        problems_.Add(requestedBy, "no template at resource path '" + resourcePath + "'");
    }
    return found->second.get();
}

std::vector<const ContentDocument*> ContentLibrary::loaded() const {
    std::vector<const ContentDocument*> documents;
    for (const std::string& path : order_) {
        if (const ContentDocument* document = documents_.at(path).get()) documents.push_back(document);
    }
    return documents;
}
