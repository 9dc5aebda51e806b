/*
 * Turns a list of pages into parallel arrays of text references and pictures, where one index
 * means the same page in both.
 */
#include "main/Pages.h"

#include "UiParts.h"
#include "main/PanelParts.h"

#include <string>

namespace scenegen {

Json PageTexts(SceneKit& kit, const std::vector<content::IntroPage>& pages, const char* prefix) {
    Json texts = Json::MakeArray();
    // Keys count from 1, so the first intro page becomes "Intro/Page1".
    for (std::size_t i = 0; i < pages.size(); ++i)
        texts.PushBack(kit.texts().Reference(std::string(prefix) + std::to_string(i + 1), pages[i].text));
    return texts;
}

Json PageImages(const std::vector<content::IntroPage>& pages) {
    Json images = Json::MakeArray();
    for (const content::IntroPage& page : pages)
        images.PushBack(page.image);
    return images;
}

void AddPages(Node& panel, const std::vector<content::IntroPage>& pages) {
    // The list must hold at least one page, because the first one's picture is read here.
    panel.Add(Picture("Face", -300, -35, 240, 320, pages.front().image, {{"preserveAspect", true}}));
    panel.Add(Node("Text").At(100, -10).With(Rect(560, 300)).With(Label("", 28, kInk, "MiddleLeft")));
}

}  // namespace scenegen
