/*
 * Makes the menu's camera and the backdrop it looks at, both at kMenuX so that they stay in front
 * of each other.
 */
#include "main/PanelParts.h"
#include "main/Parts.h"

namespace scenegen {

Node MenuCamera() {
    Node camera("MenuCamera");
    camera.At(kMenuX, 0, -10)
        .With(Component("Camera",
                        {{"orthographicSize", Num(3.6f)}, {"depth", 0}, {"backgroundColor", "#17324f"}}))
        .With(Component("FitSceneView", {{"width", Num(12.8f)}, {"height", Num(7.2f)}, {"cover", true}}));
    return camera;
}

Node MenuBackdrop(const SceneKit& kit) {
    Node backdrop("MenuBackdrop");
    backdrop.At(kMenuX, 0, 1)
        .With(Component("SpriteRenderer", {{"sprite", kit.Sprite("trafficControlBackground")},
                                           {"color", "#9fb1c4"},
                                           {"sortingOrder", -20}}));
    return backdrop;
}

}  // namespace scenegen
