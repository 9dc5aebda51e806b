#pragma once

#include "Catalogue.h"
#include "SceneNode.h"
#include "main/SceneKit.h"

#include <vector>

namespace scenegen {

// The intro's and the outro's pages: their texts as references under `prefix` ("Intro/Page"), their
// pictures, and the picture and text objects a panel shows them in.
Json PageTexts(SceneKit& kit, const std::vector<content::IntroPage>& pages, const char* prefix);
Json PageImages(const std::vector<content::IntroPage>& pages);
// A picture of the inspector beside the page's text.
void AddPages(Node& panel, const std::vector<content::IntroPage>& pages);

}  // namespace scenegen
